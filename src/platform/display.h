#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/interface.h"
#include "platform/pixels.h"

namespace tolven {

/// What a drawing call answers. The numbers are DirectDraw's.
enum class DrawResult : std::uint32_t {
    Ok = 0,
    Unsupported = 0x80004001,
    Generic = 0x80004005,
    OutOfMemory = 0x8007000E,
    InvalidParams = 0x80070057,
    IncompatiblePrimary = 0x8876005F,
    InvalidCaps = 0x88760064,
    InvalidClipList = 0x8876006E,
    InvalidObject = 0x88760082,
    InvalidPixelFormat = 0x88760091,
    InvalidRect = 0x88760096,
    NoAlphaHardware = 0x887600B4,
    NoClipList = 0x887600CD,
    NoCooperativeLevelSet = 0x887600D4,
    NoExclusiveMode = 0x887600E1,
    NoFlipHardware = 0x887600E6,
    NoMirrorHardware = 0x887600FA,
    NoOverlayHardware = 0x88760104,
    NoRasterOpHardware = 0x88760118,
    NoRotationHardware = 0x88760122,
    NoStretchHardware = 0x88760136,
    NoZBufferHardware = 0x88760154,
    OutOfVideoMemory = 0x8876017C,
    SurfaceBusy = 0x887601AE,
    SurfaceLost = 0x887601C2,
    WasStillDrawing = 0x8876021C,
    NoDirectDrawHardware = 0x88760233,
    PrimarySurfaceAlreadyExists = 0x88760234,
    NoEmulation = 0x88760235,
    NoBlitHardware = 0x8876023F,
    NoRopHardware = 0x88760240,
    WrongMode = 0x8876024B,
    ImplicitlyCreated = 0x8876024C,
    UnsupportedMode = 0x8876024E,
    NoMipMapHardware = 0x8876024F,
    InvalidSurfaceType = 0x88760250,
    DeviceContextAlreadyCreated = 0x8876026C,
};

/// The screen. The game keeps every surface's pixels itself; the display shows finished frames,
/// draws letters, and has its say in whether a surface may be made or used.
class Display : public Interface {
public:
    // Start-up, in this order.
    virtual DrawResult open() = 0;
    virtual std::string adapterDescription() const = 0;
    virtual DrawResult takeFullScreen() = 0;
    virtual DrawResult setMode(Size size, int bitsPerPixel) = 0;
    virtual DrawResult createPrimary() = 0;
    /// 0xF800 for the 5-6-5 layout, 0x7C00 for 5-5-5.
    virtual Pixel redMask() const = 0;

    /// Asked before an off-screen surface is made.
    virtual DrawResult admitSurface(Size size) = 0;
    /// Asked before a surface is copied: Ok, SurfaceLost or WasStillDrawing.
    virtual DrawResult admitBlit() = 0;

    /// The two ways to show a whole frame. Neither waits for the vertical blank.
    virtual DrawResult flip(ConstPixelView frame) = 0;
    virtual DrawResult copyToScreen(ConstPixelView frame) = 0;

    /// While the surfaces are lost nothing is shown, until they are restored.
    virtual bool isLost() const = 0;
    virtual DrawResult restore() = 0;

    /// Writes code page 949 text in the Korean font, `height` pixels high (13, 16 or 25), with its
    /// top left corner at `corner`, no background, and cut to the target.
    virtual void drawText(PixelView target, Point corner, int height, Colour colour,
                          std::string_view text) = 0;
};

}  // namespace tolven
