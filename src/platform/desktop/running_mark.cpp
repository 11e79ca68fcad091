/*
 * Keeps a small text file under the runtime folder while it is wanted. Failures are not reported
 * to the caller.
 */
#include "platform/desktop/running_mark.h"

#include "platform/desktop/disk_file.h"

namespace tolven {

RunningMark::RunningMark(const std::optional<std::string>& runtimeFolder) {
    // An unset or empty folder leaves the path unset, and then set() and remove() do nothing.
    if (runtimeFolder && !runtimeFolder->empty()) file_ = *runtimeFolder + "/tolven/run";
}

void RunningMark::set(std::string_view text) const {
    if (!file_) return;
    std::error_code ignored;
    // Makes only the last folder; the runtime folder itself must exist.
    std::filesystem::create_directory(file_->parent_path(), ignored);
    if (const auto mark = createDiskFile(*file_)) mark->write(text);
}

void RunningMark::remove() const {
    std::error_code ignored;
    if (file_) std::filesystem::remove(*file_, ignored);
}

}  // namespace tolven
