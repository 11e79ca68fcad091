#pragma once

#include <SDL.h>

#include <vector>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/error_log.h"
#include "platform/desktop/korean_font.h"
#include "platform/desktop/owned.h"
#include "platform/display.h"

namespace tolven {

/// Shows the game's frames as large as the screen allows, in their own proportions, on black. The
/// screen's mode is never changed, so no surface is ever lost or refused.
class DesktopDisplay : public Display {
public:
    DesktopDisplay(DesktopWindow& window, ErrorLog& errors) : window_(window), errors_(errors) {}

    DrawResult open() override;
    std::string adapterDescription() const override;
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
    SDL_RendererInfo rendererInfo() const;
    /// Makes the frame the primary's content, and tells whether that changed anything.
    bool updatePrimary(ConstPixelView frame);
    DrawResult showPrimary();

    DesktopWindow& window_;
    ErrorLog& errors_;
    KoreanFont font_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    Size mode_;
    std::vector<Pixel> primary_;
};

}  // namespace tolven
