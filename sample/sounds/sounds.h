#pragma once

#include "writers/game_folder.h"

namespace tolven {

/// Adds every effect and piece of music as "sounddata/NAME.wav".
void addSounds(GameFolder& folder);

}  // namespace tolven
