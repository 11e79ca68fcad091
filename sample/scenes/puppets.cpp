/*
 * Paints two jointed puppets and a muzzle flash from rods, balls and blobs. Both puppets share the
 * coat, ruff, mask and limbs and add their own headgear and weapon. Parts are painted from back to
 * front, so the order of calls decides what covers what. The axe puppet's pose is worked out first
 * from `swing` and `turn`, and arms, handle and blade all follow from the two points for hands and
 * axe head.
 */
#include "scenes/puppets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/props.h"

namespace tolven::scenes {
namespace {

constexpr Tint kLimewood = rgb(0xC09462);
constexpr Tint kSteel = rgb(0xC4CCD4);
constexpr Tint kShadowLight = rgb(0xD070FF);

// Three strokes, narrower and brighter in turn, are moved towards the upper left to look round. At
// width 10 they are 10, 6.8 and 2.8 wide, moved by 0, 1 and 1.8 on both axes, so the upper two
// stay within the first.
void paintRod(Canvas& canvas, Vec from, Vec to, double width, Tint tint) {
    canvas.line(from, to, tint.lit(0.45), width);
    const Vec towardsLight = Vec{-0.1, -0.1} * width;
    canvas.line(from + towardsLight, to + towardsLight, tint.lit(0.8), width * 0.68);
    canvas.line(from + towardsLight * 1.8, to + towardsLight * 1.8, tint, width * 0.28);
}

void paintLimb(Canvas& canvas, Vec root, Vec joint, Vec end, Tint cloth) {
    paintRod(canvas, root, joint, 17, cloth);
    paintRod(canvas, joint, end, 11, kLimewood);
    // The balls come last to cover the ends of both rods.
    paintBall(canvas, joint, 7.5, kLimewood);
    paintBall(canvas, end, 8.5, kLimewood);
}

void paintMask(Canvas& canvas, double turn) {
    const Shape mask =
        blob({{0, -56}, {19, -46}, {21, -24}, {12, -5}, {0, 1}, {-12, -5}, {-21, -24}, {-19, -46}});
    canvas.fill(mask, radial({-6 + 8 * turn, -36}, 38, kIvory, rgb(0x86746A)));
    // The clip is set before the move, so the outline stays put while the features slide up to 9
    // pixels sideways inside it. That makes the head seem to turn.
    const auto turned = canvas.scope().clip(mask).move({9 * turn, 0});
    for (const double side : {-1, 1}) {
        canvas.fill(blob({{3 * side, -29}, {9 * side, -36}, {17 * side, -37}, {14 * side, -28}}),
                    kSoot);
        canvas.fill(circle({10 * side, -32}, 2), kShadowLight);
        canvas.line({10 * side, -27}, {11 * side, -19}, rgb(0x981820), 1.6);
        canvas.line({7 * side, -11}, {6 * side, 1}, kSoot.faded(0.7), 1);
    }
    canvas.stroke(polyline({{1, -28}, {2.5 + 3 * turn, -19}, {-1, -18}}), kSoot.faded(0.4), 1);
    canvas.fill(Shape().moveTo({-13, -16}).curveTo({0, -9}, {13, -16}).curveTo({0, 1}, {-13, -16}),
                rgb(0x48080C));
    canvas.stroke(polyline({{5, -56}, {2, -48}, {6, -44}, {4, -38}}), kSoot.faded(0.6), 0.8);
}

/// A long coat with a ragged hem.
void paintCoat(Canvas& canvas, double length, Tint cloth) {
    Shape coat =
        Shape().moveTo({-34, 70}).lineTo({-42, 14}).curveTo({0, -14}, {42, 14}).lineTo({34, 70});
    // The hem runs from right to left, from x = 50 to -50, because the outline stopped at the
    // right of the waist. Odd points are 13 higher: a length of 150 gives 150, 137, 150 and so on.
    for (int rag = 0; rag <= 10; ++rag) coat.lineTo({50 - 10.0 * rag, length - (rag % 2) * 13});
    const auto inCoat = canvas.scope().clip(coat);
    canvas.paint(upright({-50, 0, 100, 1}, cloth));
    for (const double x : {-26, -13, 12, 24}) {
        canvas.fillSoft(polygon({{x * 0.8, 24}, {x * 1.5 + 4, length}, {x * 1.5 - 4, length}}),
                        kBlack.faded(0.45), 2);
    }
    canvas.line({0, 0}, {0, length}, kSoot.faded(0.7), 1.5);
    for (const double y : {22, 40, 58}) paintBall(canvas, {4, y}, 2.6, kBrass);
    canvas.stroke(Shape().moveTo({-38, 72}).curveTo({0, 82}, {38, 72}), kSoot, 8);
    canvas.stroke(rectangle({-5, 73, 10, 8}), kBrass, 1.6);
}

void paintRuff(Canvas& canvas) {
    // Pleats start 2 pixels apart and fan out to 6. The middle one hangs down to 10, the outer
    // ones to 2.
    for (int pleat = -4; pleat <= 4; ++pleat) {
        paintRod(canvas, {pleat * 2.0, -3}, {pleat * 6.0, 10 - std::abs(pleat) * 2.0}, 7,
                 kIvory.lit(0.85));
    }
}

/// With the eye of the axe at the origin and the edge to the left.
void paintBlade(Canvas& canvas) {
    const Shape blade = Shape()
                            .moveTo({7, -7})
                            .lineTo({-6, -7})
                            .curveTo({-18, -7}, {-27, -17})
                            .curveTo({-38, 2}, {-27, 21})
                            .curveTo({-18, 8}, {-6, 7})
                            .lineTo({7, 7})
                            .close();
    // The sudden drop from 0.2 to 0.26, near x = -23, marks off the bright ground edge from the
    // darker cheek.
    canvas.fill(blade,
                Brush::linear(
                    {-33, 0}, {7, 0},
                    {{0, kWhite}, {0.2, kSteel}, {0.26, kSteel.lit(0.6)}, {1, kSteel.lit(0.35)}}));
    canvas.stroke(blade, kSoot, 0.7);
}

}  // namespace

void paintAxePuppet(Canvas& canvas, double swing, double turn) {
    constexpr Tint kCloth = rgb(0x7C1C24);
    constexpr double kTopOfSwing = 0.6;
    // The first 0.6 of the swing raises the axe, the rest brings it down. At 0.3, raised is 0.5
    // and fallen 0; at 0.8, raised is 1 and fallen 0.5 to the power 1.5, about 0.35. The max
    // matters because pow of a negative base with a fractional exponent is not a number. Nothing
    // caps `fallen`, so `swing` must not exceed 1.
    const double raised = std::min(1.0, swing / kTopOfSwing);
    const double fallen = std::pow(std::max(0.0, swing - kTopOfSwing) / (1 - kTopOfSwing), 1.5);
    const Vec hands = mix(mix(Vec{34, -8}, Vec{16, -60}, raised), Vec{14 * turn, 44}, fallen);
    const Vec head = mix(mix(Vec{56, -58}, Vec{22, -92}, raised), Vec{18 + 26 * turn, 80}, fallen);

    paintCoat(canvas, 150, kCloth);
    canvas.fill(blob({{0, -66}, {27, -46}, {28, -8}, {0, 6}, {-28, -8}, {-27, -46}}),
                upright({-30, 0, 60, 1}, kCloth.lit(0.6)));
    paintRuff(canvas);
    paintMask(canvas, turn);
    for (const double side : {-1, 1}) {
        const Vec shoulder{36 * side, 16};
        // Elbows sit 26 pixels outside the midpoint of shoulder and hands. The one on the left
        // also goes from 30 below it to 22 above as the axe rises, and ends 8 below.
        const Vec elbow = mix(shoulder, hands, 0.5) +
                          Vec{side * 26, side < 0 ? mix(30, -22, raised) + 30 * fallen : 4};
        paintLimb(canvas, shoulder, elbow, hands + Vec{side * 4, side * -3}, kCloth);
    }
    // Factors below 0 and above 1 extend the handle behind the hands and past the head. It
    // thickens as it nears the viewer.
    paintRod(canvas, mix(hands, head, -0.2), mix(hands, head, 1.15), mix(6, 11, fallen),
             kOak.lit(1.3));
    // The move comes first, so that the blade grows and turns about its eye, which stays on the
    // handle.
    const auto nearing =
        canvas.scope().move(head).scale(mix(1, 1.75, fallen)).turn(mix(14, -20, fallen));
    paintBlade(canvas);
}

void paintGunPuppet(Canvas& canvas) {
    constexpr Tint kCloth = rgb(0x44526A);
    // Strings and legs precede the coat, whose hem at 118 hides the tops of the legs but not the
    // knees at 124.
    for (const double side : {-1, 1}) {
        canvas.line({38 * side, 12}, {52 * side, -200}, kShadowLight.faded(0.35), 0.8);
        paintLimb(canvas, {16 * side, 80}, {24 * side, 124}, {26 * side, 154}, kCloth);
        canvas.fill(ellipse({30 * side, 160}, 15, 8),
                    upright({30 * side - 15, 0, 30, 1}, kOak.lit(0.5)));
    }
    paintCoat(canvas, 118, kCloth);
    paintRuff(canvas);
    paintMask(canvas, 0);
    constexpr Box kHat{-19, -84, 38, 36};
    // The hat's box grown by 14 spans -33 to 33, just the width of the brim, so the shading fits
    // it.
    canvas.fill(ellipse({0, -48}, 33, 6.5), upright(kHat.inset(-14), kCloth.lit(0.45)));
    canvas.fill(rounded(kHat, 4), upright(kHat, kCloth.lit(0.45)));
    canvas.fill(rectangle({kHat.x, -57, kHat.width, 6}), upright(kHat, rgb(0x981820)));
    for (const double side : {-1, 1}) {
        paintLimb(canvas, {36 * side, 16}, {46 * side, 54}, kMuzzle + Vec{6 * side, 20}, kCloth);
    }
    // The gun goes on after the arms, which end beside it, so it covers part of the hands. All of
    // it hangs on kMuzzle and moves with it.
    paintBall(canvas, kMuzzle + Vec{0, 8}, 12, kIron);
    canvas.line(kMuzzle, kMuzzle - Vec{0, 11}, kSteel, 2);
    canvas.fill(circle(kMuzzle, 6), kSoot);
    paintRing(canvas, kMuzzle, 6, 3, kSteel);
}

void paintMuzzleFlash(Canvas& canvas, Vec centre, double radius) {
    constexpr int kCorners = 16;
    std::vector<Vec> star;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Corners 0, 4, 8 and 12 are long rays, 2, 6, 10 and 14 middling ones, and odd corners the
        // notches between. With a radius of 100 the reach runs 100, 34, 68, 34.
        const double reach = corner % 2 ? 0.34 : corner % 4 ? 0.68 : 1;
        star.push_back(centre + polar(radius * reach, corner * 360.0 / kCorners));
    }
    canvas.fill(
        polygon(star),
        Brush::radial(centre, radius, {{0.15, kWhite}, {0.45, rgb(0xFFE070)}, {1, rgb(0xF06010)}}));
}

}  // namespace tolven::scenes
