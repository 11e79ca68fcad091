#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tolven {

/// The files of a game and its two discs, in memory. Paths are UTF-8 with forward slashes, as they
/// would lie on disk: "Data/data.dat", "sounddata/Eclick.wav", "disc1/movies/opening".
using GameFolder = std::map<std::string, std::string>;

/// Writes every file below `root` and leaves other files there alone. Throws when it cannot.
void writeFolder(const GameFolder& folder, const std::filesystem::path& root);

GameFolder readFolder(const std::filesystem::path& root);

}  // namespace tolven
