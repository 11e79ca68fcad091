/*
 * Finds what changed between two frames by comparing them in tiles, and keeps the new frame for
 * the next comparison. For each row of tiles, takeTileRow() marks those that differ and stores the
 * new pixels; takeChanges() then joins neighbouring marked tiles into rectangles, first sideways
 * and then downwards.
 */
#include "platform/desktop/shown_frame.h"

#include <algorithm>
#include <cstddef>

namespace tolven {
namespace {

/// Small enough that a sparkle or the cursor costs little, large enough that a frame that changed
/// all over is a few dozen rectangles.
constexpr Size kTile{32, 16};

}  // namespace

std::vector<SDL_Rect> ShownFrame::takeChanges(ConstPixelView frame) {
    std::vector<SDL_Rect> changes;
    // Rounded up, so that a narrower last tile counts too: a width of 810 gives 26 tiles, the last
    // one 10 pixels wide.
    std::vector<bool> changedTiles((size_.width + kTile.width - 1) / kTile.width);
    for (int top = 0; top < size_.height; top += kTile.height) {
        changedTiles.assign(changedTiles.size(), false);
        takeTileRow(frame, top, changedTiles);

        const int height = std::min(kTile.height, size_.height - top);
        // Each round finds the next run of marked tiles. With tiles 1 and 2 of four marked, begin
        // is at 1 and run at 3, which gives the pixels from 32 up to 96.
        for (auto run = changedTiles.begin(); run != changedTiles.end();) {
            const auto begin = std::find(run, changedTiles.end(), true);
            run = std::find(begin, changedTiles.end(), false);
            // Both are at the end here: no marked tile was left.
            if (begin == run) continue;
            const int left = static_cast<int>(begin - changedTiles.begin()) * kTile.width;
            const int right =
                std::min(static_cast<int>(run - changedTiles.begin()) * kTile.width, size_.width);
            // A run right under one just as wide lengthens that one.
            const auto above = std::ranges::find_if(changes, [&](const SDL_Rect& change) {
                return change.x == left && change.w == right - left && change.y + change.h == top;
            });
            // Rows come from top to bottom, so a rectangle that ends at this row's top can simply
            // grow.
            if (above != changes.end()) above->h += height;
            else changes.push_back({left, top, right - left, height});
        }
    }
    return changes;
}

void ShownFrame::takeTileRow(ConstPixelView frame, int top, std::vector<bool>& changedTiles) {
    for (int y = top; y < std::min(top + kTile.height, size_.height); ++y) {
        const Pixel* row = frame.row(y);
        Pixel* shown = &pixels_[static_cast<std::size_t>(y) * size_.width];
        // Most work ends here when little changed: an equal row needs neither a look at its tiles
        // nor a copy.
        if (std::equal(row, row + size_.width, shown)) continue;
        for (std::size_t tile = 0; tile < changedTiles.size(); ++tile) {
            const int left = static_cast<int>(tile) * kTile.width;
            const int width = std::min(kTile.width, size_.width - left);
            // One differing row is enough to mark a tile, so a marked one is not compared again.
            if (!changedTiles[tile] && !std::equal(row + left, row + left + width, shown + left)) {
                changedTiles[tile] = true;
            }
        }
        // Only after all tiles of the row were compared, since this overwrites the old pixels.
        std::copy_n(row, size_.width, shown);
    }
}

}  // namespace tolven
