/*
 * Draws the two screens that ask for a disc, and the lit form of their buttons. For each row of
 * kPrompts, discPromptPictures paints a whole screen, stores only its band, and then paints each
 * button lit over that same screen so that it falls on the unlit one. The bounds in the table are
 * the areas that are tested, and the painted buttons and text are shifted from them by the
 * cursor's tip.
 */
#include <string>

#include "interface/screens.h"
#include "interface/style.h"
#include "paint/palette.h"

namespace tolven::interface {
namespace {

struct Prompt {
    std::string_view name;
    int disc;
    Bounds ok;
    Bounds cancel;
    Vec discCentre;
};

/// The pictures are named after the disc that is in the drive, not the one that is wanted.
constexpr Prompt kPrompts[] = {
    {"cd1", 2, {40, 254, 116, 310}, {172, 258, 320, 302}, {490, 241}},
    {"cd2", 1, {340, 262, 416, 310}, {472, 260, 616, 306}, {160, 241}},
};

constexpr Bounds kBand{0, 146, 640, 336};
constexpr Label kOk{"확인", "OK"};
constexpr Label kCancel{"게임 종료", "Quit"};

/// The prompt tests the cursor picture's corner, so a button is painted where the tip then is.
void paintButton(Canvas& canvas, Bounds bounds, Label label, bool lit) {
    const Box box = underCursorTip(bounds);
    // Only the sideways extent comes from the bounds. Their heights differ, 254 to 310 against 258
    // to 302 on the first screen, so a fixed top and height keep the buttons level.
    paintLabelledPlate(canvas, {box.x, 269, box.width, 40}, label, lit);
}

void paintDisc(Canvas& canvas, Vec centre, const std::string& number) {
    constexpr Tint kSheens[] = {rgb(0x70D0FF), rgb(0x90FFB0), rgb(0xFFE880), rgb(0xFF90C0)};
    const auto atCentre = canvas.scope().move(centre);
    canvas.fillSoft(circle({4, 5}, 74), kBlack.faded(0.8), 6);
    canvas.fill(circle({}, 74), metal({-70, -70}, {70, 70}, rgb(0xA8B0BC)));
    // Two fans of colour start half a turn apart, so the sheen runs across the disc through its
    // centre.
    for (const double side : {-70, 110}) {
        double degrees = side;
        for (const Tint sheen : kSheens) {
            // Each wedge is 11 degrees wide but the next starts after 10, so they overlap by one
            // and leave no gap. The hub painted afterwards hides their points.
            canvas.fillSoft(Shape().moveTo({}).arc({}, 71, degrees, degrees + 11),
                            sheen.faded(0.55), 3);
            degrees += 10;
        }
    }
    canvas.fill(circle({}, 21), rgb(0x5C6068));
    canvas.fill(circle({}, 9), kSoot);
    canvas.text("TOLVEN", {0, -36}, {15, Typeface::SerifBold, Align::Centre}, kInk);
    canvas.text(number, {0, 60}, {40, Typeface::SerifBold, Align::Centre}, kRedInk);
}

Canvas promptScreen(const Prompt& prompt) {
    Canvas canvas(kScreenSize);
    const Box band = boxOf(kBand);
    canvas.draw(woodGrain(kBand.size(), kWalnut.lit(0.8)), band.at(0, 0));
    // The rim reaches 10 units past the screen on both sides, so only its upper and lower edges
    // show.
    paintBrassRim(canvas, {-10, band.y + 3, band.width + 20, band.height - 6}, 1, 4);

    const std::string number = std::to_string(prompt.disc);
    // Centres the text over the pair of buttons: on the first screen (40 + 320) / 2 gives 180, and
    // the tip's offset is added because the buttons are shifted by it as well.
    const double middle = (prompt.ok.left + prompt.cancel.right) / 2.0 + kCursorTip.x;
    paintDisc(canvas, prompt.discCentre, number);
    emboss(canvas, number + "번 디스크를 넣어 주세요", {middle, 206},
           {23, Typeface::SerifBold, Align::Centre}, kIvory);
    emboss(canvas, "Please insert disc " + number, {middle, 230},
           {14, Typeface::Serif, Align::Centre}, letterTint(false));
    paintFlourish(canvas, {middle, 249}, 130, kBrass);
    paintButton(canvas, prompt.ok, kOk, false);
    paintButton(canvas, prompt.cancel, kCancel, false);
    return canvas;
}

IndexedImage litButton(const Canvas& screen, Bounds bounds, Label label) {
    // The button is painted further right and down than its bounds, so the place grows by the
    // tip's offset; the bare bounds would cut the button off.
    const Bounds place{bounds.left, bounds.top, bounds.right + kCursorTip.x,
                       bounds.bottom + kCursorTip.y};
    return patch(screen, place, [&](Canvas& canvas) { paintButton(canvas, bounds, label, true); });
}

}  // namespace

std::string discPromptPictures() {
    PictureWriter file;
    for (const Prompt& prompt : kPrompts) {
        const Canvas screen = promptScreen(prompt);
        const std::string name(prompt.name);
        // The band alone is stored, but the whole screen is kept until the buttons are done, as
        // their bounds are screen positions.
        file.addImage(name, opaqueImage(screen.part(kBand.topLeft(), kBand.size())));
        file.addImage(name + "ok", litButton(screen, prompt.ok, kOk));
        file.addImage(name + "cancel", litButton(screen, prompt.cancel, kCancel));
    }
    return file.bytes();
}

}  // namespace tolven::interface
