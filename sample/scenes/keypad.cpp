/*
 * Paints a keypad beside a door and, as a separate picture, the star for its display. The backdrop
 * holds the casing, a display with four dim dashes, the keys and the signs. Star and dashes are
 * placed by the same constants, so they stay in line.
 */
#include "paint/motifs.h"
#include "paint/palette.h"
#include "scenes/props.h"
#include "scenes/scene_pictures.h"

namespace tolven::scenes {
namespace {

struct DigitKey {
    std::string_view label;
    Bounds area;
};

constexpr DigitKey kDigitKeys[] = {
    {"1", {243, 185, 270, 208}}, {"2", {284, 185, 311, 208}}, {"3", {325, 185, 352, 208}},
    {"4", {243, 222, 270, 245}}, {"5", {284, 222, 311, 245}}, {"6", {325, 222, 352, 245}},
    {"7", {243, 259, 270, 282}}, {"8", {284, 259, 311, 282}}, {"9", {325, 259, 352, 282}},
    {"0", {243, 295, 270, 318}},
};
constexpr Bounds kEnterKey{284, 295, 352, 318};
constexpr Bounds kCancelArea{10, 340, 230, 384};

// Corner of the first star's picture. Adding kStarCentre gives x = 278.5 and steps of 20 lead on
// to 338.5, so the four centres average 308.5, the middle of the display at 254 + 109 / 2.
constexpr Vec kFirstStar{260, 108};
constexpr double kStarStep = 20;
/// Off to the right in its picture, which centres the four stars over the keys.
constexpr Vec kStarCentre{18.5, 9.5};
constexpr Tint kDisplayLight = rgb(0x8CFFA0);

void paintDoor(Canvas& canvas) {
    paintPlate(canvas, {456, -20, 30, 420}, kIron.lit(0.7));
    for (const double y : {-40, 110, 260}) paintPlate(canvas, {486, y, 180, 150}, kIron);
    paintRing(canvas, {560, 186}, 30, 7, kIron.lit(1.5));
    paintBall(canvas, {560, 156}, 10, kIron.lit(1.2));
}

void paintCasing(Canvas& canvas) {
    constexpr Box kConduit{302, 0, 13, 80};
    paintShadow(canvas, rectangle(kConduit), 5);
    canvas.fill(rectangle(kConduit), upright(kConduit, kIron));
    paintPlate(canvas, {226, 68, 165, 274}, kIron.lit(1.45));
    paintRecess(canvas, {254, 99, 109, 40}, rgb(0x143A20));
    for (int slot = 0; slot < 4; ++slot) {
        const Vec below = kFirstStar + kStarCentre + Vec{slot * kStarStep, 13};
        canvas.line(below - Vec{6, 0}, below + Vec{6, 0}, kDisplayLight.faded(0.6), 2);
    }
    // A slit is 1 pixel high, but the rim of a recess adds 2 above and 2 below, so steps of 7
    // leave 2 pixels between slits.
    for (const double y : {154, 161, 168}) paintRecess(canvas, {278, y, 61, 1}, kSoot);
    paintRecess(canvas, {246, 184, 125, 149}, kIron.lit(0.6));
}

Canvas background() {
    Canvas canvas(kRoomViewSize);
    paintBricks(canvas, canvas.box(), {92, 46}, rgb(0x686660));
    paintDoor(canvas);
    paintCasing(canvas);
    paintCobweb(canvas, {{456, 0}, 80, 90});
    lightFrom(canvas, {300, 170}, 380);

    // The raw areas begin at x = 243, left of the well painted at 246, so the keys are placed
    // through underCursorTip and not by the area itself.
    for (const auto& [label, area] : kDigitKeys) {
        paintKey(canvas, underCursorTip(area), label, 16, kIvory);
    }
    paintKey(canvas, underCursorTip(kEnterKey), "확인", 14, rgb(0x8ED49A));
    const Box cancel = underCursorTip(kCancelArea);
    paintExitSign(canvas, {cancel.x + 20, cancel.y + 1, cancel.width - 60, 30});
    paintHint(canvas, "네 자리 번호를 누르고 확인", {308, 40});
    return canvas;
}

Canvas star() {
    Canvas canvas({28, 20});
    // Three strokes of 12 pixels, 60 degrees apart, cross in the centre and make six points.
    for (const double degrees : {30, 90, 150}) {
        canvas.line(kStarCentre - polar(6, degrees), kStarCentre + polar(6, degrees), kDisplayLight,
                    2.6);
    }
    return canvas;
}

}  // namespace

ScenePictures keypad() {
    ScenePictures pictures;
    pictures.stills.addImage("back", opaqueImage(background()))
        .addImage("star", keyedImage(star()));
    return pictures;
}

}  // namespace tolven::scenes
