/*
 * Paints the hero's portrait from one set of expression values, layer over layer, keeping nothing
 * between calls. The backdrop and shoulders stay still; the head and all that belongs to it then
 * share a canvas turned about the neck. The order of the calls is the order of depth, so what is
 * painted later covers what came before. Features also slide by their own depth when the head
 * turns, which makes flat shapes look solid.
 */
#include "interface/face.h"

#include <algorithm>

#include "interface/style.h"

// The head is drawn around the point between the eyes.

namespace tolven::interface {
namespace {

constexpr Tint kHair = rgb(0x201818);
constexpr Tint kLips = rgb(0x9A5044);

Tint skinOf(const Expression& face) {
    return mix(rgb(0xF0C49C), rgb(0xC8D0D4), face.pallor * 0.5);
}

/// How far a feature moves with the head: the more, the further it stands out from it.
Vec shift(const Expression& face, double depth) {
    // At depth 1 a full turn moves a feature 5.5 across and a full nod 3.5 down. The nose uses
    // 1.25 and so travels 6.875, while the hair behind the head subtracts its shift and goes the
    // other way.
    return Vec{face.turn * 5.5, face.nod * 3.5} * depth;
}

void paintShoulders(Canvas& canvas, const Expression& face) {
    const Tint skin = skinOf(face);
    canvas.fill(blob({{-42, 48}, {-32, 33}, {-10, 26}, {10, 26}, {32, 33}, {42, 48}}),
                linear({-35, 0}, {35, 0}, rgb(0x506078), rgb(0x1C2434)));
    canvas.fill(polygon({{-11, 25}, {11, 25}, {7, 44}, {-7, 44}}), rgb(0xB8B4AC));
    canvas.fill(polygon({{-8, 12}, {8, 12}, {8, 28}, {0, 36}, {-8, 28}}),
                linear({0, 22}, {0, 36}, skin.lit(0.55), skin.lit(0.85)));
    // Light comes from the left: side -1 is lit by 0.96 and side 1 by 0.72. The ears follow the
    // same rule.
    for (const double side : {-1, 1}) {
        canvas.fill(polygon({{side * 8.5, 24}, {side * 14, 28}, {side * 9, 39}, {0, 35}}),
                    kIvory.lit(0.84 - side * 0.12));
        canvas.stroke(polyline({{side * 15, 28}, {side * 20, 35}, {side * 14, 42}}),
                      kSoot.faded(0.6));
    }
}

void paintHead(Canvas& canvas, const Expression& face) {
    const Tint skin = skinOf(face);
    canvas.fill(ellipse(Vec{0, -9} - shift(face, 0.2), 21.5, 21), kHair);
    for (const double side : {-1, 1}) {
        canvas.fill(ellipse(Vec{side * 18, 4} - shift(face, 0.35), 3, 5.5),
                    skin.lit(0.74 - side * 0.12));
    }
    const Vec chin = Vec{face.jaw * 1.5, 25 + face.gape * 2.5} + shift(face, 0.6);
    // Only the cheek on the side the jaw is pushed to bulges: at jaw 1 the right one goes from
    // 14.5 to 16 and the left one stays at -14.5.
    const Shape outline = blob({{0, -22},
                                {15, -16},
                                {17.5, 0},
                                Vec{14.5 + std::max(0.0, face.jaw) * 1.5, 14} + shift(face, 0.2),
                                chin + Vec{5.5, -1.5},
                                chin + Vec{-5.5, -1.5},
                                Vec{-14.5 + std::min(0.0, face.jaw) * 1.5, 14} + shift(face, 0.2),
                                {-17.5, 0},
                                {-15, -16}});
    // Stroked before the fill, which covers the inner half of the line and leaves a thin edge.
    canvas.stroke(outline, kInk.faded(0.6), 1.2);
    canvas.fill(
        outline,
        Brush::radial(Vec{-6, 1} + shift(face, 1), 30,
                      {{0, skin}, {0.5, skin.lit(0.93)}, {1, mix(skin, kLips, 0.4).lit(0.6)}}));
}

/// The right eye as we see it; the caller mirrors it for the left.
void paintEye(Canvas& canvas, const Expression& face, double side) {
    const double open = 1 - face.lids;
    const Vec inner{-4.4, 0.6};
    const Vec outer{4.6, -0.2};
    // Both lids share their ends and differ in the height of the control point: -5.2 and 4.4 when
    // open, 2.4 for both when shut, so a shut eye has almost no area and the lid line is what
    // remains.
    const Shape lid = Shape().moveTo(inner).curveTo({0, 2.4 - 7.6 * open}, outer);
    {
        const auto eyeball = canvas.scope().clip(Shape(lid).curveTo({0.5, 2.4 + 2 * open}, inner));
        // The caller mirrors the canvas for the left eye, so the sideways gaze is multiplied by
        // side to cancel that: a gaze of 1 gives -2 here and +2 on the screen. The glint below
        // needs the same.
        const Vec iris{face.gazeAcross * side * 2, face.gazeDown * 1.3 - 0.3};
        canvas.paint(rgb(0xF4F0E8));
        canvas.fill(circle(iris, 2.5 - 0.5 * face.pallor),
                    radial(iris, 2.5, kBlack, rgb(0x4A2C18)));
        canvas.fill(circle(iris + Vec{-0.8 * side, -0.8}, 0.65), kWhite);
    }
    canvas.stroke(lid, kHair, 1.3);

    const double height = -6 - face.brows * 2.2;
    canvas.stroke(Shape()
                      .moveTo({-4.4, height + 0.4 + face.frown * 2.2})
                      .curveTo({1, height - 1.6}, {5.6, height + 0.6 - face.frown * 0.9}),
                  kHair, 1.7);
}

void paintNose(Canvas& canvas, const Expression& face) {
    const auto placed = canvas.scope().move(shift(face, 1.25));
    const Tint shade = mix(skinOf(face), kLips, 0.6).lit(0.8);
    canvas.fill(polygon({{1, 1}, {3.4, 9.5}, {0.8, 10}}), shade.faded(0.5));
    canvas.stroke(curve({{-2.4, 10}, {0, 11}, {2.6, 10}}), shade, 1.1);
}

void paintMouth(Canvas& canvas, const Expression& face) {
    const auto placed = canvas.scope().move(Vec{face.jaw * 1.6, 16.4} + shift(face, 0.95));
    const Vec right{5 + face.smile * 1.4 - face.gape * 1.2, -face.smile * 1.6 + face.gape};
    const Vec left{-right.x, right.y};
    const double bend = face.smile * 2;
    // With no gape both curves are the same and the mouth is a line; at gape 1 the control points
    // part to -4 and 10 around the smile's bend.
    const Shape mouth = Shape()
                            .moveTo(left)
                            .curveTo({0, bend - face.gape * 4}, right)
                            .curveTo({0, bend + face.gape * 10}, left);
    canvas.fill(ellipse({0, 2 + face.gape * 4.5}, 3, 1), kLips.faded(0.4));
    canvas.stroke(mouth, kLips.lit(0.8), 1.2);
    canvas.fill(mouth, rgb(0x401414));
    const auto inside = canvas.scope().clip(mouth);
    canvas.fill(rectangle({-5, -4, 10, 4.6}), kIvory);
}

void paintFringe(Canvas& canvas, const Expression& face) {
    const auto placed = canvas.scope().move(shift(face, 0.35));
    Shape hair;
    hair.moveTo({-18, 3}).curveTo({-27, -16}, {-17, -32}, {0, -31});
    hair.curveTo({18, -33}, {27, -15}, {18, 3}).curveTo({17, -6}, {14, -12});
    hair.lineTo({12.5, -8.5})
        .curveTo({8, -12}, {7, -16})
        .lineTo({4, -9})
        .curveTo({-1, -12}, {-2, -16});
    hair.lineTo({-3, -11}).curveTo({-7, -14}, {-8, -19}).curveTo({-16, -12}, {-18, 3});
    canvas.fill(hair, radial({-9, -24}, 24, rgb(0x54402F), kHair));
    for (const Vec end : {Vec{-18, -14}, Vec{2, -17}, Vec{10, -18}, Vec{17, -17}}) {
        canvas.stroke(Shape().moveTo({-7, -26}).curveTo({end.x * 0.8, -27}, end),
                      rgb(0x8A6C50, 0.35), 0.9);
    }
}

void paintSweat(Canvas& canvas, const Expression& face) {
    // The drop slides down by 6 and grows more solid as pallor rises; at 0 it is fully
    // transparent.
    const Vec top{14, -6 + 6 * face.pallor};
    canvas.fill(Shape().moveTo(top).curveTo(top + Vec{-5, 7}, top + Vec{5, 7}, top),
                rgb(0xE0F4FF, face.pallor));
}

void paintBubble(Canvas& canvas, double size) {
    const double radius = size * 9;
    constexpr Vec kCentre{0, 17.5};
    if (radius <= 0) return;
    canvas.fill(circle(kCentre, radius), radial(kCentre - Vec{radius, radius} * 0.4, radius * 1.4,
                                                rgb(0xFFE0E8), rgb(0xE0709C)));
}

void paintHero(Canvas& canvas, const Expression& face) {
    constexpr Vec kNeck{0, 22};
    const auto centred = canvas.scope().move({39, 36});
    paintShoulders(canvas, face);

    // Read from the last step back: the neck goes to the origin, the head turns about it, by 9
    // degrees at tilt 1, and then returns with a small shift.
    const auto posed =
        canvas.scope().move(kNeck + shift(face, 0.3)).turn(face.tilt * 9).move(kNeck * -1);
    paintHead(canvas, face);
    for (const double side : {-1, 1}) {
        // The eye on the side the head turns to gets narrower and closer to the middle: at turn 1
        // the right one is scaled by 0.78 and sits at 6.24 instead of 8, before the shift.
        const double narrowing = 1 - std::max(0.0, face.turn * side) * 0.22;
        const auto eye = canvas.scope()
                             .move(shift(face, 1) + Vec{side * 8 * narrowing, 1})
                             .scale(side * narrowing, 1);
        paintEye(canvas, face, side);
    }
    paintNose(canvas, face);
    paintMouth(canvas, face);
    paintFringe(canvas, face);
    paintSweat(canvas, face);
    paintBubble(canvas, face.bubble);
}

}  // namespace

Canvas heroFace(const Expression& expression) {
    Canvas canvas({78, 77});
    canvas.paint(radial({24, 30}, 62, rgb(0x6A5034), rgb(0x181210)));
    paintHero(canvas, expression);
    return canvas;
}

}  // namespace tolven::interface
