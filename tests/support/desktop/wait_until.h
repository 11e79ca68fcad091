#pragma once

#include <chrono>
#include <thread>

namespace tolven {

/// So long that no busy machine explains a wait for anything a test watches.
constexpr std::chrono::seconds kLongestWait{60};

/// Asks until the condition holds. False only after the longest wait.
template <class Condition>
[[nodiscard]] bool waitUntil(Condition holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace tolven
