/*
 * Keeps files in a sorted map under lower-case keys, beside the path as it was last spelt. Copying
 * the folder copies pointers, and put() replaces a pointer rather than the bytes behind it, so one
 * copy's changes do not reach another.
 */
#include "support/shared_folder.h"

#include <utility>

namespace tolven {

SharedFolder::SharedFolder(GameFolder folder) {
    for (auto& file : folder) put(file.first, std::move(file.second));
}

SharedFolder::Bytes SharedFolder::find(std::string_view path) const {
    const auto file = files_.find(keyOf(path));
    return file == files_.end() ? nullptr : file->second.bytes;
}

bool SharedFolder::hasFolder(std::string_view name) const {
    // The slash keeps "Data" from matching "Database/x". Keys with this prefix sort together, so
    // looking at the first candidate is enough.
    const std::string prefix = keyOf(name) + '/';
    const auto first = files_.lower_bound(prefix);
    return first != files_.end() && first->first.starts_with(prefix);
}

void SharedFolder::put(std::string_view path, std::string bytes) {
    files_[keyOf(path)] = {std::string(path), std::make_shared<std::string>(std::move(bytes))};
}

void SharedFolder::erase(std::string_view path) {
    files_.erase(keyOf(path));
}

std::vector<std::string> SharedFolder::paths() const {
    std::vector<std::string> paths;
    paths.reserve(files_.size());
    for (const auto& [key, file] : files_) paths.push_back(file.path);
    return paths;
}

GameFolder SharedFolder::toGameFolder() const {
    GameFolder folder;
    for (const auto& [key, file] : files_) folder[file.path] = *file.bytes;
    return folder;
}

std::string SharedFolder::keyOf(std::string_view path) {
    std::string key(path);
    for (char& letter : key) {
        // Only ASCII letters change; other bytes, such as those of UTF-8 text, stay as they are.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

}  // namespace tolven
