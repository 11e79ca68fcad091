#pragma once

#include <memory>
#include <string_view>

#include "media/picture_file.h"
#include "media/pixel_buffer.h"
#include "media/rect.h"
#include "media/ripple.h"
#include "platform/display.h"
#include "platform/pixels.h"

namespace tolven {

/// 16, 13 and 25 pixels high.
enum class FontSize { Normal, Small, Large };

/// A picture in the screen's 16-bit pixels, and everything that can be done with one. A surface
/// that was never made, or could not be, is empty: it draws nothing and nothing fits onto it.
class Surface {
public:
    /// Makes one of the display's own two surfaces.
    void createFromDescription(Size size);
    /// Makes a black surface, if the display admits it.
    DrawResult createOffscreen(Size size);
    /// Makes the surface from an 8-bit image, at the brightness that is set now.
    DrawResult loadIndexedImage(const PaletteImage& image);

    Size size() const { return pixels_.size(); }
    PixelView pixels() { return pixels_.view(); }
    ConstPixelView pixels() const { return pixels_.view(); }
    void clear();

    /// The part that `draw` copies; at first the whole surface.
    void setSourceRect(const Bounds& part) { sourceRect_ = part; }
    /// A copy that does not lie wholly on the target is refused, not cut.
    DrawResult draw(Point at, Surface& target, bool colourKeyed);
    DrawResult stretchTo(const Bounds& destination, Surface& target) const;
    /// Stretches only the surface's top left part.
    DrawResult stretchTo(const Bounds& destination, Surface& target, Size part) const;

    void setFontSize(FontSize size) { fontSize_ = size; }
    void drawText(Point corner, Colour colour, std::string_view text);

    /// From now on `draw` shows the surface at a quarter of its brightness, but for the light that
    /// is laid onto it between this call and the draw.
    void enableDimCopy();
    /// Lays this surface onto the target as the flashlight's beam.
    void drawLightMask(Surface& target, Point at) const;
    /// Writes this surface onto the target darkened to `level` / 31.
    void drawTranslucent(Surface& target, Point at, int level, bool colourKeyed) const;
    /// Copies a sparse lattice of this surface onto the target.
    void drawMosaic(Point at, Surface& target, int steps) const;

    /// Until it is stopped, each `draw` moves the water on by one step.
    void startRipple();
    void stopRipple();

private:
    bool hasDimCopy() const { return !dimCopy_.empty(); }
    PixelView shownPixels() { return hasDimCopy() ? dimCopy_.view() : pixels(); }
    void makeDimCopy();

    PixelBuffer pixels_;
    Bounds sourceRect_;
    FontSize fontSize_ = FontSize::Normal;
    PixelBuffer dimCopy_;
    bool dimCopyFresh_ = false;
    std::unique_ptr<Ripple> ripple_;
};

}  // namespace tolven
