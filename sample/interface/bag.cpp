/*
 * Draws the bag window and packs it into pictures. bagScreen paints the window with all its
 * buttons and arrows unlit; bagPictures takes such a canvas, cuts the window out of it and then
 * paints the lit buttons, the lit arrows and the gauge over the same canvas. Both walk the same
 * tables in screen coordinates, so a lit picture falls exactly on its unlit twin.
 */
#include <cstdlib>
#include <string>

#include "interface/screens.h"
#include "interface/style.h"
#include "paint/palette.h"

namespace tolven::interface {
namespace {

// Bounds holds left, top, right and bottom, while Box holds x, y, width and height: the window
// ends at x = 520, but the item well is 180 wide and ends at 360.
constexpr Bounds kWindow{120, 25, 520, 370};
constexpr Box kItemWell{180, 60, 180, 180};
constexpr Box kTextWell{180, 264, 290, 75};
constexpr int kCapacity = 10;

struct Action {
    std::string_view name;
    Label label;
    Bounds bounds;
};

constexpr Action kActions[] = {
    {"use", {"사용", "Use"}, {377, 59, 470, 90}},
    {"view", {"보기", "View"}, {377, 97, 470, 128}},
    {"drop", {"버리기", "Drop"}, {377, 134, 470, 165}},
    {"comp", {"조합", "Combine"}, {377, 172, 470, 203}},
    {"sys", {"메뉴", "Menu"}, {377, 209, 470, 240}},
};

struct ScrollArrow {
    std::string_view name;
    double degrees;
    Bounds bounds;
};

constexpr ScrollArrow kArrows[] = {{"la", 180, {195, 205, 215, 225}},
                                   {"ra", 0, {324, 204, 344, 224}}};

void paintArrow(Canvas& canvas, const ScrollArrow& arrow, bool lit) {
    // The height is fixed because the two bounds differ by one line: their centres are at 215 and
    // 214, and 214.5 keeps the arrows level.
    const Shape shape = arrowhead({boxOf(arrow.bounds).centre().x, 214.5}, 8, arrow.degrees);
    canvas.stroke(shape, kSoot, 2.5);
    canvas.fill(shape, lit ? kIvory : kBrass);
}

void paintStitches(Canvas& canvas, const Shape& seam) {
    constexpr double kStitch[] = {4, 4};
    const auto dashed = canvas.scope();
    // The dash is set on the cairo context itself, so it is held in a scope to keep later strokes
    // from being dashed too.
    cairo_set_dash(canvas.context(), kStitch, std::size(kStitch), 0);
    canvas.stroke(seam, kParchment.faded(0.4));
}

void paintStrap(Canvas& canvas, double middle) {
    const Box window = boxOf(kWindow);
    const Box strap{middle - 10, window.y, 20, window.height};
    canvas.fillSoft(rectangle(strap.moved({2, 0})), kBlack.faded(0.6), 4);
    canvas.fill(rectangle(strap), leftToRight(strap, kLeather.lit(0.72), kLeather.lit(0.5)));
    paintStitches(canvas, rectangle(strap.inset(3.5)));
    for (const double y : {226, 246, 266}) canvas.fill(circle({middle, y}, 2), kSoot);
    paintBrassRim(canvas, {middle - 12, 176, 24, 26}, 4, 3.5);
    canvas.line({middle, 177}, {middle, 194}, kBrass, 2.5);
}

void paintCase(Canvas& canvas) {
    const Box window = boxOf(kWindow).inset(1);
    const Shape outline = rounded(window, 18);
    canvas.fill(outline, radial(window.at(0.45, 0.35), 300, kLeather, kLeather.lit(0.5)));
    canvas.mottle(0.25, {34, 30});
    canvas.grain(0.09);
    paintStitches(canvas, rounded(window.inset(7.5), 12));
    {
        // The straps run the full height of the window, one unit past the case at either end, so
        // they are clipped to its outline. The clip ends before the outline is stroked, and the
        // stroke then covers their cut ends.
        const auto onCase = canvas.scope().clip(outline);
        for (const double middle : {150, 495}) paintStrap(canvas, middle);
    }
    canvas.stroke(outline, kSoot, 2);
}

/// One pip for each place in the bag, lit where an item lies.
IndexedImage gauge(const Canvas& bag, int freePlaces) {
    return overlay(bag, {312, 80, 356, 99}, [&](Canvas& canvas) {
        for (int place = 0; place < kCapacity; ++place) {
            // Five pips go to a row: place 7 has quotient 1 and remainder 2, which puts its centre
            // at (332.5, 92.5).
            const auto [row, column] = std::div(place, kCapacity / 2);
            const Shape pip = circle({316.5 + column * 8, 84.5 + row * 8}, 3);
            // Items fill the places from the first on: with 3 places free, 0 to 6 are lit and 7 to
            // 9 are dark.
            canvas.fill(pip, place < kCapacity - freePlaces ? kCandlelight : kSoot);
            canvas.stroke(pip, kBrass.faded(0.6), 0.8);
        }
    });
}

}  // namespace

Canvas bagScreen() {
    Canvas canvas(kScreenSize);
    paintCase(canvas);
    emboss(canvas, "가방", {325, 53}, {17, Typeface::SerifBold, Align::Centre}, kIvory);
    paintRecess(canvas, kItemWell, radial({270, 148}, 120, rgb(0x34484C), rgb(0x0E1618)));
    paintRecess(canvas, kTextWell, rgb(0x1C1410));
    paintFlourish(canvas, {325, 252}, 140, kBrass.lit(0.8));
    for (const Action& action : kActions) {
        paintLabelledPlate(canvas, boxOf(action.bounds), action.label, false);
    }
    for (const ScrollArrow& arrow : kArrows) paintArrow(canvas, arrow, false);
    paintRightClickHint(canvas, {325, 351}, "닫기");
    return canvas;
}

std::string bagPictures(const Canvas& bag) {
    PictureWriter file;
    // The rounded case leaves the window's corners unpainted, so this picture is keyed and not
    // opaque.
    file.addImage("main", keyedImage(bag.part(kWindow.topLeft(), kWindow.size())));
    for (const Action& action : kActions) {
        file.addImage(action.name, overlay(bag, action.bounds, [&](Canvas& canvas) {
                          paintLabelledPlate(canvas, boxOf(action.bounds), action.label, true);
                      }));
    }
    for (const ScrollArrow& arrow : kArrows) {
        file.addImage(arrow.name, overlay(bag, arrow.bounds, [&](Canvas& canvas) {
                          paintArrow(canvas, arrow, true);
                      }));
    }
    // Both ends are included, which makes eleven pictures. The number counts free places, not
    // items: c00 is the full bag and c10 the empty one.
    for (int freePlaces = 0; freePlaces <= kCapacity; ++freePlaces) {
        // The padding keeps the number at two digits, so 9 becomes c09.
        file.addImage((freePlaces < 10 ? "c0" : "c") + std::to_string(freePlaces),
                      gauge(bag, freePlaces));
    }
    return file.bytes();
}

}  // namespace tolven::interface
