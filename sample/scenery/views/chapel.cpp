/*
 * Furnishes and paints the chapel, a closet, and close views of the doll's chest and of the altar,
 * each in two states. The builders dollOnChest() and furnishedAltar() serve both the wide view and
 * the close ones, and hand back the Places from which later pieces are set: a drawer front, the
 * altar's top and its shrine. Chapel and closet are linked by addSecretDoor(), which paints one
 * picture on a separate stage and lays it over either view.
 */
#include "scenery/building.h"
#include "scenery/furniture.h"
#include "scenery/items.h"
#include "scenery/lamps.h"
#include "scenery/pictures.h"
#include "scenery/stage/painter.h"
#include "scenery/studio.h"
#include "scenery/views/views.h"

namespace tolven::scenery {

namespace {

constexpr DollLook kThreeEyedDoll{0xA82838, 0x2C1C14, true};
// In pixels: the picture's size, and so also its offset from the wall's foot and the area that can
// be reached.
constexpr Size kSecretDoorSize{60, 100};
constexpr Vec3 kChestSize{1.3, 0.85, 0.6};
constexpr double kAltarHeight = 1;
constexpr unsigned kChapelStone = 0x98928C;

/// The same picture serves from both sides, so it is painted on a stage of its own.
void addSecretDoor(Studio& studio, const Place& wall) {
    Stage stage;
    const Place sill(stage);
    sill.at(0, 0.7, 0.01).pierceable().sheet(2, 2, wood(kWalnut));
    doorFrame(sill, 0.62, 1.2, wood(kOak));
    recess(sill, {0.62, 1.2, 0.9}, floorboards(kOak));
    // A negative angle swings the leaf inwards, whereas the doors of tabernacle() come out towards
    // the viewer.
    panelledLeaf(sill.at(-0.3, 0, 0.05).turned(-62), 0.6, 1.2, wood(kWalnut));
    sill.light({.position = {0.2, 0.35, 0.6}, .light = kFirelight * 0.9F, .halo = 0.12F});
    sill.light({.position = {0.6, 1.8, -1.5}, .light = kLamplight * 2});
    const Canvas picture =
        paintStage(stage, Camera({0, 0.71, -4}, {0, 0.71, 0}, 12.4, kSecretDoorSize));

    const Vec foot = studio.pointOf(wall);
    // A foot at (100, 250) puts the corner at (100 - 30, 250 + 2 - 100) = (70, 152), so the
    // picture is centred on the foot and reaches 2 pixels below it.
    const Point corner{static_cast<int>(foot.x) - kSecretDoorSize.width / 2,
                       static_cast<int>(foot.y) + 2 - kSecretDoorSize.height};
    studio.picture("Hopensmall", picture, corner);
    studio.thing("Hopensmall", boundsAt(corner, kSecretDoorSize));
}

Chamber chapelChamber(const Place& origin) {
    Chamber room(origin, {7.6, 5, 6.4},
                 {flagstones(0x9C968C), masonry(0x84808C), floorboards(kWalnut)});
    origin.stage().ambient = spectrum(0x3C4060);
    room.panel(1.6, wood(kWalnut));
    return room;
}

/// Says where the middle of the top is.
Place altarTable(const Place& floor) {
    floor.block({1.9, kAltarHeight - 0.08, 0.8}, stone(kChapelStone));
    // The slab ends at 0.91 + 0.075 = 0.985, so the cloth, which ends exactly at kAltarHeight,
    // lies over it; being 1.8 wide, it leaves the slab's ends bare.
    floor.at(0, kAltarHeight - 0.09, 0).block({2.1, 0.075, 0.92}, stone(kChapelStone));
    floor.at(0, kAltarHeight - 0.16, 0)
        .block({1.8, 0.16, 0.96}, cloth(kIvory).tiled(4).rounded(0.015F));
    floor.at(0, 0.3, -0.48)
        .block({0.6, kAltarHeight - 0.31, 0.012}, cloth(0x682888).rounded(0.004F));
    crossShape(floor.at(0, 0.45, -0.485), 0.04, brass().shining(0.15F));
    return floor.at(0, kAltarHeight, 0);
}

Place holder(const Place& altarTop, int index) {
    // Index 0 stands at -0.6, 2 in the middle and 4 at 0.6, so a row of five is centred.
    return altarTop.at(0.3 * (index - 2), 0, -0.25);
}

/// Says where the middle of its floor is.
Place tabernacle(const Place& foot, double degreesOpen) {
    constexpr double kHalf = 0.22;
    constexpr double kHeight = 0.52;
    const Material gilt = brass().shaded(0.8F);
    foot.at(0, -0.04, 0).block({0.6, 0.04, 0.36}, gilt);
    foot.at(0, 0, 0.12).block({2 * kHalf, kHeight, 0.04}, cloth(0x481C60));
    foot.at(0, kHeight, 0).block({0.6, 0.04, 0.36}, gilt);
    foot.at(0, kHeight + 0.04, 0)
        .stretched(1, 1, 0.6)
        .lathe({{0.24, 0}, {0.18, 0.07}, {0.03, 0.12}, {0.002, 0.2}}, gilt);
    for (const double side : {-1, 1}) {
        // A width of -1 mirrors the half, so one piece of code builds both sides, and the same
        // angle opens both doors from their outer edges.
        const Place half = foot.stretched(side, 1, 1);
        half.at(-kHalf - 0.02, 0, 0).block({0.04, kHeight, 0.3}, gilt);
        const Place leaf = half.at(-kHalf, 0, -0.15).turned(degreesOpen);
        leaf.box({0, 0, -0.01}, {kHalf - 0.003, kHeight, 0.01}, wood(kMahogany));
        leaf.box({0.035, 0.05, -0.018}, {kHalf - 0.045, kHeight - 0.05, 0.018}, gilt);
        leaf.ball({kHalf - 0.022, kHeight / 2, -0.02}, 0.014, silver());
    }
    return foot;
}

// What altarLit() builds on: the top for its candles and the shrine for the cross.
struct Altar {
    Place top;
    Place shrine;
};

Altar furnishedAltar(const Place& wall, double degreesOpen) {
    const Place top = altarTable(wall.at(0, 0, -0.6));
    for (int i = 0; i < std::ssize(kCandleOrder); ++i) {
        // The sticks share one name, so paintBackground() joins them into a single thing.
        candlestick(holder(top, i).named("holders"));
    }
    top.at(0, 0, 0.3).block({0.7, 0.4, 0.36}, stone(kChapelStone));
    // The shrine's slab reaches from 0.4 to 0.44 and so rests on the stone block of height 0.4.
    return {top, tabernacle(top.at(0, 0.44, 0.28).named("tabernacle"), degreesOpen)};
}

/// Says where the drawer on the right is.
Place dollOnChest(const Place& wall) {
    const Material timber = wood(kMahogany);
    const Place floor = wall.at(0, 0, -kChestSize.z / 2);
    floor.block(kChestSize - Vec3(0, 0.04, 0), timber.shaded(0.8F));
    floor.at(0, kChestSize.y - 0.04, 0)
        .block({kChestSize.x + 0.08, 0.04, kChestSize.z + 0.08}, timber);
    const Place front = wall.at(0, 0, -kChestSize.z);
    for (const double y : {0.2, 0.45, 0.69}) {
        for (const double x : {-0.32, 0.32}) drawerFront(front.at(x, y, 0), 0.56, 0.18, timber);
    }
    // Whatever is placed from the seat grows by 1.6, so the lowest brass ball, at 0.195, sits
    // 0.312 above the chest.
    const Place seat = floor.at(0, kChestSize.y, 0.08).scaled(1.6).named("doll");
    doll(seat, kThreeEyedDoll);
    for (const double y : {0.195, 0.225, 0.255}) {
        seat.ball({0, y, -0.065}, 0.01, brass().shining(0.3F));
    }
    return front.at(0.32, 0.69, 0);
}

Place dollCloseUp(Studio& studio) {
    const Chamber room = chapelChamber(studio.origin());
    const Place wall = room.farWall(0).at(0, 0, -0.08);
    curtains(wall, 2.5, 2.4, 1, 0x583078);
    candelabrum(wall.at(-0.52, kChestSize.y, -0.42).scaled(0.9), 0.5F);
    vase(wall.at(0.54, kChestSize.y, -0.2).scaled(0.8), 0x88A0C0);
    wall.light({.position = {1.2, 2, -1.8}, .light = spectrum(0x90A8FF) * 1.2F, .radius = 0.3F});
    return dollOnChest(wall);
}

// Both altar views come through here, so their rooms differ only in the angle of the shrine's
// doors.
Altar altarCloseUp(Studio& studio, double degreesOpen) {
    const Chamber room = chapelChamber(studio.origin());
    for (const double side : {-1, 1}) {
        column(room.farWall(side * 1.45).at(0, 0, -0.3), 0.16, 3, stone(kChapelStone));
        room.farWall(side * 0.82, 2.08)
            .at(0, 0, -0.02)
            .sheet(0.6, 0.9, painted(stainedGlass()).glowing(0.8F));
    }
    room.farWall(0).light(
        {.position = {-1, 2.4, -2.2}, .light = spectrum(0xA0B0FF) * 1.2F, .radius = 0.3F});
    room.farWall(0).light(
        {.position = {1.4, 1.6, -2.4}, .light = kLamplight * 0.8F, .radius = 0.2F});
    return furnishedAltar(room.farWall(0), degreesOpen);
}

void cot(const Place& floor) {
    const Material tube = iron(0x585450);
    floor.at(0, 0.3, 0).block({1.85, 0.15, 0.8}, cloth(0xC8BCA0));
    // The blanket spans 0.22 to 0.48 and the mattress 0.3 to 0.45, so the blanket wraps it above
    // and below.
    floor.at(0.28, 0.22, 0).block({1.2, 0.26, 0.85}, cloth(0x58687C));
    floor.rod({-0.3, 0.47, -0.42}, {-0.24, 0.47, 0.42}, 0.05, cloth(0x7888A0));
    floor.egg({-0.66, 0.49, 0}, {0.22, 0.08, 0.3}, cloth(kIvory));
    for (const auto& [x, height] : {std::pair{-0.95, 0.9}, {0.95, 0.7}}) {
        floor.pipe({{x, 0, -0.4}, {x, height, -0.4}, {x, height, 0.4}, {x, 0, 0.4}}, 0.02, tube);
        for (const double z : {-0.2, 0.0, 0.2}) floor.rod({x, 0.3, z}, {x, height, z}, 0.01, tube);
    }
}

/// Says where the middle of its slope is.
Place lectern(const Place& floor) {
    floor.lathe({{0.26, 0}, {0.2, 0.05}, {0.05, 0.14}, {0.08, 0.5}, {0.04, 0.7}, {0.06, 1}},
                wood(kOak));
    // Tipping by -48 lowers the edge towards the viewer; the lip there, 0.07 high on a board of
    // 0.035, keeps what lies on the slope from sliding off.
    const Place slope = floor.at(0, 1.04, 0).tipped(-48);
    slope.block({0.66, 0.035, 0.48}, wood(kOak));
    slope.at(0, 0, -0.24).block({0.66, 0.07, 0.025}, wood(kOak));
    return slope.at(0, 0.035, 0);
}

// Each of these cameras serves a pair of views, so that the pictures of both states line up.
const Camera kBeforeTheDoll({0, 1.5, 3.75}, {0, 1.08, 6.1}, 62);
const Camera kBeforeTheAltar({0, 1.6, 3.3}, {0, 1.48, 6.1}, 62);

void aisle(const Chamber& room) {
    rug(room.floor(0, 3), 1.2, 4.6, kCrimson);
    for (const double side : {-1, 1}) {
        column(room.floor(side * 1.6, 6.05), 0.17, 5, stone(kChapelStone));
        const Place stand = room.floor(side * 1.35, 5.3);
        // Stretched six times in height, the candlestick becomes a floor stand. The candelabrum is
        // placed from the unstretched `stand`, so it keeps its shape.
        candlestick(stand.stretched(2.6, 6, 2.6));
        candelabrum(stand.at(0, 1.2, 0), 0.85F);
        for (const double z : {2.3, 3.15}) {
            pew(room.floor(side * 1.7, z).turned(180).scaled(0.88), 2.1);
        }
    }
}

}  // namespace

PaintedView chapel() {
    Studio studio({{0, 1.7, -0.4}, {0, 1.85, 6.4}, 72});
    const Chamber room = chapelChamber(studio.origin());
    const Place glass = room.farWall(0, 3.45).at(0, 0, -0.02);
    glass.named("glass").sheet(1.45, 2.15, painted(stainedGlass()).glowing(1.3F));
    glass.moonbeam(1.2, 1.9, {0.12, -0.95, -1}, spectrum(0xA0A0FF) * 1.5F);
    furnishedAltar(room.farWall(0).named("altar"), 0);
    aisle(room);

    const Place alcove = room.farWall(2.8);
    archway(alcove, {1.35, 2.5, 0.7}, stone(kChapelStone), cloth(0x583078));
    // Scaled to 0.95, the chest is 0.57 deep, so from 0.55 inside the alcove its front comes to
    // about -0.02, nearly level with the wall.
    dollOnChest(alcove.at(0, 0, 0.55).scaled(0.95));
    alcove.light({.position = {0, 2, -0.5}, .light = kLamplight * 0.6F});
    sconce(room.farWall(-2.8, 2.4), 0.5F);
    room.floor(0, 1.4).light(
        {.position = {0, 2.6, 0}, .light = spectrum(0x90A0E0) * 1.1F, .radius = 0.4F});
    studio.paintBackground();

    // Overwrites the bounds that paintBackground() noted for the doll, and so has to follow it.
    studio.thing("doll", studio.areaAround(alcove, 0.65, 0, 2.1));
    addSecretDoor(studio, room.farWall(-2.75));
    return studio.finish();
}

PaintedView secretCloset() {
    Studio studio({{0, 1.5, 0}, {0, 1.15, 5}, 72});
    const Chamber room(studio.origin(), {5.4, 2.7, 5},
                       {floorboards(), plaster(0xA09078), floorboards(kWalnut)});
    room.panel(1.2, wood(kWalnut));
    room.addBeams(1.1, wood());
    cot(room.floor(1.6, 4.4).named("cot"));
    crossShape(room.farWall(1.6, 1.55).at(0, 0, -0.02).scaled(1.5), 0.04, wood(kWalnut));
    moonlitWindow(room.rightWall(4.1, 1.85), 0.7, 0.7, {-0.1, -1.1, -1});
    const Place nightTable = roundTable(room.floor(0.25, 4.6).scaled(0.75));
    lantern(nightTable.scaled(1.6), 1.3F);
    shelf(room.farWall(-0.55, 1.7), 1.1, 0.28, wood(kOak));
    doll(room.farWall(-0.8, 1.7).at(0, 0, -0.15).scaled(0.8), {0x4868A8, 0xC89848});
    book(room.farWall(-0.35, 1.7).at(0, 0, -0.14).turned(85), {0.2, 0.08, 0.3}, 0x7C2824);
    hangCobweb(room.farWall(-2.7, 2.5).at(0, 0, -0.22), 0.8);
    rug(room.floor(0.2, 3.5), 2, 1.4, 0x4C5838);
    const Place slope = lectern(room.floor(-0.5, 3.1).turned(-8));
    room.floor(0.4, 1.8).light({.position = {0, 2, 0}, .light = kLamplight * 1.1F, .radius = 0.3F});
    studio.paintBackground();

    // The slope's Place carries the tilt, so the roll lies along the board without an angle of its
    // own.
    studio.item("roll", [&] { prayerRoll(slope); });
    addSecretDoor(studio, room.farWall(-1.9));
    return studio.finish();
}

PaintedView dollChestShut() {
    Studio studio(kBeforeTheDoll);
    dollCloseUp(studio);
    studio.paintBackground();
    return studio.finish();
}

PaintedView dollChestOpen() {
    Studio studio(kBeforeTheDoll);
    // The open drawer is set 0.045 in front of the closed one, which has the same size of 0.56 by
    // 0.18 and stays behind it.
    const Place bottom =
        openDrawer(dollCloseUp(studio).at(0, 0, -0.045), {0.56, 0.18, 0.3}, wood(kMahogany));
    studio.paintBackground();
    studio.item("candles",
                [&] { candleBundle(bottom.at(0.115, 0.18, 0).tipped(-55).scaled(0.9)); });
    return studio.finish();
}

PaintedView altarUnlit() {
    Studio studio(kBeforeTheAltar);
    altarCloseUp(studio, 0);
    studio.paintBackground();
    return studio.finish();
}

PaintedView altarLit() {
    Studio studio(kBeforeTheAltar);
    const Altar altar = altarCloseUp(studio, 140);
    // The counter runs over kCandleOrder just as the loop in furnishedAltar() does, so each candle
    // meets its own stick and none is left over.
    for (int i = 0; const Hue hue : kCandleOrder) {
        candle(holder(altar.top, i++).at(0, kCandlestickHeight, 0).named("holders"), 0.13,
               dyeOf(hue).colour, 0.022);
    }
    // One light serves for all the candles; it must be placed before paintBackground() to show in
    // the scene.
    altar.top.light({.position = {0, 0.55, -0.3}, .light = kFirelight * 0.6F, .radius = 0.25F});
    studio.paintBackground();
    studio.item("cross", [&] { silverCross(altar.shrine.at(0, 0.04, -0.05)); });
    return studio.finish();
}

}  // namespace tolven::scenery
