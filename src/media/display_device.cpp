/*
 * Sets up the full screen and its surfaces, then shows finished frames from the back buffer.
 * `create` runs in a fixed order: open the display, take the full screen, set the mode, make the
 * primary, make the surfaces. The way of presenting and the pixel layout are settled there once
 * and used from then on.
 */
#include "media/display_device.h"

#include <string_view>

#include "core/services.h"
#include "media/draw_errors.h"
#include "media/rect.h"

namespace tolven {

Global<DisplayDevice> displayDevice;

namespace {

/// The one card on which frames are flipped; on all others they are copied.
constexpr std::string_view kFlippingAdapter = "Trident 9685/9680/9682/9385/9382/9385-1 PCI";
constexpr int kUsualColourDepth = 16;
constexpr Pixel kRedMask555 = 0x7C00;

// Shows a failure to the player and passes the result on unchanged, so it can wrap a step in the
// chain.
DrawResult reported(DrawResult result) {
    if (result != DrawResult::Ok) showDirectDrawError(result);
    return result;
}

PixelLayout detectPixelLayout() {
    return platform->display().redMask() == kRedMask555 ? PixelLayout::Rgb555 : PixelLayout::Rgb565;
}

}  // namespace

DrawResult DisplayDevice::create(Size size, int bitsPerPixel) {
    // The old surfaces are let go before the display is opened anew.
    primary_ = {};
    backBuffer_ = {};
    roomComposition_ = {};
    roomSnapshot_ = {};
    colourDepth_ = bitsPerPixel;

    Display& display = platform->display();
    DrawResult result = reported(display.open());
    if (result != DrawResult::Ok) return result;
    presentByFlip_ = display.adapterDescription() == kFlippingAdapter;

    // From here each step runs only if the one before gave Ok, so `result` ends as the first
    // failure. This step and `createSurfaces` are not wrapped in `reported`.
    result = display.takeFullScreen();
    if (result == DrawResult::Ok) result = reported(setMode(size));
    if (result == DrawResult::Ok) result = reported(display.createPrimary());
    if (result == DrawResult::Ok) result = createSurfaces(size);
    return result;
}

DrawResult DisplayDevice::present() {
    Display& display = platform->display();
    const ConstPixelView frame = backBuffer_.pixels();
    DrawResult result = DrawResult::Ok;
    // A flip is tried again for as long as the last one is still being drawn; a copy is tried
    // once. After a loss the result of `restore` takes the place of the frame's own.
    do {
        result = presentByFlip_ ? display.flip(frame) : display.copyToScreen(frame);
        if (result == DrawResult::SurfaceLost) result = restore();
    } while (presentByFlip_ && result == DrawResult::WasStillDrawing);
    return result;
}

DrawResult DisplayDevice::restore() {
    Display& display = platform->display();
    return display.isLost() ? display.restore() : DrawResult::Ok;
}

DrawResult DisplayDevice::setMode(Size size) {
    Display& display = platform->display();
    // If the wanted depth is refused, 16 bits are tried, and `colourDepth_` keeps the depth last
    // asked for.
    if (display.setMode(size, colourDepth_) == DrawResult::Ok) return DrawResult::Ok;
    colourDepth_ = kUsualColourDepth;
    return display.setMode(size, colourDepth_);
}

DrawResult DisplayDevice::createSurfaces(Size size) {
    // Read after `setMode`, because the red mask belongs to the mode in use. Any mask other than
    // 0x7C00 counts as 565.
    pixelLayout_ = detectPixelLayout();
    primary_.createFromDescription(size);
    backBuffer_.createFromDescription(size);
    const DrawResult result = roomSnapshot_.createOffscreen(kRoomViewSize);
    return result == DrawResult::Ok ? roomComposition_.createOffscreen(kScreenSize) : result;
}

}  // namespace tolven
