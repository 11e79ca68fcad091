/*
 * Paints the control panel of the boiler with its keys and an empty display, and ten digit
 * pictures that fit into that display. The background starts from the shared boiler wall and adds
 * the panel, the light and then the parts that must keep their exact colour. The digits are
 * opaque, so they and the display have to use the same glass tint.
 */
#include <string>

#include "paint/motifs.h"
#include "paint/palette.h"
#include "scenes/boiler.h"
#include "scenes/props.h"
#include "scenes/scene_pictures.h"

namespace tolven::scenes {
namespace {

struct DialButton {
    Bounds area;
    std::string_view label;
    Tint tint;
};

constexpr Tint kWarmer = rgb(0xEE9A70);
constexpr Tint kCooler = rgb(0x8EC0EE);

constexpr DialButton kButtons[] = {
    {{283, 230, 319, 255}, "+4", kWarmer},
    {{285, 264, 318, 290}, "+7", kWarmer},
    {{369, 266, 410, 291}, "-9", kCooler},
};
constexpr Bounds kLeaveArea{435, 300, 480, 350};

/// Around the two digits, which the game puts at (315, 65) and (331, 65).
constexpr Box kDisplay{300, 60, 72, 38};
constexpr Size kDigitSize{16, 28};
constexpr Tint kDisplayGlass = rgb(0x24100A);
constexpr Tint kDisplayLight = rgb(0xFFA838);

void paintFireWindow(Canvas& canvas, Vec centre) {
    constexpr double kRadius = 44;
    {
        // The clip lasts only for this block: it trims the fire and the bars to the circle, while
        // the ring and the glow after it have to reach beyond.
        const auto inside = canvas.scope().clip(circle(centre, kRadius));
        canvas.paint(
            Brush::radial(centre + Vec{0, 34}, 78,
                          {{0, rgb(0xFFF0A0)}, {0.45, rgb(0xF07818)}, {1, rgb(0x300804)}}));
        for (int bar = -2; bar <= 2; ++bar) {
            canvas.line(centre + Vec{bar * 16.0, -kRadius}, centre + Vec{bar * 16.0, kRadius},
                        kSoot, 5);
        }
    }
    paintRing(canvas, centre, kRadius + 2, 8, kIron);
    canvas.glow(centre, 110, rgb(0xFF7020, 0.3));
}

void paintPanel(Canvas& canvas) {
    paintPlate(canvas, {226, 40, 220, 280}, rgb(0x56665E));
    paintPlate(canvas, {280, 222, 156, 86}, kIron.lit(0.6));
    paintFireWindow(canvas, {336, 162});
    // The two gauges stand 80 pixels to either side of the window's centre; 0.85 puts the right
    // needle in the red quarter, 0.65 leaves the left one below it.
    paintGauge(canvas, {256, 162}, 17, 0.65);
    paintGauge(canvas, {416, 162}, 17, 0.85);
}

Canvas background() {
    Canvas canvas(kRoomViewSize);
    paintBoiler(canvas);
    paintPanel(canvas);
    lightFrom(canvas, {330, 170}, 400);
    shadeCountdownCorner(canvas);

    paintRecess(canvas, kDisplay, kDisplayGlass);
    // Covers the inside of the recess with flat glass, after the lighting, so that the digits'
    // plain background does not show as a box. The digits end at x 347, which leaves room for the
    // degree ring at 354.
    canvas.fill(rectangle(kDisplay), kDisplayGlass);
    canvas.stroke(circle({354, 73}, 3), kDisplayLight, 1.6);
    paintLabel(canvas, "온도", {266, 79}, 15, kIvory);
    // Taken from kDialTarget, so the temperature on the panel follows the constant.
    paintLabel(canvas, "안전 " + std::to_string(kDialTarget) + "°", {408, 79}, 13, kIvory);
    for (const auto& [area, label, tint] : kButtons) {
        paintKey(canvas, underCursorTip(area), label, 17, tint);
    }
    paintExitSign(canvas, underCursorTip(kLeaveArea));
    paintHint(canvas, "단추를 눌러 안전 온도에 맞춘다", {336, 20});
    return canvas;
}

Canvas digit(int value) {
    Canvas canvas(kDigitSize, kDisplayGlass);
    paintLabel(canvas, std::to_string(value), canvas.box().centre(), 25, kDisplayLight);
    return canvas;
}

}  // namespace

ScenePictures dial() {
    ScenePictures pictures;
    pictures.stills.addImage("Temperature", opaqueImage(background()));
    for (int value = 0; value <= 9; ++value) {
        // The names run from t00 to t09, with the digit's value as the last character.
        pictures.stills.addImage("t0" + std::to_string(value), opaqueImage(digit(value)));
    }
    return pictures;
}

}  // namespace tolven::scenes
