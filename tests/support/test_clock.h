#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace tolven {

/// Time that passes only when it is told to.
class TestClock {
public:
    Tick now() const { return now_; }
    /// Sets the hands, for example to just before the wrap. No time passes.
    void set(Tick now) { now_ = now; }

    void advance(std::uint32_t milliseconds) {
        now_ += milliseconds;
        elapsed_ += milliseconds;
    }
    /// All the milliseconds that have passed. Never wraps.
    std::uint64_t elapsed() const { return elapsed_; }

private:
    Tick now_ = 100'000;
    std::uint64_t elapsed_ = 0;
};

}  // namespace tolven
