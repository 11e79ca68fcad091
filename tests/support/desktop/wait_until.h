#pragma once

#include <chrono>
#include <thread>

namespace tolven {

/// Asks until the condition holds. False only after so long that no busy machine explains it.
template <class Condition>
[[nodiscard]] bool waitUntil(Condition holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace tolven
