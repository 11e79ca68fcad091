#pragma once

#include <map>
#include <string>

#include "scenery/scenery.h"
#include "writers/game_folder.h"

namespace tolven {

/// What the painters made for the rooms.
struct RoomPaintings {
    ByName<PaintedView> views;
    std::map<std::string, IndexedImage> duel;
};

/// Adds the house of the doll-maker Seo Munho: its scenario, its texts and its rooms' pictures.
void addStory(GameFolder& folder, const RoomPaintings& paintings);

}  // namespace tolven
