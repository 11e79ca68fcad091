#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "media/pixel_buffer.h"
#include "media/rect.h"
#include "platform/display.h"
#include "support/faults.h"

namespace tolven {

struct DrawnText {
    std::string text;  ///< Code page 949.
    Point corner;
    int height = 0;
    Colour colour = 0;

    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

/// A screen that the test can read. Every byte of a text but a blank is drawn as a small block.
class TestDisplay : public Display {
public:
    explicit TestDisplay(Faults& faults) : faults_(faults) {}

    // What kind of card this is; set before the game starts.
    std::string adapter = "Test adapter";
    PixelLayout layout = PixelLayout::Rgb565;

    /// As when another program takes the screen: blits and presents fail until a restore.
    void loseSurfaces() { lost_ = true; }

    /// The frame that was presented last.
    ConstPixelView frame() const { return frame_.view(); }
    Pixel pixelAt(Point point) const { return frame().row(point.y)[point.x]; }
    std::uint64_t framesPresented() const { return framesPresented_; }
    /// The texts of that frame in drawing order; of several at one place, only the last.
    const std::vector<DrawnText>& texts() const { return texts_; }

    /// The texts drawn since then, which belong to no frame that anyone saw.
    const std::vector<DrawnText>& unshownTexts() const { return unshownTexts_; }
    void forgetUnshownTexts() { unshownTexts_.clear(); }

    DrawResult open() override { return faults_.drawResult(Call::OpenDisplay); }
    std::string adapterDescription() const override { return adapter; }
    DrawResult takeFullScreen() override { return faults_.drawResult(Call::TakeFullScreen); }
    DrawResult setMode(Size size, int bitsPerPixel) override;
    DrawResult createPrimary() override { return faults_.drawResult(Call::CreatePrimary); }
    Pixel redMask() const override { return packPixel(layout, 0xFF, 0, 0); }
    DrawResult admitSurface(Size) override { return faults_.drawResult(Call::AdmitSurface); }
    DrawResult admitBlit() override { return admit(Call::AdmitBlit); }
    DrawResult flip(ConstPixelView frame) override { return show(Call::Flip, frame); }
    DrawResult copyToScreen(ConstPixelView frame) override {
        return show(Call::CopyToScreen, frame);
    }
    bool isLost() const override { return lost_; }
    DrawResult restore() override;
    void drawText(PixelView target, Point corner, int height, Colour colour,
                  std::string_view text) override;

private:
    DrawResult admit(Call call);
    DrawResult show(Call call, ConstPixelView frame);

    Faults& faults_;
    bool lost_ = false;
    PixelBuffer frame_{kScreenSize};
    std::uint64_t framesPresented_ = 0;
    std::vector<DrawnText> texts_;
    std::vector<DrawnText> unshownTexts_;
};

}  // namespace tolven
