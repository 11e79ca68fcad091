#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <string>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/error_log.h"
#include "platform/desktop/korean_font.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/shown_frame.h"
#include "platform/desktop/window_surface.h"
#include "platform/display.h"

namespace tolven {

/// Shows the game's frames as large as the screen allows, in their own proportions, on black. The
/// screen's mode is never changed, so no surface is ever lost or refused.
///
/// A graphics card enlarges the frames, smoothly, through SDL's renderer. Without one a renderer
/// would enlarge and send the whole screen in every frame, so the frames go to the window's own
/// surface instead, and only what changed is enlarged and sent.
class DesktopDisplay : public Display {
public:
    DesktopDisplay(DesktopWindow& window, ErrorLog& errors) : window_(window), errors_(errors) {}

    DrawResult open() override;
    std::string adapterDescription() const override { return adapter_; }
    DrawResult takeFullScreen() override;
    DrawResult setMode(Size size, int bitsPerPixel) override;
    DrawResult createPrimary() override;
    Pixel redMask() const override { return packPixel(PixelLayout::Rgb565, 0xFF, 0, 0); }

    DrawResult admitSurface(Size) override { return DrawResult::Ok; }
    DrawResult admitBlit() override { return DrawResult::Ok; }

    DrawResult flip(ConstPixelView frame) override { return copyToScreen(frame); }
    DrawResult copyToScreen(ConstPixelView frame) override;

    bool isLost() const override { return false; }
    DrawResult restore() override { return DrawResult::Ok; }

    void drawText(PixelView target, Point corner, int height, Colour colour,
                  std::string_view text) override {
        font_.draw(target, corner, height, colour, text);
    }

private:
    DrawResult fail(DrawResult result, std::string reason);
    /// Shows what changed of the primary, or all of it.
    DrawResult showPrimary(std::span<const SDL_Rect> changes, bool all);
    bool showByCard(std::span<const SDL_Rect> changes, bool all);

    DesktopWindow& window_;
    ErrorLog& errors_;
    KoreanFont font_;
    std::string adapter_;
    /// Only where a graphics card enlarges the frames.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    /// Everywhere else.
    std::optional<WindowSurface> surface_;
    Size mode_;
    std::optional<ShownFrame> primary_;
    /// The primary takes each frame as shown before it is sent: a frame that failed to go out may
    /// have left any part of the screen stale, so the next one is shown whole.
    bool lastShowFailed_ = false;
};

}  // namespace tolven
