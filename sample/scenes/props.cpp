/*
 * Builds the brushes and painted parts from which the scenes are put together. Larger surfaces are
 * painted on a canvas of their own and then drawn into place, which cuts off what overhangs;
 * smaller parts go straight onto the target. Shadows have to be painted before the things that
 * cast them. Raised parts have a bright upper left edge and a dark lower right one, and a recess
 * swaps the two.
 */
#include "scenes/props.h"

#include <cmath>
#include <cstdint>

namespace tolven::scenes {
namespace {

// Rounds up so that the face still covers a box with a fractional side: 65.5 becomes 66.
Size sizeOf(Box box) {
    return {static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height))};
}

/// Every board and plate gets stains of its own.
std::uint32_t seedOf(Box box) {
    // The corner alone decides, so a surface keeps its stains from run to run: a plate at (120,
    // 68) gets 3720 + 66436 = 70156.
    return std::lround(std::abs(box.x * 31 + box.y * 977));
}

void paintBevel(Canvas& canvas, Box box, double width, Tint upperLeft, Tint lowerRight) {
    // Half a stroke inwards, so that the whole width stays inside the box.
    const Box edge = box.inset(width / 2);
    canvas.stroke(polyline({edge.at(0, 1), edge.at(0, 0), edge.at(1, 0)}), upperLeft, width);
    canvas.stroke(polyline({edge.at(0, 1), edge.at(1, 1), edge.at(1, 0)}), lowerRight, width);
}

Brush roundFrom(Vec from, Vec to, Tint tint) {
    return Brush::linear(
        from, to,
        {{0, tint.lit(0.5)}, {0.28, mix(tint, kWhite, 0.22)}, {0.5, tint}, {1, tint.lit(0.3)}});
}

}  // namespace

Brush sheen(Box box, Tint metal) {
    return Brush::linear(box.at(0.2, 0), box.at(0.8, 1),
                         {{0, mix(metal, kWhite, 0.45)},
                          {0.35, metal},
                          {0.65, metal.lit(0.55)},
                          {1, metal.lit(0.85)}});
}

// The gradient runs level from the left side to the right, so the box's height has no effect and
// callers may pass 1.
Brush upright(Box box, Tint tint) {
    return roundFrom(box.at(0, 0), box.at(1, 0), tint);
}

Brush lying(Box box, Tint tint) {
    return roundFrom(box.at(0, 0), box.at(0, 1), tint);
}

void paintBricks(Canvas& canvas, Box wall, Vec brick, Tint tint) {
    Canvas face(sizeOf(wall), tint.lit(0.35));
    Noise noise(seedOf(wall));
    for (int row = 0; row * brick.y < wall.height; ++row) {
        // Columns count half bricks. With bricks 92 wide, row 0 starts them at 0, 92 and 184, row
        // 1 at -46, 46 and 138. Both brick sides must be above zero, or the loops never end.
        for (int column = -(row % 2); column * brick.x / 2 < wall.width; column += 2) {
            const Box box = Box{column * brick.x / 2, row * brick.y, brick.x, brick.y}.inset(1.3);
            face.fill(rounded(box, 3), tint.lit(noise.between(0.7, 1.1)));
            paintBevel(face, box, 1.5, kWhite.faded(0.08), kBlack.faded(0.25));
        }
    }
    face.mottle(0.45, {70, 50});
    face.mottle(0.3, {7, 5});
    canvas.draw(face, wall.at(0, 0));
}

void paintTimber(Canvas& canvas, Box box, Tint tint) {
    Canvas face(sizeOf(box), tint);
    face.mottle(0.5, box.width > box.height ? Vec{90, 3} : Vec{3, 90}, seedOf(box));
    paintBevel(face, face.box(), 1.5, kWhite.faded(0.16), kBlack.faded(0.5));
    canvas.draw(face, box.at(0, 0));
}

void paintPlate(Canvas& canvas, Box box, Tint metal) {
    Canvas face(sizeOf(box));
    face.paint(linear({}, face.box().at(0.6, 1), metal.lit(1.12), metal.lit(0.72)));
    face.mottle(0.25, {26, 44}, seedOf(box));
    paintBevel(face, face.box(), 2, kWhite.faded(0.3), kBlack.faded(0.55));
    paintShadow(canvas, rectangle(box), 5);
    canvas.draw(face, box.at(0, 0));
    for (const Vec corner : box.inset(7).corners()) paintBall(canvas, corner, 2.6, metal);
}

void paintRecess(Canvas& canvas, Box box, Tint floor) {
    canvas.fill(rectangle(box), linear(box.at(0.4, 0), box.at(0.6, 1), floor.lit(0.35), floor));
    // The rim lies outside the box, 2 pixels on every side, so callers have to leave room for it.
    paintBevel(canvas, box.inset(-2), 2, kBlack.faded(0.6), kWhite.faded(0.22));
}

void paintBall(Canvas& canvas, Vec centre, double radius, Tint tint) {
    const Vec highlight = centre - Vec{0.35, 0.4} * radius;
    // The highlight sits about 0.53 radii off centre. The far rim is then 1.53 radii away from it,
    // just past the darkest stop at 1.5.
    canvas.fill(circle(centre, radius),
                Brush::radial(highlight, radius * 1.5,
                              {{0, mix(tint, kWhite, 0.65)}, {0.3, tint}, {1, tint.lit(0.25)}}));
}

void paintRing(Canvas& canvas, Vec centre, double radius, double width, Tint metal) {
    // 2 wider than the metal, which leaves a dark line of 1 pixel along both edges.
    canvas.stroke(circle(centre, radius), kBlack.faded(0.55), width + 2);
    canvas.stroke(circle(centre, radius), sheen(squareAround(centre, radius), metal), width);
}

void paintShadow(Canvas& canvas, const Shape& shape, int height) {
    // A height of 5 moves the shadow by (3, 4.5) and softens it by 6. The scope needs a name,
    // because the move lasts as long as that object.
    const auto cast = canvas.scope().move(Vec{0.6, 0.9} * height);
    canvas.fillSoft(shape, kBlack.faded(0.65), height + 1);
}

void lightFrom(Canvas& canvas, Vec centre, double reach) {
    {
        // Ends with the inner braces, so that glow and grain are not multiplied as well.
        const auto shading = canvas.scope().blend(Blend::Multiply);
        canvas.paint(Brush::radial(
            centre, reach, {{0, rgb(0xFFF6E4)}, {0.45, rgb(0xDCC8B0)}, {1, rgb(0x3C4058)}}));
    }
    canvas.glow(centre, reach * 0.7, rgb(0xFFB860, 0.1));
    canvas.grain(0.05);
}

void paintLabel(Canvas& canvas, std::string_view text, Vec centre, double size, Tint tint) {
    canvas.text(text, centre + Vec{0, size * 0.36}, {size, Typeface::SansBold, Align::Centre},
                tint);
}

void paintKey(Canvas& canvas, Box box, std::string_view label, double size, Tint tint) {
    canvas.fill(rounded(box.inset(-1.5).moved({0.5, 1}), 5), kSoot);
    canvas.fill(rounded(box, 4), topToBottom(box, mix(tint, kWhite, 0.5), tint.lit(0.45)));
    canvas.fill(rounded(box.inset(2), 3), topToBottom(box, tint.lit(0.85), tint));
    paintLabel(canvas, label, box.centre(), size, kSoot);
}

void paintNumber(Canvas& canvas, Vec centre, int number) {
    canvas.fill(circle(centre, 9), kIvory);
    paintRing(canvas, centre, 9.5, 1.5, kBrass);
    paintLabel(canvas, std::to_string(number), centre, 14, kSoot);
}

void paintExitSign(Canvas& canvas, Box box) {
    paintShadow(canvas, rectangle(box), 3);
    paintTimber(canvas, box, kOak.lit(0.45));
    canvas.stroke(rounded(box.inset(3), 2), sheen(box, kBrass), 1.2);
    // Above 100 wide both words share a line. From 60 to 100 they are stacked, and below 60 the
    // upper one also shrinks to 12.
    if (box.width > 100) return paintLabel(canvas, "나가기  Leave", box.centre(), 14, kIvory);
    const bool narrow = box.width < 60;
    paintLabel(canvas, "나가기", box.centre() - Vec{0, 6}, narrow ? 12 : 14, kIvory);
    paintLabel(canvas, "Leave", box.centre() + Vec{0, 8}, 10, kIvory);
}

void paintHint(Canvas& canvas, std::string_view text, Vec centre) {
    constexpr double kSize = 14;
    // Measured in the size and typeface that paintLabel draws with, plus 12 pixels at either end.
    const double width = canvas.textWidth(text, {kSize, Typeface::SansBold}) + 24;
    canvas.fillSoft(rounded({centre.x - width / 2, centre.y - 12, width, 24}, 12),
                    kBlack.faded(0.7), 4);
    paintLabel(canvas, text, centre, kSize, kIvory);
}

}  // namespace tolven::scenes
