#pragma once

#include <map>
#include <string>
#include <vector>

#include "media/rect.h"
#include "writers/picture_writer.h"

namespace tolven {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// A picture that is laid over a view, with the light and shadow it brings.
struct ViewSprite {
    Point position;
    IndexedImage image;
};

struct ViewAnimation {
    Point position;
    std::vector<IndexedImage> frames;
};

/// One screen of the house.
struct PaintedView {
    IndexedImage background;
    /// Where each named thing is seen, within the pointer's reach. Sprites of items are things too.
    ByName<Bounds> things;
    ByName<ViewSprite> sprites;
    ByName<ViewAnimation> animations;
};

/// Every view, by the name of its room block.
ByName<PaintedView> paintViews();

}  // namespace tolven
