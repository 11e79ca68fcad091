#pragma once

#include "writers/game_folder.h"

namespace tolven {

/// Adds the logos to "movies/", the story's movies to the discs, and the first disc's marker.
void addMovies(GameFolder& folder);

}  // namespace tolven
