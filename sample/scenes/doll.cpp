/*
 * Paints a porcelain doll with three open eyes and three dull buttons, plus a cover picture for
 * each eye closed and each button lit. One canvas carries the whole process: eyelessDoll paints
 * and lights the figure, doll cuts each closed eye from it before painting the open one there, and
 * then adds the buttons. The background is stored last, when that canvas is complete. Covers and
 * background take their places from the same tables, so each cover lies exactly over the part it
 * replaces.
 */
#include "paint/palette.h"
#include "scenes/props.h"
#include "scenes/scene_pictures.h"

namespace tolven::scenes {
namespace {

struct Eye {
    const char* closedPicture;
    Point position;
};

constexpr Eye kEyes[] = {
    {"lefteyeoff", {200, 80}},
    {"centereyeoff", {278, 151}},
    {"righteyeoff", {358, 76}},
};
constexpr Size kEyeSize{76, 60};

struct DollButton {
    const char* litPicture;
    Bounds area;
};

constexpr DollButton kButtons[] = {
    {"Fbuttonon", {134, 243, 162, 268}},
    {"Sbuttonon", {133, 285, 161, 310}},
    {"Tbuttonon", {134, 330, 162, 355}},
};
constexpr Size kButtonSize{34, 30};
constexpr Bounds kLeaveStrip{195, 340, 472, 385};

constexpr Tint kPorcelain = rgb(0xEEDCCA);
constexpr Tint kHair = rgb(0x38241A);
constexpr Tint kLashes = rgb(0x2A1610);
constexpr Vec kFace{317, 146};

/// The doll takes a click only while both the cursor's corner and the arrow's tip are in the area.
constexpr Box takingClicks(Bounds area) {
    // Keeps the overlap of the two areas: the left and top edges come from the shifted box, the
    // right and bottom edges from the area itself. This holds only while the shift goes right and
    // down.
    const Box tip = underCursorTip(area);
    return {tip.x, tip.y, area.right - tip.x, area.bottom - tip.y};
}

Vec centreOf(const Eye& eye) {
    return vecOf(eye.position) + Vec{kEyeSize.width / 2.0, kEyeSize.height / 2.0};
}

void paintAlcove(Canvas& canvas) {
    for (int board = 0; board < 8; ++board) {
        paintTimber(canvas, {80.0 * board, 0, 80, 385}, kOak.lit(0.6));
    }
    for (int fold = 0; fold < 4; ++fold) {
        // Folds are 28 wide but 24 apart, so each overlaps the one before it by 4, from the inner
        // edge outwards; the last ones run past the picture's sides.
        for (const double x : {66 - 24.0 * fold, 546 + 24.0 * fold}) {
            const Box cloth{x, 0, 28, 385};
            paintShadow(canvas, rectangle(cloth), 6);
            canvas.fill(rectangle(cloth), upright(cloth, rgb(0x482468)));
        }
    }
}

void paintDress(Canvas& canvas) {
    const Shape dress = blob({{176, 420}, {200, 316}, {317, 270}, {440, 316}, {470, 420}});
    paintShadow(canvas, dress, 14);
    canvas.fill(dress, radial({290, 300}, 190, rgb(0xA82838), rgb(0x400C16)));
    for (int frill = -6; frill <= 6; ++frill) {
        // Thirteen tips fan out from 45 to 135 degrees below the chin. The strips start 0.7 of the
        // way from the face's centre, where the face, painted later, hides their inner ends.
        const Vec tip = Vec{kFace.x, 190} + polar(124, 90 + frill * 7.5);
        // The darker strip is 3 pixels wider than the light one over it, which leaves an outline
        // of 1.5 on each side.
        canvas.line(mix(kFace, tip, 0.7), tip, kIvory.lit(0.45), 19);
        canvas.line(mix(kFace, tip, 0.7), tip, kIvory.lit(0.85), 16);
        canvas.fill(circle(tip, 2.5), kIvory.lit(0.4));
    }
}

void paintRinglets(Canvas& canvas) {
    const Shape mass = ellipse(kFace - Vec{0, 20}, 160, 142);
    paintShadow(canvas, mass, 16);
    canvas.fill(mass, kHair.lit(0.45));
    for (const double side : {-1, 1}) {
        // Curls go on from the lowest to the highest, so each one overlaps the one below. The left
        // row stops at y 206, above the button plate that begins at 232, while the right one runs
        // down to 291.
        for (int curl = side < 0 ? 6 : 11; curl >= 0; --curl) {
            const auto hanging =
                canvas.scope().move({kFace.x + side * 146, 104.0 + 17 * curl}).turn(side * 18);
            const Box lock{-24, -11, 48, 22};
            canvas.fill(rounded(lock, 11), lying(lock, kHair));
        }
    }
}

void paintFringe(Canvas& canvas) {
    Noise noise(5);
    const Vec parting{kFace.x, -10};
    for (int strand = 0; strand < 420; ++strand) {
        const double spread = noise.between(-1, 1);
        // The fourth power keeps the fringe nearly level over the brow and drops it at the
        // temples: strands end at 44 to 58 in the middle, 48 to 62 halfway out and 106 to 120 at
        // the sides.
        const Vec end{kFace.x + 150 * spread,
                      44 + 62 * spread * spread * spread * spread + noise.between(0, 14)};
        canvas.stroke(Shape().moveTo(parting).curveTo({kFace.x + 135 * spread, 0}, end),
                      kHair.lit(noise.between(0.45, 1.45)), 2);
    }
}

void paintFace(Canvas& canvas) {
    const Shape face = blob({{317, 14},
                             {428, 52},
                             {452, 150},
                             {416, 246},
                             {317, 292},
                             {218, 246},
                             {182, 150},
                             {206, 52}});
    paintShadow(canvas, face, 8);
    // Holds the blush, the eye shadows and the thin cracks inside the face's outline until the
    // function returns.
    const auto onFace = canvas.scope().clip(face);
    canvas.paint(Brush::radial(kFace - Vec{18, 10}, 175,
                               {{0, kPorcelain}, {0.6, kPorcelain.lit(0.9)}, {1, rgb(0x7A5C50)}}));
    for (const Vec cheek : {Vec{228, 196}, Vec{406, 194}}) {
        canvas.fill(circle(cheek, 46), radial(cheek, 46, rgb(0xD8585C, 0.5), rgb(0xD8585C, 0)));
    }
    for (const Eye& eye : kEyes) {
        canvas.fillSoft(ellipse(centreOf(eye) - Vec{0, 3}, 39, 28), rgb(0x6A4048, 0.45), 9);
    }
    canvas.stroke(
        polyline({{446, 128}, {424, 152}, {428, 170}, {402, 190}, {398, 216}, {380, 232}}),
        kLashes.faded(0.6), 1.1);
    // Starts at (428, 170), a corner of the line above, so it reads as a branch of the same crack.
    canvas.stroke(polyline({{428, 170}, {440, 192}, {434, 206}}), kLashes.faded(0.5), 0.8);
}

void paintMouth(Canvas& canvas) {
    const auto placed = canvas.scope().move({kFace.x, 248});
    canvas.fillSoft(ellipse({0, 17}, 18, 4), kLashes.faded(0.3), 4);
    for (const double x : {-6, 6}) canvas.fillSoft(ellipse({x, -25}, 3, 2), kLashes.faded(0.7), 2);
    canvas.fill(blob({{-27, 0}, {-9, -10}, {0, -7}, {9, -10}, {27, 0}, {10, 12}, {-10, 12}}),
                radial({-4, 6}, 26, rgb(0xD04450), rgb(0x70101C)));
    canvas.stroke(curve({{-28, -1}, {-10, 1}, {0, 2}, {10, 1}, {28, -1}}), kLashes, 1.6);
}

// The outline of an open eye: the upper edge follows the given control point and the lower edge is
// fixed. A curve rises only halfway to its control point, so -42 puts the top of the eye at y -20.
Shape lids(double upperBulge) {
    return Shape().moveTo({-32, 2}).curveTo({0, upperBulge}, {32, 2}).curveTo({0, 36}, {-32, 2});
}

/// Along the edge of the upper lid, which bulges up while the eye is open.
void paintLashes(Canvas& canvas, double bulge) {
    canvas.stroke(Shape().moveTo({-32, 2}).curveTo({0, bulge}, {32, 2}), kLashes, 2.6);
    for (int lash = -4; lash <= 4; ++lash) {
        const double along = lash / 5.0;
        // The point on the lid's curve at this x: (1 - along * along) / 2 is the control point's
        // weight there. In the middle it is 0.5, giving y -20 for an open lid and 18 for a bulge
        // of 34. Change the curve and this formula together.
        const Vec root{32 * along, mix(2, bulge, (1 - along * along) / 2)};
        // A downward bulge means a closed lid, so its lashes point down.
        canvas.line(root, root + Vec{6 * along, bulge > 0 ? 8.0 : -7.0}, kLashes, 1.3);
    }
}

constexpr double kOpenLid = -42;

void paintOpenEye(Canvas& canvas, Vec centre) {
    const auto placed = canvas.scope().move(centre);
    {
        // The clip trims the eyeball and the iris to the lids; it ends before the lashes, which
        // stick out beyond them.
        const auto betweenLids = canvas.scope().clip(lids(kOpenLid));
        canvas.paint(radial({0, 4}, 36, kWhite, rgb(0x9A8C8C)));
        canvas.fill(circle({}, 17), radial({2, 6}, 20, rgb(0x70D0E0), rgb(0x102C50)));
        canvas.fill(circle({}, 7), kSoot);
        canvas.fill(circle({-6, -6}, 3.2), kWhite);
    }
    canvas.stroke(lids(kOpenLid), kLashes, 1);
    paintLashes(canvas, kOpenLid);
}

/// Cut from the face as it is before the eyes go in, so that it hides an open eye without a seam.
Canvas closedEye(const Canvas& eyeless, const Eye& eye) {
    Canvas canvas = eyeless.part(eye.position, kEyeSize);
    {
        const auto placed = canvas.scope().move(canvas.box().centre());
        // The skin fills the same outline as the open eye, and the lashes at 34 follow its lower
        // edge, so the lid looks drawn all the way down.
        canvas.fill(lids(kOpenLid), radial({-5, -2}, 38, kPorcelain.lit(0.94), rgb(0x9C7468)));
        paintLashes(canvas, 34);
    }
    return canvas;
}

void paintButton(Canvas& canvas, Vec centre, int number, Tint tint) {
    paintBall(canvas, centre, 9, tint);
    paintRing(canvas, centre, 10, 2, kBrass);
    paintLabel(canvas, std::to_string(number), centre, 12, kSoot);
}

Canvas eyelessDoll() {
    Canvas canvas(kRoomViewSize);
    paintAlcove(canvas);
    paintDress(canvas);
    paintRinglets(canvas);
    paintFace(canvas);
    paintMouth(canvas);
    // The fringe goes over the face and is already there when the closed eyes are cut, so their
    // pictures include any hair that crosses them.
    paintFringe(canvas);
    paintPlate(canvas, {131, 232, 45, 140}, kIron.lit(0.8));
    // Lights the figure before the eyes are cut out, so the skin around a closed eye matches the
    // background. The open eyes and the buttons come later and keep their full colours.
    lightFrom(canvas, {300, 170}, 400);
    paintExitSign(canvas, takingClicks(kLeaveStrip).inset(4));
    paintHint(canvas, "세 눈을", {66, 290});
    paintHint(canvas, "모두 감긴다", {66, 314});
    return canvas;
}

}  // namespace

ScenePictures doll() {
    ScenePictures pictures;
    Canvas canvas = eyelessDoll();
    for (const Eye& eye : kEyes) {
        // Must come before paintOpenEye, or the open eye would be in the cut piece. The three eye
        // rectangles do not overlap, so eyes opened in earlier rounds do not show up in later
        // ones.
        pictures.stills.addImage(eye.closedPicture, opaqueImage(closedEye(canvas, eye)));
        paintOpenEye(canvas, centreOf(eye));
    }
    for (int number = 1; const auto& [litPicture, area] : kButtons) {
        const Vec centre = takingClicks(area).centre();
        Canvas lit(kButtonSize);
        // Subtracting the area's corner turns the room position into one within the small picture,
        // so the lit button covers the dull one when it is placed at that corner.
        paintButton(lit, centre - vecOf(area.topLeft()), number, rgb(0xFFD860));
        pictures.stills.addImage(litPicture, keyedImage(lit));
        // The number moves on only here, after both versions of the button have used it.
        paintButton(canvas, centre, number++, rgb(0x80786C));
    }
    pictures.stills.addImage("Doll(back)", opaqueImage(canvas));
    return pictures;
}

}  // namespace tolven::scenes
