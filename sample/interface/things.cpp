/*
 * Paints the carried things as vector shapes around the origin, leaving place and size to the
 * transform already on the canvas. Each is built from back to front, later parts hiding the joints
 * of earlier ones. Outlined shapes and metal barrels are shared by nearly all of them. The bundle
 * reuses the candle, and the holy cross reuses the cross and the ruby, so a change to one of these
 * parts shows in both places.
 */
#include "interface/things.h"

#include "interface/style.h"

namespace tolven::interface {
namespace {

constexpr Tint kSilver = rgb(0xB4BCC8);
constexpr Tint kRuby = rgb(0xD81830);

// The outline goes first, so that the fill covers its inner half and 1 of the 2 remains outside.
// In the other order it would eat into the shape.
void paintOutlined(Canvas& canvas, const Shape& shape, const Brush& brush) {
    canvas.stroke(shape, kSoot.faded(0.85), 2);
    canvas.fill(shape, brush);
}

/// A piece of something round, seen from the side.
void paintBarrel(Canvas& canvas, Box box, double radius, Tint tint) {
    // The shine runs from left to right. On a box 20 wide it is brightest 4.4 from the left edge.
    paintOutlined(canvas, rounded(box, radius), metal(box.at(0, 0), box.at(1, 0), tint));
}

void paintSparkle(Canvas& canvas, Vec centre, double radius) {
    Shape star;
    // Even corners lie at the full radius and odd ones at a sixth of it, which gives four thin
    // points, along the axes.
    for (int i = 0; i < 8; ++i) star.lineTo(centre + polar(i % 2 ? radius / 6 : radius, i * 45));
    canvas.fill(star, kWhite);
}

}  // namespace

void paintKey(Canvas& canvas) {
    // The bit starts at x = 0, and the shaft painted next covers its left end, so the two seem to
    // be one piece.
    paintOutlined(
        canvas,
        polygon(
            {{0, -43}, {21, -43}, {21, -36}, {13, -36}, {13, -31}, {21, -31}, {21, -23}, {0, -23}}),
        metal({0, -46}, {16, -16}, kBrass));
    paintBarrel(canvas, {-4.5, -49, 9, 68}, 4, kBrass);
    paintBarrel(canvas, {-8, 4, 16, 5}, 2, kBrass);
    constexpr Vec kLoops[] = {{-11, 27}, {11, 27}, {0, 38}};
    // All the dark rings come before any brass, or one loop's outline would cut across its
    // neighbour. The brass gradient spans all three, so they shine as one handle.
    for (const Vec loop : kLoops) canvas.stroke(circle(loop, 8.5), kSoot, 7.5);
    for (const Vec loop : kLoops) {
        canvas.stroke(circle(loop, 8.5), metal({-20, 14}, {22, 46}, kBrass), 5.5);
    }
    // This collar hides the place where the shaft ends and the upper loops begin.
    paintBarrel(canvas, {-7, 12, 14, 8}, 3, kBrass);
}

void paintFlashlight(Canvas& canvas) {
    paintBarrel(canvas, {-10, -18, 20, 62}, 2, rgb(0xA02C24));
    for (int rib = 0; rib < 5; ++rib) {
        // Ribs lie at y = 14, 19, 24, 29 and 34. Writing 14.0 makes the sum a double, as braces
        // don't accept a computed int for a double.
        canvas.fill(rectangle({-10, 14.0 + rib * 5, 20, 1.6}), kSoot.faded(0.5));
    }
    paintBarrel(canvas, {-11, 40, 22, 8}, 3, kSilver);
    paintBarrel(canvas, {-4, -7, 8, 14}, 2, kSilver);
    // The cone covers the top of the body, and the ring after it covers the top of the cone.
    paintOutlined(canvas, polygon({{-19, -33}, {19, -33}, {11, -15}, {-11, -15}}),
                  metal({-19, 0}, {19, 0}, kSilver));
    paintBarrel(canvas, {-20, -43, 40, 11}, 2, kSilver);
    paintOutlined(canvas, ellipse({0, -43}, 19, 5), radial({0, -43}, 19, kWhite, rgb(0xE8D070)));
}

void paintGumPacket(Canvas& canvas) {
    // The stick reaches down to -12 while the wrapper starts at -24, so its lower end is hidden
    // and it seems to slide out.
    paintBarrel(canvas, {-13, -46, 26, 34}, 1, kSilver);
    canvas.stroke(
        polyline({{-12, -34}, {-8, -38}, {-4, -34}, {0, -38}, {4, -34}, {8, -38}, {12, -34}}),
        kSilver.lit(0.5));
    const Box wrapper{-17, -24, 34, 68};
    paintOutlined(canvas, rounded(wrapper, 2), leftToRight(wrapper, rgb(0x50C888), rgb(0x1C8050)));
    for (const double y : {-20, 36}) canvas.fill(rectangle({-17, y, 34, 4}), kIvory);
    canvas.fill(ellipse({0, 10}, 14, 19), kIvory);
    canvas.text("껌", {0, 18}, {21, Typeface::SansBold, Align::Centre}, rgb(0x14603C));
}

void paintChewedGum(Canvas& canvas) {
    constexpr Tint kPink = rgb(0xF0A0B4);
    const Shape foil = polygon(
        {{-42, -14}, {-10, -30}, {30, -34}, {36, -2}, {43, 22}, {4, 30}, {-30, 38}, {-33, 10}});
    paintOutlined(canvas, foil, metal({-40, -30}, {40, 36}, kSilver.lit(0.8)));
    const Shape wad = blob({{-26, 2},
                            {-18, -15},
                            {-4, -16},
                            {10, -23},
                            {24, -9},
                            {22, 4},
                            {24, 16},
                            {2, 20},
                            {-16, 19}});
    paintOutlined(canvas, wad, radial({-6, -10}, 38, mix(kPink, kWhite, 0.5), kPink.lit(0.72)));
    // Darker ovals on the wad read as tooth marks, so they must follow its fill.
    for (const Vec tooth : {Vec{-13, 5}, Vec{-4, 8}, Vec{5, 7}, Vec{13, 2}}) {
        canvas.fill(ellipse(tooth, 3, 4), kPink.lit(0.7));
    }
    canvas.stroke(curve({{-16, -8}, {-10, -11}, {-3, -9}}), kWhite.faded(0.7), 2);
}

void paintBottle(Canvas& canvas, Hue hue) {
    const Tint tint = tintOf(hue);
    Shape glass;
    // The outline runs down the left side and up the right in mirrored curves, from a neck 10 wide
    // to a body 30 wide. The open top is closed in the call below and then hidden by the stopper.
    glass.moveTo({-5, -44}).lineTo({-5, -27}).curveTo({-5, -17}, {-15, -19}, {-15, -5});
    glass.lineTo({-15, 44}).curveTo({-15, 48}, {-11, 48}).lineTo({11, 48});
    glass.curveTo({15, 48}, {15, 44}).lineTo({15, -5}).curveTo({15, -19}, {5, -17}, {5, -27});
    paintOutlined(
        canvas, glass.lineTo({5, -44}).close(),
        Brush::linear({-15, 0}, {15, 0}, {{0, tint.lit(0.7)}, {0.35, tint}, {1, tint.lit(0.5)}}));
    paintBarrel(canvas, {-6, -49, 12, 13}, 2, kBrass);
    const Box label{-15, 10, 30, 20};
    // The gradient runs on past the right edge to 1.3 widths. Its darkest stop, at 0.85, falls
    // outside, so the paper never gets that dark.
    canvas.fill(rectangle(label), metal(label.at(0, 0), label.at(1.3, 0), kParchment));
    canvas.fill(diamond(label.centre(), 7, 7), tint.lit(0.8));
    canvas.stroke(curve({{-5, -15}, {-9, -8}, {-10, 5}}), kWhite.faded(0.6), 2.2);
}

void paintKeyBlock(Canvas& canvas, Hue hue) {
    const Tint tint = tintOf(hue);
    const Box face{-34, -22, 54, 56};
    // Offset from the front face to the back. It brings the right edge from 20 to 34 and the top
    // from -22 to -35, so the whole block is centred though its face is not.
    constexpr Vec kDepth{14, -13};
    paintOutlined(
        canvas,
        polygon({face.at(0, 0), face.at(0, 0) + kDepth, face.at(1, 0) + kDepth, face.at(1, 0)}),
        mix(tint, kWhite, 0.35));
    paintOutlined(
        canvas,
        polygon({face.at(1, 0), face.at(1, 0) + kDepth, face.at(1, 1) + kDepth, face.at(1, 1)}),
        tint.lit(0.5));
    paintOutlined(canvas, rectangle(face), topToBottom(face, tint, tint.lit(0.7)));
    canvas.stroke(rounded(face.inset(5), 3), mix(kBrass, kIvory, 0.4), 2);

    const Vec keyhole = face.centre() - Vec{0, 6};
    // Angles grow clockwise on the screen. The arc sweeps 310 degrees and ends at lower right,
    // leaving a gap below from which the two lines spread into the foot of the keyhole.
    canvas.fill(Shape()
                    .arc(keyhole, 8, 115, 425)
                    .lineTo(keyhole + Vec{7, 21})
                    .lineTo(keyhole + Vec{-7, 21}),
                kSoot);
}

void paintCandle(Canvas& canvas, Hue hue) {
    const Tint wax = tintOf(hue);
    const Box stick{-8, -26, 16, 74};
    paintOutlined(canvas, rounded(stick, 3),
                  Brush::linear(stick.at(0, 0), stick.at(1, 0),
                                {{0, wax.lit(0.85)}, {0.3, wax}, {1, wax.lit(0.68)}}));
    canvas.fill(ellipse({0, -25}, 7.5, 2.6), mix(wax, kWhite, 0.5));
    canvas.line({-4, -23}, {-4, -11}, mix(wax, kWhite, 0.4), 3);
    canvas.stroke(curve({{0, -25}, {0, -30}, {2, -34}}), rgb(0x8A7A66), 2);
}

// Starts at -28, over the wick, and ends at -52. With the candle's foot at 48 this uses the full
// height of 100.
void paintFlame(Canvas& canvas) {
    Shape flame;
    flame.moveTo({0, -28}).curveTo({-11, -32}, {-2, -43}, {1, -52});
    flame.curveTo({3, -43}, {11, -32}, {0, -28});
    canvas.fill(flame, radial({0, -34}, 12, kIvory, rgb(0xF08018)));
}

void paintCandleBundle(Canvas& canvas) {
    // With steps of 12, five candles run from -24 to 24 and the fan is even. Another number of
    // hues needs another start.
    double degrees = -24;
    for (const Hue hue : kBundledCandles) {
        // Made anew for each candle, so the transforms don't add up. The first is moved 20.4 left
        // and turned 13.2 degrees.
        const auto fanned =
            canvas.scope().move({degrees * 0.85, -6}).turn(degrees * 0.55).scale(0.8, 1);
        paintCandle(canvas, hue);
        degrees += 12;
    }
    const Shape twine = curve({{-23, 14}, {0, 18}, {23, 14}});
    canvas.stroke(twine, kSoot, 7);
    canvas.stroke(twine, rgb(0xB08850), 5);
    canvas.stroke(curve({{-8, 33}, {-4, 22}, {0, 17}, {5, 22}, {10, 31}}), rgb(0x8A6434), 3);
}

void paintCross(Canvas& canvas) {
    struct Arm {
        double degrees;
        double length;
    };
    // Every arm is drawn along its own x axis and then turned, its shine turning with it. 90
    // degrees points down, so the long arm ends at y = 48.
    for (const auto [degrees, length] : {Arm{0, 33}, Arm{90, 62}, Arm{180, 33}, Arm{270, 33}}) {
        const auto along = canvas.scope().move(kSocket).turn(degrees);
        paintOutlined(canvas,
                      polygon({{0, -6},
                               {length - 14, -6},
                               {length - 5, -11},
                               {length, 0},
                               {length - 5, 11},
                               {length - 14, 6},
                               {0, 6}}),
                      metal({0, -11}, {0, 11}, kSilver));
        canvas.line({14, 0}, {length - 8, 0}, kSilver.lit(0.55), 1.4);
    }
    // The boss, of radius 13, covers the inner ends of the arms; their grooves start at 14, just
    // clear of it.
    paintOutlined(canvas, circle(kSocket, 13),
                  metal(kSocket - Vec{12, 12}, kSocket + Vec{12, 12}, kBrass));
    canvas.fill(circle(kSocket, 9), radial(kSocket + Vec{3, 4}, 10, rgb(0x3C3838), kSoot));
}

void paintRuby(Canvas& canvas) {
    constexpr int kFacets = 8;
    // Facet i is centred at 45 * (i + 1) degrees, so the bottom one, i = 1, is darkest and the top
    // one, i = 5, brightest. Turning the corners would mean reordering these.
    constexpr double kFacetLight[kFacets] = {0.5, 0.4, 0.62, 0.85, 1.1, 1.3, 1.0, 0.7};
    // For the last facet i + 1 is 8, or 382.5 degrees, which is the first corner again, so the
    // ring closes without a remainder.
    const auto corner = [](double radius, int i) { return polar(radius, 22.5 + i * 45); };
    Shape table;
    for (int i = 0; i < kFacets; ++i) {
        const Tint facet = kRuby.lit(kFacetLight[i]);
        canvas.fill(polygon({corner(19, i), corner(34, i), corner(34, i + 1), corner(19, i + 1)}),
                    facet);
        canvas.fill(
            polygon({corner(19, i), mix(corner(34, i), corner(34, i + 1), 0.5), corner(19, i + 1)}),
            mix(facet, rgb(0xFF8090), 0.25));
        table.lineTo(corner(19, i));
    }
    canvas.fill(table.close(), linear({-14, -14}, {14, 14}, rgb(0xFF6070), kRuby.lit(0.7)));
    canvas.stroke(table, rgb(0xFFB0B8, 0.6));
    paintSparkle(canvas, {-14, -15}, 14);
}

void paintHolyCross(Canvas& canvas) {
    for (int ray = 0; ray < 16; ++ray) {
        const double degrees = ray * 22.5;
        canvas.fill(
            polygon({kSocket + polar(8, degrees - 25), kSocket + polar(ray % 2 ? 27 : 38, degrees),
                     kSocket + polar(8, degrees + 25)}),
            radial(kSocket, 38, kIvory, kCandlelight));
    }
    paintCross(canvas);
    canvas.glow(kSocket, 34, rgb(0xFF9060, 0.45));
    // At this scale the ruby's 34 becomes about 10.9, enough to fill the hollow of 9 and leave
    // some of the brass boss of 13 showing.
    const auto set = canvas.scope().move(kSocket).scale(kRubyInSocket);
    paintRuby(canvas);
}

}  // namespace tolven::interface
