#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/desktop/enlarger.h"
#include "platform/pixels.h"

namespace tolven {

/// Shows the game's frames on the window's own surface, enlarged by our own hand. Without a
/// graphics card this is far cheaper than a renderer, which enlarges, converts and sends the whole
/// screen for every frame: here only what changed is enlarged and sent.
class WindowSurface {
public:
    explicit WindowSurface(SDL_Window* window) : window_(window) {}

    /// Shows the `changes` of `frame`, or all of it and the black around it. False with SDL's
    /// error when the surface would not be had, written or sent.
    bool show(ConstPixelView frame, std::span<const SDL_Rect> changes, bool all);

private:
    /// Readies the enlarger for the surface, and tells whether anything is new about it.
    bool fitTo(const SDL_Surface& surface, Size picture);
    bool showWhole(SDL_Surface& surface, ConstPixelView frame);
    bool showChanges(SDL_Surface& surface, ConstPixelView frame, std::span<const SDL_Rect> changes);
    /// Draws one part of the place, in the place's own coordinates. False when the pixels would
    /// not be converted to the screen's.
    bool draw(SDL_Surface& surface, ConstPixelView frame, const SDL_Rect& part);

    SDL_Window* window_;
    std::optional<Enlarger> enlarger_;
    SDL_Rect place_{};
    Size surfaceSize_;
    Uint32 surfaceFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    /// Where the screen's pixels are not of four bytes, the place is drawn here and then converted.
    std::vector<std::uint32_t> staging_;
};

}  // namespace tolven
