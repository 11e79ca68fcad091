/*
 * Holds pictures in memory and copies them onto one another. `draw` moves the ripple on, settles
 * the dim copy, checks that both rectangles fit, waits for the display and only then copies. The
 * dim copy and its fresh flag tie `drawLightMask` to `draw`: light laid on a surface lasts until
 * that surface is next drawn.
 */
#include "media/surface.h"

#include <utility>

#include "core/services.h"
#include "media/blit.h"
#include "media/display_device.h"
#include "media/draw_errors.h"
#include "media/effects.h"
#include "media/palette.h"

namespace tolven {
namespace {

constexpr int heightOf(FontSize size) {
    switch (size) {
    case FontSize::Small: return 13;
    case FontSize::Large: return 25;
    default: return 16;
    }
}

/// Waits until the display is ready for a copy: Ok, or why there can be none.
DrawResult awaitBlitter() {
    // Starting with the busy value makes the loop ask at least once. It blocks the caller until
    // the display gives another answer.
    DrawResult result = DrawResult::WasStillDrawing;
    while (result == DrawResult::WasStillDrawing) result = platform->display().admitBlit();
    return result;
}

}  // namespace

// Assigning an empty surface first drops the old dim copy, ripple, font size and source rectangle,
// so nothing made for the former picture outlives it.
void Surface::createFromDescription(Size size) {
    *this = {};
    pixels_ = PixelBuffer(size);
    sourceRect_ = {0, 0, size.width, size.height};
}

DrawResult Surface::createOffscreen(Size size) {
    *this = {};
    // The old picture is already gone here, so a refused size leaves the surface empty.
    if (size.width <= 0 || size.height <= 0) return DrawResult::InvalidParams;
    const DrawResult result = platform->display().admitSurface(size);
    if (result == DrawResult::Ok) createFromDescription(size);
    return result;
}

DrawResult Surface::loadIndexedImage(const PaletteImage& image) {
    if (const DrawResult result = createOffscreen(image.size); result != DrawResult::Ok) {
        showSurfaceError(result);
        return result;
    }
    convertImage(image, displayDevice->pixelLayout(), displayDevice->brightnessPercent(), pixels());
    return DrawResult::Ok;
}

void Surface::clear() {
    clearPixels(pixels());
}

DrawResult Surface::draw(Point at, Surface& target, bool colourKeyed) {
    // The ripple writes into this surface's own pixels, so it has to run before a dim copy is made
    // from them.
    if (ripple_) ripple_->stepRipple(pixels());
    // The exchange clears the flag on every draw. If `drawLightMask` has set it, the lit copy is
    // kept for this draw; if not, the copy is made anew, so light from an earlier draw does not
    // linger.
    if (hasDimCopy() && !std::exchange(dimCopyFresh_, false)) makeDimCopy();

    const Size part = sourceRect_.size();
    if (!fitsInside(size(), sourceRect_.topLeft(), part) || !fitsInside(target.size(), at, part)) {
        return DrawResult::InvalidRect;
    }
    const DrawResult result = awaitBlitter();
    // The picture is missing from this one frame.
    if (result == DrawResult::SurfaceLost) return displayDevice->restore();
    if (result != DrawResult::Ok) return result;

    // The source is the dim copy if there is one, but the target is written in its real pixels,
    // not in its dim copy.
    const ConstPixelView from = shownPixels().part(sourceRect_.topLeft(), part);
    const PixelView to = target.pixels().part(at, part);
    if (colourKeyed) copyKeyedPixels(from, to);
    else copyPixels(from, to);
    return DrawResult::Ok;
}

DrawResult Surface::stretchTo(const Bounds& destination, Surface& target) const {
    return stretchTo(destination, target, size());
}

DrawResult Surface::stretchTo(const Bounds& destination, Surface& target, Size part) const {
    const Point at = destination.topLeft();
    if (!fitsInside(size(), {}, part) || !fitsInside(target.size(), at, destination.size())) {
        return DrawResult::InvalidRect;
    }
    const DrawResult result = awaitBlitter();
    // `draw` returns what the restore answers; here the caller still gets SurfaceLost.
    if (result == DrawResult::SurfaceLost) displayDevice->restore();
    if (result != DrawResult::Ok) return result;

    // Reads the plain pixels from the top left corner, so the source rectangle and the dim copy
    // have no effect here.
    stretchPixels(pixels().part({}, part), target.pixels().part(at, destination.size()));
    return DrawResult::Ok;
}

void Surface::drawText(Point corner, Colour colour, std::string_view text) {
    if (pixels_.empty()) return;
    platform->display().drawText(pixels(), corner, heightOf(fontSize_), colour, text);
}

void Surface::enableDimCopy() {
    if (!hasDimCopy()) dimCopy_ = PixelBuffer(size());
    // A copy that exists keeps its memory, and the cleared flag has it filled again before it is
    // next shown or lit.
    dimCopyFresh_ = false;
}

void Surface::drawLightMask(Surface& target, Point at) const {
    // The first light since the last draw renews the dim copy and sets the flag. Further lights
    // find it set and leave the copy alone, so that several can be laid on the same one.
    if (target.hasDimCopy() && !std::exchange(target.dimCopyFresh_, true)) target.makeDimCopy();
    applyLightMask(pixels(), at, target.pixels(), target.shownPixels(),
                   displayDevice->pixelLayout());
}

void Surface::drawTranslucent(Surface& target, Point at, int level, bool colourKeyed) const {
    copyDarkened(pixels(), at, target.pixels(), level, colourKeyed, displayDevice->pixelLayout());
}

void Surface::drawMosaic(Point at, Surface& target, int steps) const {
    copyMosaic(pixels(), at, target.pixels(), steps);
}

void Surface::startRipple() {
    if (!ripple_ && Ripple::suits(size())) ripple_ = std::make_unique<Ripple>(pixels());
}

void Surface::stopRipple() {
    // The untouched picture lives inside the ripple, so it must be put back before the ripple is
    // destroyed.
    if (ripple_) ripple_->restore(pixels());
    ripple_.reset();
}

void Surface::makeDimCopy() {
    dimPixels(pixels(), dimCopy_.view(), displayDevice->pixelLayout());
}

}  // namespace tolven
