/*
 * Reads files all or nothing, and splits game paths into names.
 */
#include "platform/file_system.h"

#include <algorithm>

namespace tolven {

std::optional<std::string> InputFile::readRange(std::uint64_t offset, std::uint64_t length) {
    // Compared by subtraction, since offset + length could overflow and seem to fit.
    if (offset > size() || length > size() - offset) return std::nullopt;
    std::string bytes(length, '\0');
    if (!read(offset, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileSystem::readWhole(const Drive& drive, std::string_view path) {
    const auto file = open(drive, path);
    return file ? file->readRange(0, file->size()) : std::nullopt;
}

// The names point into the path's own characters, which must outlive them.
std::optional<std::vector<std::string_view>> splitGamePath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> names;
    // Runs once more at the very end, so an empty path or a trailing separator yields an empty
    // name and is refused.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") return std::nullopt;
        names.push_back(name);
        start = end + 1;
    }
    return names;
}

}  // namespace tolven
