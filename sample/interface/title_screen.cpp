/*
 * Paints the title picture in one pass from the far distance to the front: sky, clouds, firs,
 * house, grounds, tree and fence. Each step covers part of the one before, so their order is the
 * depth of the scene. Moon, clouds and house are first painted on canvases of their own, which
 * keeps blur and mottling off what lies behind. Coordinates are fixed for a picture 640 by 480,
 * and several depend on one another, such as the lit windows on the wings.
 */
#include "interface/screens.h"
#include "interface/style.h"
#include "paint/motifs.h"

namespace tolven::interface {
namespace {

// Walls and roofs are brighter on their left, the side where the moon stands. Moving it across
// means turning those gradients too.
constexpr Vec kMoon{148, 104};
constexpr Tint kMoonlight = rgb(0xB4C8E8);
constexpr Tint kNight = rgb(0x06080E);
// Walls run 10 below this line, and the lawn painted later covers their feet.
constexpr double kGroundLine = 348;

/// One part of the house: a wall with rows of windows under a steep roof.
struct Wing {
    double left;
    double width;
    // The y of the wall's top, so a larger number is lower. The roof rises from here by
    // roofHeight.
    double eaves;
    double roofHeight;
    double ridgeShare;  ///< How much of the width the ridge takes; 0 makes a gable.
    int windowColumns;
    // Factor on the brightness of stone and slates, which sets overlapping wings apart.
    double light;
};

// Painted in this order, so the later wings stand in front: the two gabled towers that rise over
// the middle must follow the broad one.
constexpr Wing kWings[] = {
    {62, 130, 246, 40, 0.72, 4, 0.8}, {290, 132, 252, 38, 0.72, 4, 0.7},
    {178, 128, 204, 48, 0.6, 3, 1.0}, {140, 50, 160, 84, 0, 1, 1.2},
    {378, 58, 232, 54, 0, 1, 0.95},   {212, 60, 196, 52, 0, 1, 1.25},
};
// Painted before the wings, so roofs hide their feet. The first ends at 216, ten below its roof's
// ridge at 206.
constexpr Box kChimneys[] = {{88, 186, 11, 30}, {283, 140, 11, 40}, {340, 194, 12, 30}};
/// Somebody is still at home.
constexpr Vec kLitWindows[] = {{165, 174}, {242, 210}, {339.5, 308}};

void paintSky(Canvas& canvas) {
    canvas.paint(Brush::linear({0, 0}, {0, 360},
                               {{0, rgb(0x080C1C)}, {0.6, rgb(0x16223C)}, {1, rgb(0x34445C)}}));
    Noise noise(3);
    for (int star = 0; star < 110; ++star) {
        const Vec place = noise.within({0, 0, 640, 250});
        const double size = noise.between(0.3, 0.9);
        // One number gives both radius and opacity, so small stars are faint too.
        canvas.fill(circle(place, size), kMoonlight.faded(size));
    }
    canvas.glow(kMoon, 260, kMoonlight.faded(0.5));

    Canvas moon({120, 120});
    moon.fill(circle({60, 60}, 56), radial({48, 46}, 80, rgb(0xEEEEDC), rgb(0xB8C4CC)));
    moon.mottle(0.2, {22, 20}, 5);
    canvas.draw(moon, kMoon - Vec{60, 60});
}

void paintClouds(Canvas& canvas) {
    Canvas clouds(canvas.size());
    Noise noise(11);
    for (int bank = 0; bank < 9; ++bank) {
        const Vec centre{noise.between(0, 640), 40.0 + bank * 28};
        for (int wisp = 0; wisp < 7; ++wisp) {
            const Vec place = centre + noise.within({-90, -9, 180, 18});
            const double length = noise.between(35, 85);
            // The pale ellipse lies 3 higher than the dark one that follows, so only its upper
            // edge stays clear, like moonlight on the cloud.
            clouds.fill(ellipse(place - Vec{0, 3}, length, 5), kMoonlight.faded(0.13));
            clouds.fill(ellipse(place, length, 6), rgb(0x121A2E, 0.5));
        }
    }
    clouds.blur(5);
    canvas.draw(clouds);
}

void paintForest(Canvas& canvas) {
    Noise noise(21);
    for (int fir = 0; fir < 130; ++fir) {
        const Vec top = noise.within({-10, 280, 660, 44});
        // Tiers start 9 apart but are 20 high, so they overlap without gaps. The half width grows
        // from 5 to 19.4.
        for (int tier = 0; tier < 7; ++tier) {
            const Vec tip = top + Vec{0, tier * 9.0};
            const double spread = 5 + tier * 2.4;
            canvas.fill(polygon({tip, tip + Vec{spread, 20}, tip + Vec{-spread, 20}}),
                        rgb(0x141E30));
        }
    }
}

// `top` is the middle of the arch's highest edge. Bars come after the glass, or it would cover
// them.
void paintWindow(Canvas& canvas, Vec top, const Brush& glass) {
    const Shape opening = archedOpening(top, 13, 25);
    canvas.stroke(opening, kMoonlight.faded(0.16), 3);
    canvas.fill(opening, glass);
    canvas.line(top, top + Vec{0, 25}, kNight, 1.2);
    canvas.line(top + Vec{-6, 11}, top + Vec{6, 11}, kNight, 1.2);
    canvas.line(top + Vec{-8, 27}, top + Vec{8, 27}, kMoonlight.faded(0.22), 1.5);
}

void paintRoof(Canvas& canvas, const Wing& wing) {
    const Box roof{wing.left - 6, wing.eaves - wing.roofHeight, wing.width + 12, wing.roofHeight};
    // A share of 0.72 puts the ridge's ends at 0.14 and 0.86 of the roof. With 0 both fall on the
    // middle and the shape becomes a triangle.
    const Vec ridgeLeft = roof.at(0.5 - wing.ridgeShare / 2, 0);
    const Vec ridgeRight = roof.at(0.5 + wing.ridgeShare / 2, 0);
    const Shape slates = polygon({roof.at(0, 1), ridgeLeft, ridgeRight, roof.at(1, 1)});
    canvas.fill(slates, leftToRight(roof, rgb(0x182034).lit(wing.light), kNight));
    canvas.stroke(polyline({roof.at(0, 1), ridgeLeft, ridgeRight}), kMoonlight.faded(0.3));
    for (const Vec end : {ridgeLeft, ridgeRight}) canvas.line(end, end - Vec{0, 13}, kNight, 1.6);
    canvas.line(roof.at(0, 1), roof.at(1, 1), rgb(0x2C364A), 2);

    // Rows of slates are painted across the full box, and the clip trims them to the slopes.
    const auto onRoof = canvas.scope().clip(slates);
    for (int course = 5; course < roof.height; course += 5) {
        canvas.fill(rectangle({roof.x, roof.y + course, roof.width, 1}), kBlack.faded(0.3));
    }
}

void paintWing(Canvas& canvas, const Wing& wing) {
    constexpr int kStorey = 42;
    const Box wall{wing.left, wing.eaves, wing.width, kGroundLine + 10 - wing.eaves};
    const Tint stone = rgb(0x222838).lit(wing.light);
    // The soft shadow falls right and down onto the wings already painted.
    canvas.fillSoft(rectangle(wall.moved({6, 6})), kBlack.faded(0.5), 5);
    canvas.fill(rectangle(wall), leftToRight(wall, stone, stone.lit(0.55)));
    canvas.fill(rectangle({wall.x, wall.y, wall.width, 12}),
                linear(wall.at(0, 0), wall.at(0, 0) + Vec{0, 12}, kBlack.faded(0.7), kClear));
    canvas.line(wall.at(0, 0), wall.at(0, 1), kMoonlight.faded(0.18));
    // Leaves out a row whose top would be within 30 of the ground. Eaves at 246 give rows at 260
    // and 302, since 344 is past the limit of 318.
    for (int down = 14; wall.y + down < kGroundLine - 30; down += kStorey) {
        canvas.fill(rectangle({wall.x, wall.y + down + 33, wall.width, 2}), kBlack.faded(0.35));
        for (int column = 0; column < wing.windowColumns; ++column) {
            const Vec top = wall.at((column + 0.5) / wing.windowColumns, 0) + Vec{0, 1.0 * down};
            paintWindow(canvas, top, linear(top, top + Vec{6, 22}, rgb(0x2A3A56), kNight));
        }
    }
    // Comes last so that the roof's edge, 6 wider on both sides, lies over the wall.
    paintRoof(canvas, wing);
}

void paintPorch(Canvas& canvas) {
    constexpr Vec kTop{242, 306};
    canvas.fill(rectangle({218, 292, 48, 60}), rgb(0x1E2230));
    canvas.fill(polygon({{208, 300}, {242, 280}, {276, 300}}), rgb(0x30384C));
    canvas.fill(polygon({{220, 297}, {242, 285}, {264, 297}}), rgb(0x141824));
    for (const double x : {214, 265}) canvas.fill(rectangle({x, 300, 5, 50}), rgb(0x3A4052));
    canvas.fill(archedOpening(kTop, 26, 44), rgb(0x1A100C));
    // A thin bright line down the middle of the dark door, with a glow around it, looks like light
    // through the gap.
    canvas.line(kTop + Vec{0, 3}, kTop + Vec{0, 43}, kCandlelight, 1.4);
    canvas.glow(kTop + Vec{0, 30}, 42, kCandlelight.faded(0.3));
}

void paintMansion(Canvas& canvas) {
    Canvas house(canvas.size());
    for (const Box& chimney : kChimneys) {
        house.fill(rectangle(chimney), rgb(0x0E121E));
        house.fill(rectangle({chimney.x - 2, chimney.y, chimney.width + 4, 4}), rgb(0x182032));
    }
    for (const Wing& wing : kWings) paintWing(house, wing);
    // Mottles the house alone. Lit windows and porch are painted afterwards on the main canvas,
    // which keeps their light even; each lit window covers the dark one in its place.
    house.mottle(0.3, {7, 4}, 2);
    canvas.draw(house);
    for (const Vec top : kLitWindows) {
        paintWindow(canvas, top, linear(top, top + Vec{0, 25}, rgb(0xD8842C), rgb(0xFFD880)));
        canvas.glow(top + Vec{0, 13}, 36, kCandlelight.faded(0.35));
    }
    paintPorch(canvas);
}

void paintGrounds(Canvas& canvas) {
    const Box lawn{0, kGroundLine, 640, 132};
    canvas.fill(curve({{0, 362}, {120, 350}, {300, 349}, {480, 356}, {640, 372}})
                    .lineTo(lawn.at(1, 1))
                    .lineTo(lawn.at(0, 1)),
                topToBottom(lawn, rgb(0x121A22), kNight));
    // The path starts as wide as the door, from 229 to 255, and widens towards the viewer. Its
    // colour fades out completely by y = 430.
    canvas.fillSoft(Shape()
                        .moveTo({229, 350})
                        .curveTo({215, 380}, {300, 390}, {300, 440})
                        .lineTo({440, 440})
                        .curveTo({400, 385}, {255, 375}, {255, 350}),
                    linear({0, 350}, {0, 430}, rgb(0x5A5448), rgb(0x202838, 0)), 2);
    Noise noise(8);
    for (int drift = 0; drift < 12; ++drift) {
        canvas.fillSoft(ellipse(noise.within({0, 338, 640, 40}), 110, 8), kMoonlight.faded(0.08),
                        14);
    }
}

void paintRailings(Canvas& canvas, int from, int to) {
    // The last bar may fall short of `to`: from 0 to 236 it stands at 231. The gateposts cover
    // such ends.
    for (int x = from; x <= to; x += 11) {
        canvas.fill(rectangle({x - 1.0, 362, 2, 50}), kNight);
        canvas.fill(arrowhead({1.0 * x, 361}, 3.4, -90), kNight);
    }
    for (const double y : {370, 398}) {
        canvas.fill(rectangle({1.0 * from, y, 1.0 * to - from, 2}), kNight);
    }
}

void paintFence(Canvas& canvas) {
    paintRailings(canvas, 0, 236);
    // The stretch from 236 to 404 stays open as the gateway, with a post on either side.
    paintRailings(canvas, 404, 640);
    for (const double x : {236, 404}) {
        canvas.fill(rectangle({x - 9, 366, 18, 50}), kNight);
        canvas.fill(rectangle({x - 12, 362, 24, 5}), kNight);
        canvas.fill(circle({x, 355}, 7), radial({x - 4, 350}, 9, rgb(0x38445C), kNight));
    }
    const Box foot{0, 392, 640, 88};
    // Darkness reaches full strength a quarter of the way down, at y = 414, so the feet of
    // railings and posts sink into it.
    canvas.fill(rectangle(foot),
                linear(foot.at(0, 0), foot.at(0, 0.25), kNight.faded(0), kNight.faded(0.96)));
}

}  // namespace

Canvas titleScreen() {
    Canvas canvas(kScreenSize);
    paintSky(canvas);
    paintClouds(canvas);
    paintForest(canvas);
    paintMansion(canvas);
    paintGrounds(canvas);
    Noise tree(4);
    paintTree(canvas, tree, {{578, 410}, -95, 68, 7}, kNight);
    paintFence(canvas);
    // Has to be last, as it darkens the finished picture as a whole.
    canvas.vignette(0.4);
    return canvas;
}

}  // namespace tolven::interface
