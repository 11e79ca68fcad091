#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "media/rect.h"
#include "writers/picture_writer.h"

namespace tolven {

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
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    IndexedImage background;
    /// Where each named thing is seen, within the pointer's reach. Sprites of items are things too.
    ByName<Bounds> things;
    ByName<ViewSprite> sprites;
    ByName<ViewAnimation> animations;
};

/// The room blocks that have a view.
std::vector<std::string_view> viewNames();

/// Always gives the same pictures, and may be called on several threads at once. An unknown block
/// gives an empty view.
PaintedView paintView(std::string_view block);

}  // namespace tolven
