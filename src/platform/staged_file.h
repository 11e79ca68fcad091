#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tolven {

/// New contents for a file of the game folder. They wait on the disk under another name until they
/// are committed, so whatever happens the file is the old one or the new one, whole.
class StagedFile {
public:
    enum class Result { Staged, CannotOpen, CannotWrite };

    StagedFile(FileSystem& files, std::string path);
    /// Throws away what was not committed.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const std::string& path() const { return path_; }

    /// A file that may not be written is not replaced either.
    Result write(std::string_view bytes);
    /// False, with the old file in place, when nothing is staged or the disk refuses.
    bool commit();

private:
    enum class Temporary { Absent, Incomplete, Complete };

    std::string temporaryPath() const { return path_ + ".tmp"; }

    FileSystem& files_;
    std::string path_;
    Temporary temporary_ = Temporary::Absent;
};

}  // namespace tolven
