#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface.h"

namespace tolven {

/// Where a game path starts: the game folder or one of the CD-ROM drives.
struct Drive {
    std::string root;  ///< Means something to the file system alone; empty for the game folder.

    static Drive gameFolder() { return {}; }
    friend bool operator==(const Drive&, const Drive&) = default;
};

class InputFile : public Interface {
public:
    virtual std::uint64_t size() const = 0;
    /// Fills all of `bytes` from the offset on, or fails.
    virtual bool read(std::uint64_t offset, std::span<char> bytes) = 0;

    /// None unless the whole range lies in the file, which is checked before memory is taken.
    std::optional<std::string> readRange(std::uint64_t offset, std::uint64_t length);
};

class OutputFile : public Interface {
public:
    virtual bool write(std::string_view bytes) = 0;
    /// True once everything written is on the disk.
    virtual bool flush() = 0;
};

/// Game paths are code page 949, use backslashes and ignore ASCII case. None leaves its drive.
class FileSystem : public Interface {
public:
    /// The CD-ROM drives that hold a disc right now, in a fixed order.
    virtual std::vector<Drive> discDrives() = 0;

    /// None when there is no such file.
    virtual std::unique_ptr<InputFile> open(const Drive& drive, std::string_view path) = 0;

    // Only the game folder is ever written.
    virtual bool isWritable(std::string_view path) = 0;
    /// Makes or empties the file; none when that fails.
    virtual std::unique_ptr<OutputFile> create(std::string_view path) = 0;
    /// Puts `from` in the place of `to` in one step that a crash cannot split.
    virtual bool replace(std::string_view from, std::string_view to) = 0;
    virtual void remove(std::string_view path) = 0;

    std::optional<std::string> readWhole(const Drive& drive, std::string_view path);
};

/// The names along a game path; none when the path is empty or would leave its drive.
std::optional<std::vector<std::string_view>> splitGamePath(std::string_view path);

}  // namespace tolven
