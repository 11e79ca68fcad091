#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tolven {

/// Finds the game's files on a disk whose names have a case and may be UTF-8 or code page 949.
class DesktopFileSystem : public FileSystem {
public:
    struct Places {
        std::filesystem::path gameFolder;
        /// The folders that stand for the drives, colon-separated. Without it they are "disc1" and
        /// "disc2" in the game folder, and then the mounted discs.
        std::optional<std::string> discList{};
        std::filesystem::path mountTable = "/proc/self/mounts";
    };

    explicit DesktopFileSystem(Places places) : places_(std::move(places)) {}

    std::vector<Drive> discDrives() override;
    std::unique_ptr<InputFile> open(const Drive& drive, std::string_view path) override;
    bool isWritable(std::string_view path) override;
    std::unique_ptr<OutputFile> create(std::string_view path) override;
    bool replace(std::string_view from, std::string_view to) override;
    void remove(std::string_view path) override;

private:
    /// Where the file is, or else where it would be made; none when the path leaves its drive.
    std::optional<std::filesystem::path> locate(std::string_view path,
                                                const Drive& drive = Drive::gameFolder()) const;
    std::vector<std::filesystem::path> listedFolders() const;
    std::vector<std::filesystem::path> usualFolders();

    Places places_;
    std::vector<std::filesystem::path> mountedDiscs_;
    std::chrono::steady_clock::time_point mountsStaleAt_;
};

}  // namespace tolven
