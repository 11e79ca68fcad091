#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tolven {

/// Where the desktop's services say what went wrong.
class ErrorLog {
public:
    /// One line of code page 949 text, on standard error as UTF-8.
    void write(std::string_view line) const;

    /// Keeps why the window or a device did not start, for the game to ask.
    void noteFailure(std::string reason) { failureReason_ = std::move(reason); }
    const std::string& failureReason() const { return failureReason_; }

private:
    std::string failureReason_;
};

}  // namespace tolven
