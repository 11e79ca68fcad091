#pragma once

#include "core/global.h"
#include "media/palette.h"
#include "media/surface.h"
#include "platform/display.h"
#include "platform/pixels.h"

namespace tolven {

/// The screen, and the four surfaces on which every frame is put together.
class DisplayDevice {
public:
    /// Takes the whole screen. Stops at the first step that fails, and answers its result.
    DrawResult create(Size size, int bitsPerPixel);

    /// Shows the back buffer. A frame that finds the surfaces lost restores them and is dropped.
    DrawResult present();
    DrawResult restore();

    /// Where movies are shown. Ordinary frames go to the screen straight from the back buffer.
    Surface& primary() { return primary_; }
    /// The frame being drawn.
    Surface& backBuffer() { return backBuffer_; }
    /// The frozen room behind the bag and the documents, or the view that a mosaic dissolves.
    Surface& roomComposition() { return roomComposition_; }
    /// The room view of a dark room, before it is dimmed and lit.
    Surface& roomSnapshot() { return roomSnapshot_; }

    int colourDepth() const { return colourDepth_; }
    PixelLayout pixelLayout() const { return pixelLayout_; }

    /// Counts for the pictures that are loaded from now on.
    void setBrightness(int percent) { brightnessPercent_ = percent; }
    int brightnessPercent() const { return brightnessPercent_; }

private:
    DrawResult setMode(Size size);
    DrawResult createSurfaces(Size size);

    Surface primary_;
    Surface backBuffer_;
    Surface roomComposition_;
    Surface roomSnapshot_;
    bool presentByFlip_ = false;
    int colourDepth_ = 0;
    PixelLayout pixelLayout_ = PixelLayout::Rgb555;
    int brightnessPercent_ = kNormalBrightness;
};

extern Global<DisplayDevice> displayDevice;

}  // namespace tolven
