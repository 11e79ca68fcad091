#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/pixels.h"

namespace tolven {

/// The largest place of the picture's proportions that the screen holds, in its middle.
SDL_Rect largestFit(Size picture, Size screen);

/// Every 5-6-5 pixel in a screen format of four bytes, each channel widened by repeating its top
/// bits, so that white stays white and each pixel is read back as it was.
std::vector<std::uint32_t> coloursIn(const SDL_PixelFormat& format);

/// Enlarges the game's frames to their place on the screen. Each game pixel covers its exact share
/// of the place: the screen pixels wholly inside it take its colour, and one that two game pixels
/// share mixes them by how much of it each covers. So every stroke of a letter keeps one width,
/// which the nearest pixel cannot give at 2.25 or 1.6 times; at a whole multiple the two are the
/// same, and at the frame's own size nothing changes. A place smaller than the frame takes the
/// nearest pixels.
class Enlarger {
public:
    /// `colours` gives each 5-6-5 pixel as a screen pixel of four bytes, in whatever order.
    Enlarger(Size picture, Size place, std::vector<std::uint32_t> colours);

    /// The part of the place, in its own coordinates, that shows anything of `area` of the frame.
    SDL_Rect reach(const SDL_Rect& area) const;

    /// Draws `part` of the place into `target`, the place's top left corner on the screen, whose
    /// rows are `pitch` screen pixels apart.
    void draw(ConstPixelView picture, const SDL_Rect& part, std::uint32_t* target, int pitch);

private:
    /// Where one screen pixel takes its colour from, along one axis.
    struct Tap {
        int first = 0;
        int second = 0;            ///< The next game pixel, or the first again at the edge.
        std::uint32_t weight = 0;  ///< The first's share, in 256ths.

        /// The last game pixel that this screen pixel shows anything of.
        int last() const;
    };
    using Axis = std::vector<Tap>;

    static Axis tapsAlong(int pictureLength, int placeLength);
    /// The screen pixels of the place whose taps reach into the game's [begin, end).
    static std::pair<int, int> reachAlong(const Axis& taps, int begin, int end);

    /// A row of the frame, enlarged across the part being drawn.
    struct WideRow {
        int y = 0;
        std::vector<std::uint32_t> pixels;
    };

    const std::uint32_t* wideRow(ConstPixelView picture, int y, const SDL_Rect& part);
    /// Enlarges a row of the frame across `part`.
    void drawAcross(const Pixel* row, const SDL_Rect& part, std::uint32_t* target);

    std::vector<std::uint32_t> colours_;
    Axis across_;
    Axis down_;
    std::vector<std::uint32_t> gameRow_;  ///< One row's colours, for the part being drawn.
    std::array<WideRow, 2> wideRows_;
};

}  // namespace tolven
