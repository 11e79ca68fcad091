#pragma once

#include <SDL.h>

#include <vector>

#include "platform/pixels.h"

namespace tolven {

/// The frame that the screen shows. Most frames of a quiet room are the last one over again but
/// for a sparkle or the cursor, and comparing is far cheaper than drawing: so only the areas that
/// changed are drawn anew.
class ShownFrame {
public:
    explicit ShownFrame(Size size) : size_(size), pixels_(size.width * size.height) {}

    /// Takes `frame`, of the same size, as the one shown, and gives the areas in which it differs
    /// from the last: a few rectangles of whole tiles, none where nothing changed.
    std::vector<SDL_Rect> takeChanges(ConstPixelView frame);

    ConstPixelView pixels() const {
        return {pixels_.data(), size_.width, size_.height, size_.width};
    }

private:
    /// Marks the tiles of one row of tiles that changed, and takes their rows.
    void takeTileRow(ConstPixelView frame, int top, std::vector<bool>& changedTiles);

    Size size_;
    std::vector<Pixel> pixels_;
};

}  // namespace tolven
