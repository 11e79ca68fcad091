/*
 * Copies a game's files between an in-memory map and a directory tree, byte for byte in binary
 * mode.
 */
#include "writers/game_folder.h"

#include <fstream>
#include <stdexcept>

namespace tolven {

void writeFolder(const GameFolder& folder, const std::filesystem::path& root) {
    for (const auto& [path, bytes] : folder) {
        const std::filesystem::path place = root / path;
        std::filesystem::create_directories(place.parent_path());
        std::ofstream file(place, std::ios::binary);
        // Flushing before the check brings out write errors that buffering would hide until the
        // file closes. A failed open is caught by the same check.
        file << bytes << std::flush;
        if (!file) throw std::runtime_error("cannot write " + place.string());
    }
}

GameFolder readFolder(const std::filesystem::path& root) {
    GameFolder folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string bytes(entry.file_size(), '\0');
        std::ifstream(entry.path(), std::ios::binary).read(bytes.data(), std::ssize(bytes));
        // The generic form has forward slashes on Windows too, so keys match those given to
        // `writeFolder`.
        folder[entry.path().lexically_relative(root).generic_string()] = std::move(bytes);
    }
    return folder;
}

}  // namespace tolven
