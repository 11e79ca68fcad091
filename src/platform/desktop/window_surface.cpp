/*
 * Draws frames enlarged onto the SDL window's surface, centred on a place with black bars around
 * it as far as the shapes differ. show() first fits the enlarger to the surface, then draws either
 * everything or only the changed parts, and sends just that to the window. Surfaces with 8 bits
 * for each colour in four bytes are written directly; others go through a staging picture that is
 * converted part by part.
 */
#include "platform/desktop/window_surface.h"

#include <cstddef>
#include <iterator>

namespace tolven {
namespace {

/// What the place is drawn in when the screen's own pixels are not of four 8-bit bytes.
constexpr Uint32 kStagingFormat = SDL_PIXELFORMAT_RGB888;

/// Whether the enlarger can write the surface's pixels as they are.
bool takesFourBytes(const SDL_PixelFormat& format) {
    // A loss of 0 means that a colour keeps all its 8 bits.
    return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0;
}

// The colours must be in the format that draw() has the enlarger write: the surface's own, or that
// of the staging picture.
std::vector<std::uint32_t> coloursFor(const SDL_PixelFormat& format) {
    if (takesFourBytes(format)) return coloursIn(format);
    SDL_PixelFormat* staging = SDL_AllocFormat(kStagingFormat);
    std::vector<std::uint32_t> colours = coloursIn(*staging);
    SDL_FreeFormat(staging);
    return colours;
}

/// Blackens the bars above, below, left and right of the place. The place itself is drawn over
/// at once, and on a large screen is most of it.
bool blackenAround(const SDL_Rect& place, SDL_Surface& surface) {
    const int right = place.x + place.w;
    const int bottom = place.y + place.h;
    // A place 1440 wide at x = 240 on a surface of 1920 by 1080 gets bars of 240 pixels left and
    // right, while those above and below are empty.
    const SDL_Rect bars[] = {
        {0, 0, surface.w, place.y},
        {0, bottom, surface.w, surface.h - bottom},
        {0, place.y, place.x, place.h},
        {right, place.y, surface.w - right, place.h},
    };
    return SDL_FillRects(&surface, bars, static_cast<int>(std::size(bars)),
                         SDL_MapRGB(surface.format, 0, 0, 0)) == 0;
}

/// Holds the surface's pixels still while they are written, where it needs that.
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface& surface) : surface_(surface) {
        if (SDL_MUSTLOCK(&surface_)) SDL_LockSurface(&surface_);
    }
    ~SurfaceLock() {
        if (SDL_MUSTLOCK(&surface_)) SDL_UnlockSurface(&surface_);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface& surface_;
};

}  // namespace

bool WindowSurface::show(ConstPixelView frame, std::span<const SDL_Rect> changes, bool all) {
    // The window's surface is made anew whenever the window's size changed.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    // fitTo() stands first so that it runs even when all is already true. A renewed surface has
    // none of the old picture on it, so the changes alone would not do.
    all = fitTo(*surface, frame.size()) || all;
    return all ? showWhole(*surface, frame) : showChanges(*surface, frame, changes);
}

bool WindowSurface::showWhole(SDL_Surface& surface, ConstPixelView frame) {
    {
        // The inner block ends the lock before the surface is sent.
        SurfaceLock lock(surface);
        if (!blackenAround(place_, surface) || !draw(surface, frame, {0, 0, place_.w, place_.h})) {
            return false;
        }
    }
    return SDL_UpdateWindowSurface(window_) == 0;
}

bool WindowSurface::showChanges(SDL_Surface& surface, ConstPixelView frame,
                                std::span<const SDL_Rect> changes) {
    std::vector<SDL_Rect> shown;
    {
        SurfaceLock lock(surface);
        for (const SDL_Rect& change : changes) {
            // From here on the area is in enlarged pixels, counted from the corner of the place.
            const SDL_Rect part = enlarger_->reach(change);
            if (!draw(surface, frame, part)) return false;
            // SDL wants window coordinates, so the corner of the place is added.
            shown.push_back({place_.x + part.x, place_.y + part.y, part.w, part.h});
        }
    }
    return SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size())) == 0;
}

bool WindowSurface::fitTo(const SDL_Surface& surface, Size picture) {
    const Size size{surface.w, surface.h};
    // Size and format decide everything that is prepared below, so while both stay the same it can
    // be kept.
    if (enlarger_ && size == surfaceSize_ && surface.format->format == surfaceFormat_) return false;

    surfaceSize_ = size;
    surfaceFormat_ = surface.format->format;
    place_ = largestFit(picture, size);
    // Needs the place that was just worked out, and the colours for the new format.
    enlarger_.emplace(picture, Size{place_.w, place_.h}, coloursFor(*surface.format));
    // draw() tells the two ways apart by whether the staging picture is empty.
    if (takesFourBytes(*surface.format)) staging_.clear();
    else staging_.assign(static_cast<std::size_t>(place_.w) * place_.h, 0);
    return true;
}

bool WindowSurface::draw(SDL_Surface& surface, ConstPixelView frame, const SDL_Rect& part) {
    // Counted in bytes, as the pitch is and as a pixel may have fewer than four of them.
    auto* corner = static_cast<std::uint8_t*>(surface.pixels) +
                   static_cast<std::ptrdiff_t>(place_.y) * surface.pitch +
                   place_.x * surface.format->BytesPerPixel;
    if (staging_.empty()) {
        // The enlarger counts a row in pixels: a pitch of 7680 bytes is 1920.
        enlarger_->draw(frame, part, reinterpret_cast<std::uint32_t*>(corner),
                        surface.pitch / static_cast<int>(sizeof(std::uint32_t)));
        return true;
    }
    // The staging picture is as large as the whole place, and the part lies in it where it lies in
    // the place. At a width of 800, a part at x = 10, y = 2 starts at index 1610.
    enlarger_->draw(frame, part, staging_.data(), place_.w);
    const std::uint32_t* from = &staging_[static_cast<std::size_t>(part.y) * place_.w + part.x];
    std::uint8_t* to = corner + static_cast<std::ptrdiff_t>(part.y) * surface.pitch +
                       part.x * surface.format->BytesPerPixel;
    // Converts the part alone, so a small change stays cheap on such screens too.
    return SDL_ConvertPixels(part.w, part.h, kStagingFormat, from,
                             place_.w * static_cast<int>(sizeof(std::uint32_t)),
                             surface.format->format, to, surface.pitch) == 0;
}

}  // namespace tolven
