/*
 * Writes new contents to a temporary file beside the target and moves it over the target only once
 * it is complete, so commit returns false until write has returned Staged.
 */
#include "platform/staged_file.h"

#include <utility>

namespace tolven {

StagedFile::StagedFile(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {}

StagedFile::~StagedFile() {
    if (temporary_ != Temporary::Absent) files_.remove(temporaryPath());
}

StagedFile::Result StagedFile::write(std::string_view bytes) {
    if (!files_.isWritable(path_)) return Result::CannotOpen;
    const auto file = files_.create(temporaryPath());
    if (!file) return Result::CannotOpen;

    // Marked before the first byte goes out, so that the destructor also removes a half-written
    // file.
    temporary_ = Temporary::Incomplete;
    if (!file->write(bytes) || !file->flush()) return Result::CannotWrite;
    temporary_ = Temporary::Complete;
    return Result::Staged;
}

bool StagedFile::commit() {
    if (temporary_ != Temporary::Complete || !files_.replace(temporaryPath(), path_)) return false;
    temporary_ = Temporary::Absent;
    return true;
}

}  // namespace tolven
