#pragma once

#include <map>
#include <string>

#include "writers/game_folder.h"
#include "writers/picture_writer.h"

namespace tolven {

/// Adds the picture files of the six puzzles and the two action scenes to "Data/".
void addScenes(GameFolder& folder);

/// The duel is shown as room views, so these belong in the background file of the room where it
/// is fought: the standing pictures "c", "l" and "r" and every picture of every clip.
std::map<std::string, IndexedImage> duelBackgrounds();

}  // namespace tolven
