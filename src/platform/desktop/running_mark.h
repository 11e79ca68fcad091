#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tolven {

/// The file "tolven/run" in the user's runtime folder, which the system empties when he logs off.
class RunningMark {
public:
    /// Without a runtime folder there is no mark.
    explicit RunningMark(const std::optional<std::string>& runtimeFolder);

    void set(std::string_view text) const;
    void remove() const;

private:
    std::optional<std::filesystem::path> file_;
};

}  // namespace tolven
