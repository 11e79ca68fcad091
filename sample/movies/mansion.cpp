/*
 * Paints the house and its grounds as one large picture, from the back to the front: sky, house,
 * hill, fence and trees. A single daylight value, 0 for night and 1 for dawn, blends the colours
 * and moves the light in the sky. Fixed noise seeds keep the clouds the same at either hour. The
 * house and the hill are first painted on canvases of their own, so that their mottling does not
 * touch what lies behind them.
 */
#include "movies/subjects.h"
#include "paint/motifs.h"

namespace tolven::movies {
namespace {

/// Larger than a frame, so that the camera can move in.
constexpr Size kPictureSize{720, 360};
// Where the house meets the earth. The walls of every wing end here, as in 176 + 104, so a wing's
// top and height must change together.
constexpr double kGround = 280;

struct Wing {
    Box walls;
    double roofHeight;
    double ridgeShare;  ///< Of the walls' width; 0 makes a spire.
    int columns;
    int storeys;
};

/// From the back to the front.
constexpr Wing kWings[] = {
    {{222, 176, 276, 104}, 40, 0.84, 10, 2},
    {{182, 160, 62, 120}, 52, 0, 2, 2},
    {{476, 128, 50, 152}, 74, 0, 1, 3},
    {{318, 134, 84, 146}, 56, 0.1, 3, 3},
};

void paintSky(Canvas& canvas, double daylight) {
    const auto byHour = [&](std::uint32_t night, std::uint32_t dawn) {
        return mix(rgb(night), rgb(dawn), daylight);
    };
    // The gradient ends at the ground line, which puts its last and brightest colour on the
    // horizon.
    canvas.paint(Brush::linear({}, {0, kGround},
                               {{0, byHour(0x0A1024, 0x4468A8)},
                                {0.6, byHour(0x22304E, 0xE0A098)},
                                {1, byHour(0x3C4C68, 0xFFD890)}}));
    // The moon stands high on the left and the sun low on the right, 30 pixels above the ground
    // line.
    const Vec orb = mix(Vec{250, 84}, Vec{590, 250}, daylight);
    canvas.glow(orb, 220, byHour(0x485878, 0x803820));
    canvas.fill(circle(orb, 28), byHour(0xDCE4EC, 0xFFF8D8));
    Noise noise(6);
    for (int cloud = 0; cloud < 22; ++cloud) {
        const Vec centre = noise.within({0, 10, 720, 190});
        const double length = noise.between(50, 130);
        canvas.fillSoft(ellipse(centre, length, length / 14), byHour(0x0C1020, 0xFFD8C0).faded(0.4),
                        9);
    }
}

void paintWindow(Canvas& canvas, Vec centre, Tint pane, Tint frame) {
    // The opening spans from 13 above the centre to 12 below it and 6 to either side, and the bars
    // end on those edges.
    const Shape opening = archedOpening(centre - Vec{0, 13}, 12, 25);
    canvas.fill(opening, pane);
    canvas.stroke(opening, frame.lit(1.4), 1.5);
    canvas.line(centre - Vec{0, 13}, centre + Vec{0, 12}, frame, 1.2);
    canvas.line(centre - Vec{6, 2}, centre + Vec{6, -2}, frame, 1.2);
}

void paintWing(Canvas& canvas, const Wing& wing, Tint stone, Tint pane) {
    const Box& walls = wing.walls;
    const Vec rise{0, -wing.roofHeight};
    // A ridge share of 0.84 runs from 0.08 to 0.92 of the width. With 0 both ends meet in the
    // middle, the roof becomes a triangle and its two finials coincide.
    const Vec ridgeStart = walls.at((1 - wing.ridgeShare) / 2, 0) + rise;
    const Vec ridgeEnd = walls.at((1 + wing.ridgeShare) / 2, 0) + rise;
    // A soft shadow under the walls lifts this wing off the ones already painted behind it.
    canvas.fillSoft(rectangle(walls.inset(-3)), kBlack.faded(0.3), 4);
    canvas.fill(rectangle(walls), leftToRight(walls, stone, stone.lit(0.62)));
    canvas.fill(
        polygon({walls.at(0, 0) - Vec{6, 0}, ridgeStart, ridgeEnd, walls.at(1, 0) + Vec{6, 0}}),
        leftToRight(walls, stone.lit(0.62), stone.lit(0.28)));
    for (const Vec finial : {ridgeStart, ridgeEnd}) {
        canvas.line(finial, finial - Vec{0, 12}, stone.lit(0.3), 1.5);
    }
    for (int storey = 0; storey < wing.storeys; ++storey) {
        const double top = 1.0 * storey / wing.storeys;
        canvas.line(walls.at(0, top), walls.at(1, top), stone.lit(1.25), 2);
        for (int column = 0; column < wing.columns; ++column) {
            // Windows sit in the middle of equal cells: three columns put them at 1/6, 1/2 and 5/6
            // of the width.
            paintWindow(canvas, walls.at((column + 0.5) / wing.columns, top + 0.5 / wing.storeys),
                        pane, stone);
        }
    }
}

void paintDoor(Canvas& house, Vec door, Tint stone) {
    const Vec top = door - Vec{0, 22};
    // The height is measured down to the ground line, so the doorway reaches the earth wherever
    // its top is.
    const Shape doorway = archedOpening(top, 28, kGround - top.y);
    house.stroke(doorway, stone.lit(1.35), 7);
    house.fill(doorway, rgb(0x3A2014));
    house.line(door - Vec{0, 21}, {door.x, kGround}, kBlack, 1);
}

void paintHouse(Canvas& canvas, double daylight) {
    constexpr Tint kLamp = rgb(0xFFC060);
    const Tint stone = mix(rgb(0x343C50), rgb(0x8C6C68), daylight);
    Canvas house(kPictureSize);
    // The chimneys come first, so that the roof painted over them hides their feet. Their tops
    // stand 20 pixels above the ridge of the rear wing.
    for (const double x : {270, 436}) house.fill(rectangle({x, 116, 13, 40}), stone.lit(0.5));
    for (const Wing& wing : kWings) {
        paintWing(house, wing, stone, mix(rgb(0x080A14), rgb(0xF0C890), daylight));
    }
    // The films aim their camera at the same point, so the painted door and the centre of the zoom
    // agree.
    const Vec door = canvas.box().at(kMansionDoor.x, kMansionDoor.y);
    paintDoor(house, door, stone);
    house.mottle(0.3, {9, 16});
    canvas.draw(house);

    // The middle of the top storey in the tower with one column and three storeys, exactly where
    // paintWing has put a window. It is painted again with a lamp behind it.
    const Vec attic = kWings[2].walls.at(0.5, 1.0 / 6);
    paintWindow(canvas, attic, kLamp, stone);
    for (const Vec light : {attic, door - Vec{0, 28}}) {
        // The glow vanishes at full daylight.
        canvas.glow(light, 34, kLamp.faded(0.5 * (1 - daylight)));
    }
}

void paintHill(Canvas& canvas, Tint earth, double daylight) {
    const Box below{0, kGround, 720, 80};
    Canvas grounds(kPictureSize);
    // The hill starts 2 pixels above the ground line and so covers the lower edge of the walls.
    grounds.fill(Shape()
                     .moveTo({0, 306})
                     .curveTo({100, kGround - 2}, {180, kGround - 2})
                     .lineTo({540, kGround - 2})
                     .curveTo({620, kGround - 2}, {720, 300})
                     .lineTo({720, 360})
                     .lineTo({0, 360}),
                 topToBottom(below, earth.lit(1.3), earth.lit(0.5)));
    // The path is 28 pixels wide at the house, like the doorway, and widens to 160 at the lower
    // edge.
    grounds.fill(polygon({{346, kGround}, {374, kGround}, {440, 360}, {280, 360}}),
                 topToBottom(below, mix(rgb(0x484440), rgb(0xB09070), daylight), earth.lit(1.6)));
    grounds.mottle(0.35, {22, 4});
    canvas.draw(grounds);
}

void paintFence(Canvas& canvas, Tint black) {
    for (int rail = 0; rail < 26; ++rail) {
        // Mirrors each rail about the middle. The left ones stop at 250 and the right ones at 470,
        // leaving room for the gateposts and the path between them.
        for (const double x : {10.0 * rail, 720 - 10.0 * rail}) {
            canvas.line({x, 360}, {x, 318}, black, 2);
        }
    }
    canvas.line({0, 326}, {260, 326}, black, 2);
    canvas.line({460, 326}, {720, 326}, black, 2);
    for (const double x : {264, 456}) {
        canvas.fill(rectangle({x - 9, 304, 18, 56}), black);
        canvas.fill(circle({x, 297}, 8), black);
    }
}

void paintGrounds(Canvas& canvas, double daylight) {
    const Tint earth = mix(rgb(0x10161E), rgb(0x3C4028), daylight);
    paintHill(canvas, earth, daylight);

    // Taken from the earth's colour, so the silhouettes also change with the hour.
    const Tint black = earth.lit(0.3);
    paintFence(canvas, black);
    Noise noise(12);
    paintTree(canvas, noise, {{66, 330}, -86, 74, 7}, black);
    paintTree(canvas, noise, {{672, 320}, -96, 60, 6}, black);
}

}  // namespace

Canvas mansion(double daylight) {
    Canvas canvas(kPictureSize);
    paintSky(canvas, daylight);
    paintHouse(canvas, daylight);
    paintGrounds(canvas, daylight);
    // Comes last, so that it darkens the edges of everything painted before.
    canvas.vignette(0.4);
    return canvas;
}

}  // namespace tolven::movies
