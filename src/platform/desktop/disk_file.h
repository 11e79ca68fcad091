#pragma once

#include <filesystem>
#include <memory>

#include "platform/file_system.h"

// The files behind the game paths, as the operating system has them.

namespace tolven {

/// None for anything but a plain file that may be read.
std::unique_ptr<InputFile> openDiskFile(const std::filesystem::path& path);

/// Makes or empties the file; none when that fails.
std::unique_ptr<OutputFile> createDiskFile(const std::filesystem::path& path);

/// Also asks the disk to keep the new name through a power cut. False only when nothing changed.
bool renameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tolven
