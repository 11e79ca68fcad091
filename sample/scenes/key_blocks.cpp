/*
 * Paints a puzzle in which four coloured blocks go from a tray into the wells around a round lock.
 * The backdrop and the block pictures read the same tables, so a block drawn for a well lands
 * exactly on the one painted there. The backdrop is built from back to front: door, lock, tray,
 * light, then signs. A block gets one picture for its tray slot and one for each well, named after
 * the key with the well's number added.
 */
#include <string>

#include "paint/palette.h"
#include "scenes/props.h"
#include "scenes/scene_pictures.h"

namespace tolven::scenes {
namespace {

struct KeyBlock {
    const char* name;
    Hue hue;
    Bounds slot;
};

constexpr KeyBlock kKeys[] = {
    {"RedKey", Hue::Red, {520, 8, 612, 100}},
    {"BlueKey", Hue::Blue, {520, 100, 612, 192}},
    {"YellowKey", Hue::Yellow, {520, 192, 612, 284}},
    {"GreenKey", Hue::Green, {520, 284, 612, 376}},
};

struct Target {
    int number;
    Vec socket;      ///< Well inside the target's area, and square with the other three.
    Point position;  ///< Where the game puts the picture of a key that lies here.
};

constexpr Vec kHub{306, 191};
// The wells run clockwise from the bottom, 92 pixels from the hub. Socket 1 is (306, 191) + (0,
// 92) = (306, 283) and its picture goes at (125, 180), so the block has to sit at (181, 103)
// inside that picture.
constexpr Target kTargets[] = {
    {1, kHub + Vec{0, 92}, {125, 180}},
    {2, kHub - Vec{92, 0}, {122, 16}},
    {3, kHub - Vec{0, 92}, {133, 13}},
    {4, kHub + Vec{92, 0}, {299, 18}},
};
constexpr Bounds kExitArea{0, 282, 111, 383};

constexpr Box blockAround(Vec centre) {
    return squareAround(centre, 31);
}

void paintDoor(Canvas& canvas) {
    for (const double x : {-70, 120, 310, 500}) {
        for (const double y : {-60, 68, 196, 324}) {
            paintPlate(canvas, {x, y, 190, 128}, rgb(0x585450));
        }
    }
    canvas.mottle(0.3, {12, 110});
}

// The bolts start beyond the left edge and end at x = 196. The lock's disc reaches left to 306 -
// 146 = 160, so it has to be painted after them to hide those ends.
void paintBolts(Canvas& canvas) {
    for (const double y : {-84, 60}) {
        const Box bolt{-4, kHub.y + y, 200, 24};
        paintShadow(canvas, rectangle(bolt), 7);
        canvas.fill(rectangle(bolt), lying(bolt, kIron.lit(1.3)));
        paintPlate(canvas, {52, bolt.y - 12, 38, 48}, kIron);
    }
}

void paintSockets(Canvas& canvas) {
    for (const Target& target : kTargets) {
        canvas.line(kHub, target.socket, kBrass.lit(0.7), 7);
        const Box socket = blockAround(target.socket);
        paintShadow(canvas, rectangle(socket.inset(-5)), 3);
        canvas.fill(rounded(socket.inset(-6), 4), sheen(socket, kBrass));
        paintRecess(canvas, socket, kIron.lit(0.4));
    }
}

void paintLock(Canvas& canvas) {
    constexpr double kRadius = 146;
    paintBolts(canvas);
    paintShadow(canvas, circle(kHub, kRadius + 5), 10);
    canvas.fill(circle(kHub, kRadius),
                radial(kHub - Vec{50, 60}, 240, kIron.lit(1.3), kIron.lit(0.5)));
    for (const double groove : {52, 92, 128}) paintRing(canvas, kHub, groove, 1, kIron.lit(1.6));
    paintRing(canvas, kHub, kRadius, 11, kBrass.lit(0.85));
    // 24 rivets at steps of 15 degrees close the circle.
    for (int rivet = 0; rivet < 24; ++rivet) {
        paintBall(canvas, kHub + polar(kRadius, rivet * 15), 3, kIron);
    }
    paintSockets(canvas);
    // Follows the sockets because their brass arms start at the hub's centre, and the ball hides
    // where they meet.
    paintBall(canvas, kHub, 26, kBrass.lit(0.85));
    paintRing(canvas, kHub, 27, 4, kIron.lit(1.4));
}

void paintTray(Canvas& canvas) {
    constexpr Box kTray{516, 4, 100, 376};
    paintShadow(canvas, rectangle(kTray), 9);
    paintTimber(canvas, kTray, kOak.lit(1.15));
    for (const KeyBlock& key : kKeys) paintRecess(canvas, boxOf(key.slot).inset(7), kOak.lit(0.45));
}

Canvas background() {
    Canvas canvas(kRoomViewSize);
    paintDoor(canvas);
    paintLock(canvas);
    paintTray(canvas);
    lightFrom(canvas, {310, 170}, 440);
    for (const Target& target : kTargets) {
        // 0.47 of 92 puts the number about 43 pixels out, between the hub's ring and the frame of
        // the well.
        paintNumber(canvas, mix(kHub, target.socket, 0.47), target.number);
    }
    const Box exit = boxOf(kExitArea).inset(14);
    paintExitSign(canvas, {exit.x, exit.centre().y - 14, exit.width, 38});
    paintHint(canvas, "네 조각을 제자리에 끼운다", {kHub.x, 18});
    return canvas;
}

/// A block seen face on, in a picture that is clear above it and to its left.
IndexedImage keyAt(Vec centre, Tint stone) {
    const Box block = blockAround(centre);
    const Box face = block.inset(4);
    // The canvas ends just past the block's right and lower edges. The extra pixel makes up for
    // the cast, which drops fractions.
    Canvas canvas({static_cast<int>(block.right()) + 1, static_cast<int>(block.bottom()) + 1});
    canvas.fill(rounded(block, 3), stone.lit(0.45));
    // Lightens the upper left half of the block. The face then covers all but a rim of 4 pixels,
    // which stays light above and dark below.
    canvas.fill(polygon({block.at(0, 1), block.at(0, 0), block.at(1, 0)}),
                mix(stone, kWhite, 0.35));
    canvas.fill(rectangle(face), topToBottom(face, stone, stone.lit(0.7)));
    canvas.stroke(rounded(face.inset(5), 3), mix(kBrass, kIvory, 0.4), 2);
    const Vec keyhole = centre - Vec{0, 6};
    canvas.fill(circle(keyhole, 6.5), kSoot);
    canvas.fill(polygon({keyhole - Vec{0, 4}, keyhole + Vec{6, 19}, keyhole + Vec{-6, 19}}), kSoot);
    return keyedImage(canvas);
}

}  // namespace

ScenePictures keyBlocks() {
    ScenePictures pictures;
    pictures.stills.addImage("Key(back)", opaqueImage(background()));
    for (const auto& [name, hue, slot] : kKeys) {
        const Tint stone = tintOf(hue);
        pictures.stills.addImage(name, keyAt(boxOf(slot).centre() - vecOf(slot.topLeft()), stone));
        for (const auto& [number, socket, position] : kTargets) {
            pictures.stills.addImage(name + std::to_string(number),
                                     keyAt(socket - vecOf(position), stone));
        }
    }
    return pictures;
}

}  // namespace tolven::scenes
