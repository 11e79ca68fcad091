
/*
 * Draws the strip along the bottom of the screen and the small pictures that belong to it.
 * barScreen paints the strip with its wells empty; barPictures stores that strip, paints the icons
 * over it and adds the yes and no answers, which are cut out without it. bagAnimation paints a
 * satchel opening over the same strip. Everything is placed in screen coordinates, so the canvas
 * passed in must be a whole screen, as barScreen returns it.
 */
#include "interface/screens.h"
#include "interface/style.h"
#include "interface/things.h"
#include "paint/palette.h"

namespace tolven::interface {
namespace {

constexpr Bounds kBar{0, 375, 640, 480};
constexpr Box kPortraitFrame{13, 391, 82, 81};
constexpr Box kDialogueWell{112, 392, 324, 79};
constexpr Box kBagWell{448, 392, 112, 79};
constexpr Box kIconWell{572, 392, 58, 79};

constexpr Tint kHide = rgb(0x96582C);

/// The two answers are a tick and a cross: no word fits the room that the game gives them.
struct Question {
    Box yes;
    Box no;
};
// Both pairs are screen positions: the first lies inside kDialogueWell, the second inside the text
// well of the bag window. Moving either well means moving its answers, and the bounds in
// addAnswers with them.
constexpr Question kPickUp{{360, 448, 32, 18}, {404, 448, 21, 18}};
constexpr Question kInBag{{402, 293, 24, 23}, {427, 293, 24, 23}};

void paintYes(Canvas& canvas, Box box, bool lit) {
    const Vec centre = box.centre();
    paintPlate(canvas, box, lit);
    canvas.stroke(polyline({centre + Vec{-5, 0}, centre + Vec{-1.5, 4}, centre + Vec{5, -4}}),
                  lit ? kIvory : rgb(0x88D078), 2.4);
}

void paintNo(Canvas& canvas, Box box, bool lit) {
    paintPlate(canvas, box, lit);
    // Each arm is drawn from one side of the centre to the other, so two of them make the cross.
    for (const Vec arm : {Vec{3.6, 3.6}, Vec{3.6, -3.6}}) {
        canvas.line(box.centre() - arm, box.centre() + arm, lit ? kIvory : rgb(0xF06850), 2.4);
    }
}

// The place must enclose both boxes, or an answer is cut off. For kPickUp they span x 360 to 392
// and 404 to 425, hence a place from 360 to 425.
IndexedImage bothAnswers(Bounds place, const Question& question) {
    return cutOut(place, [&](Canvas& canvas) {
        paintYes(canvas, question.yes, false);
        paintNo(canvas, question.no, false);
    });
}

// Takes paintYes or paintNo as its painter, so the lit answer has the same shape as the plain one.
IndexedImage litAnswer(Bounds place, Box box, auto paint) {
    return cutOut(place, [&](Canvas& canvas) { paint(canvas, box, true); });
}

void paintFlashlightIcon(Canvas& canvas, bool lit) {
    if (lit) {
        // The beam is painted before the scope below opens, so its corners are plain screen
        // positions and are not turned or scaled with the flashlight.
        canvas.fill(polygon({{612, 403}, {628, 398}, {628, 421}, {612, 416}}),
                    linear({612, 0}, {630, 0}, kIvory, kCandlelight.faded(0.4)));
    }
    const auto lying = canvas.scope().move({600, 409.5}).turn(90).scale(0.34);
    paintFlashlight(canvas);
    if (lit) return;
    // Atop puts the tint only where something is already painted, so the grey follows the shape
    // and does not fill blank ground.
    const auto dulled = canvas.scope().blend(Blend::Atop);
    canvas.paint(rgb(0x484440, 0.55));
}

void paintDocumentsIcon(Canvas& canvas) {
    constexpr Box kSheet{-13, -16, 26, 32};
    // Each sheet is finished before the next begins, so the second one covers the lines and the
    // seal of the first where they overlap.
    for (const double degrees : {-14, 7}) {
        const auto tilted = canvas.scope().move({601, 446}).turn(degrees);
        canvas.stroke(rectangle(kSheet), kSoot, 2);
        canvas.fill(rectangle(kSheet), topToBottom(kSheet, kParchment, kParchment.lit(0.7)));
        for (const double y : {-10, -5, 0, 5}) canvas.line({-8, y}, {8, y}, kInk.faded(0.6));
        canvas.fill(circle({6, 11}, 3.5), kRedInk);
    }
}

void paintBuckle(Canvas& canvas, Vec centre) {
    canvas.stroke(rounded({centre.x - 4.5, centre.y - 3.5, 9, 7}, 1.5), mix(kBrass, kIvory, 0.3),
                  1.6);
}

void paintFlap(Canvas& canvas, double opening) {
    constexpr Box kFlap{-37, -1, 74, 27};
    // The length runs from 27 when closed to -17 when open, and a negative scale mirrors the flap
    // above its hinge. The seven frames give about 27, 19.7, 12.3, 5, -2.3, -9.7 and -17. They
    // step over 0, where cairo would reject the scale, so check this again if the number of frames
    // changes.
    const double length = mix(kFlap.height, -17, opening);
    const auto swung = canvas.scope().scale(1, length / kFlap.height);
    // Past the hinge the flap shows its other side, so the sign of the length also picks the
    // colour.
    const Tint side = length > 0 ? kHide : rgb(0x7A2C28);
    canvas.stroke(rounded(kFlap, 8), kSoot, 1.5);
    canvas.fill(rounded(kFlap, 8), topToBottom(kFlap, side.lit(1.2), side.lit(0.8)));
    canvas.stroke(rounded(kFlap.inset(3.5), 5), kParchment.faded(0.35), 0.8);
    for (const double x : {-19, 19}) canvas.fill(rounded({x - 3, -1, 6, 31}, 2), kHide.lit(0.5));
    paintRivet(canvas, {0, 20}, 3.5);
}

/// A satchel whose flap swings up over its hinge at y = 0.
void paintSatchel(Canvas& canvas, double opening) {
    constexpr Box kBody{-36, 0, 72, 43};

    canvas.fillSoft(ellipse({0, 44}, 42, 4), kBlack, 3);
    canvas.stroke(Shape().moveTo({-13, 1}).curveTo({-13, -14}, {13, -14}, {13, 1}), kHide.lit(0.7),
                  4);
    canvas.fill(rounded(kBody, 7), topToBottom(kBody, kHide.lit(0.8), kHide.lit(0.5)));
    canvas.fill(rounded({-32, 2, 64, 11}, 5), kSoot);
    // The glow fades with the opening, so a closed satchel shows none.
    canvas.glow({0, 7}, 26, kCandlelight.faded(0.7 * opening));
    for (const double x : {-19, 19}) {
        canvas.fill(rectangle({x - 3, 16, 6, 27}), kHide.lit(0.36));
        paintBuckle(canvas, {x, 33});
    }

    // The flap goes on last because, when closed, it has to hide the mouth and the upper part of
    // the straps. The buckles at y = 33 lie below it and stay in view.
    paintFlap(canvas, opening);
}

void addIcons(PictureWriter& file, const Canvas& bar) {
    file.addImage("flash", overlay(bar, {583, 397, 629, 423},
                                   [](Canvas& canvas) { paintFlashlightIcon(canvas, true); }));
    file.addImage("flash(gray)", overlay(bar, {574, 394, 629, 423}, [](Canvas& canvas) {
                      paintFlashlightIcon(canvas, false);
                  }));
    file.addImage("doc", overlay(bar, {577, 425, 625, 467}, paintDocumentsIcon));
    file.addImage("nextmark", overlay(bar, {400, 447, 432, 467}, [](Canvas& canvas) {
                      canvas.fill(arrowhead({422, 457}, 7, 90), kCandlelight);
                  }));
}

void addAnswers(PictureWriter& file) {
    file.addImage("ayesno", bothAnswers({360, 448, 425, 466}, kPickUp));
    file.addImage("zyes", litAnswer({360, 447, 392, 466}, kPickUp.yes, paintYes));
    file.addImage("zno", litAnswer({404, 448, 425, 466}, kPickUp.no, paintNo));
    // In the bag all three pictures share one place, so a lit answer leaves the other's half
    // unpainted. The pick-up answers each have a place of their own.
    constexpr Bounds kBagAnswers{402, 293, 451, 316};
    file.addImage("byesno", bothAnswers(kBagAnswers, kInBag));
    file.addImage("yes", litAnswer(kBagAnswers, kInBag.yes, paintYes));
    file.addImage("no", litAnswer(kBagAnswers, kInBag.no, paintNo));
}

}  // namespace

Canvas barScreen() {
    Canvas canvas(kScreenSize);
    const Box bar = boxOf(kBar);
    canvas.draw(woodGrain(kBar.size(), kWalnut.lit(1.1)), bar.at(0, 0));
    canvas.fill(rectangle(bar), topToBottom(bar, kClear, kBlack.faded(0.4)));

    // A dark room is drawn over the first ten lines, so they hold only a moulding.
    const Box moulding{0, bar.y, bar.width, 10};
    canvas.fill(rectangle(moulding), topToBottom(moulding, kLeather, kSoot));
    canvas.fill(rectangle({0, bar.y, bar.width, 1}), kSoot);
    // The moulding covers y 375 to 385, and the brass strip starts right below it, clear of those
    // ten lines.
    canvas.fill(rectangle({0, 385, bar.width, 2}), metal({0, 0}, {bar.width, 0}, kBrass.lit(0.8)));

    paintRecess(canvas, kPortraitFrame, kSoot);
    paintRecess(canvas, kDialogueWell, rgb(0x1C1410));
    for (const Box& well : {kBagWell, kIconWell}) {
        paintRecess(canvas, well, radial(well.centre(), 70, rgb(0x382418), kSoot));
    }
    for (const double y : {399, 464}) paintRivet(canvas, {103.5, y}, 2.5);
    return canvas;
}

std::string barPictures(const Canvas& bar) {
    PictureWriter file;
    // The wood fills the whole rectangle, so the strip needs no transparent key.
    file.addImage("inter", opaqueImage(bar.part(kBar.topLeft(), kBar.size())));
    addIcons(file, bar);

    addAnswers(file);
    return file.bytes();
}

std::string bagAnimation(const Canvas& bar) {
    constexpr int kFrames = 7;
    const auto opening = [&](int frame) {
        return overlay(bar, {450, 402, 558, 469}, [&](Canvas& canvas) {
            // Puts the hinge, which the satchel has at y = 0, at y = 420 within the bag well.
            const auto placed = canvas.scope().move({504, 420});
            // Dividing by one less than the count makes the first frame 0 and the last exactly 1,
            // with frame 3 at 0.5. The 1.0 keeps the division from being done in whole numbers.
            paintSatchel(canvas, frame / (kFrames - 1.0));
        });
    };
    return PictureWriter().addAnimation("bag", framesOf(kFrames, opening)).bytes();
}

}  // namespace tolven::interface
