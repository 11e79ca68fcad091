/*
 * Furnishes and paints a dark storeroom, a vaulted wine cellar and two close views of the cellar's
 * rack. The rack has two states: shut, it is built by wineRack() at rackHinge(); open,
 * rackSwungAside() builds it again further left with its bottles laid, and uncovers a passage and
 * a niche. The wide cellar view shows the open state as a replacement sprite, while the open close
 * view builds it into the background. Items are added after the background is painted.
 */
#include <span>

#include "paint/easing.h"
#include "scenery/building.h"
#include "scenery/effects.h"
#include "scenery/furniture.h"
#include "scenery/items.h"
#include "scenery/lamps.h"
#include "scenery/pictures.h"
#include "scenery/studio.h"
#include "scenery/views/views.h"

namespace tolven::scenery {

namespace {

constexpr Vec3 kRackSize{1.9, 2.05, 0.36};
// The cameras in the cellar aim at this depth, which is the far wall, so room and views change
// together.
constexpr double kCellarDepth = 6.2;

/// Lies in its cell with the neck out.
void rackedBottle(const Place& cell, const Material& glass, const Material& foil) {
    // Once tipped, the bottle's own height points out of the rack, so 1.35 stretches its length
    // and 1.7 its girth.
    bottle(cell.tipped(-90).stretched(1.7, 1.35, 1.7), glass);
    cell.rod({0, 0, -0.38}, {0, 0, -0.43}, 0.028, foil);
}

/// The rack turns about its left edge. `laid` are the bottles in its brass rings, from the left.
void wineRack(const Place& hinge, std::span<const Hue> laid = {}) {
    constexpr int kColumns = 8;
    constexpr int kRows = 8;
    constexpr unsigned kGlass[] = {0x284828, 0x482020, 0x384018};
    const Material timber = wood(kOak);
    const Vec3 cell{kRackSize.x / kColumns, kRackSize.y / kRows, 0};
    hinge.box({0, 0, -0.03}, {kRackSize.x, kRackSize.y, 0}, timber.shaded(0.35F));
    hinge.box({-0.06, kRackSize.y, -kRackSize.z - 0.05}, {kRackSize.x + 0.06, kRackSize.y + 0.1, 0},
              timber);
    for (int column = 0; column <= kColumns; ++column) {
        // The first and last uprights, 0 and 8, leave no remainder and are 0.08 wide; those
        // between are 0.024.
        const double half = column % kColumns ? 0.012 : 0.04;
        hinge.box({column * cell.x - half, 0, -kRackSize.z},
                  {column * cell.x + half, kRackSize.y, 0}, timber);
    }
    // The fixed seed gives the shut and the open rack the same stock. Cells of the puzzle draw no
    // number, whether filled or not, so `laid` does not shift the rest.
    Noise noise(12);
    auto bottleInRing = laid.begin();
    for (int row = 0; row < kRows; ++row) {
        hinge.box({0, row * cell.y, -kRackSize.z - 0.01}, {kRackSize.x, row * cell.y + 0.035, 0},
                  timber);
        for (int column = 0; column < kColumns; ++column) {
            const Place place = hinge.at((column + 0.5) * cell.x, row * cell.y + 0.11, 0);
            // Columns 1 to 6 of row 5 are kept free of ordinary bottles; rings hang at 1, 3, 4 and
            // 6, while 2 and 5 stay empty.
            const bool inThePuzzle = row == 5 && column > 0 && column < kColumns - 1;
            if (inThePuzzle && column != 2 && column != 5) {
                place.at(0, 0.035, -kRackSize.z).hoop(0.085, 0.013, brass().shining(0.2F));
                // With `laid` empty or used up, the ring stays bare.
                if (bottleInRing != laid.end()) {
                    rackedBottle(place, vivid(dyeOf(*bottleInRing++).colour), brass());
                }
            }
            if (inThePuzzle || noise.between(0, 1) < 0.25) continue;
            // Row 4, column 2 gives (4 + 4) % 3 = 2, the third glass; columns 0, 3 and 6 get the
            // yellow foil.
            rackedBottle(place, glazed(kGlass[(row + column * column) % 3]),
                         glazed(column % 3 ? 0x9C2828 : 0xC8A040));
        }
    }
}

void lever(const Place& wall) {
    wall.box({-0.06, -0.16, -0.03}, {0.06, 0.16, 0}, iron());
    wall.rod({}, {0, 0.26, -0.2}, 0.014, brass());
    wall.ball({0, 0.26, -0.2}, 0.04, glazed(kCrimson));
}

void lyingBarrel(const Place& floor) {
    barrel(floor.at(0, 0.42, 0.5).tipped(-90));
    floor.pipe({{0, 0.28, -0.5}, {0, 0.28, -0.6}, {0, 0.22, -0.62}}, 0.016, brass());
}

void drainGrate(const Place& floor) {
    floor.block({0.74, 0.004, 0.74}, darkness());
    // Seven bars 0.04 wide at steps of 0.115 leave gaps of 0.075, through which the dark block
    // below shows; the outermost end at 0.365, within the block's edge at 0.37.
    for (int bar = -3; bar <= 3; ++bar) {
        floor.at(bar * 0.115, 0, 0).block({0.04, 0.02, 0.74}, iron(0x8C8880));
    }
    for (const double z : {-0.37, 0.37}) {
        floor.at(0, 0, z).block({0.78, 0.025, 0.06}, iron(0x8C8880));
    }
}

Chamber vaultedCellar(const Place& origin) {
    Chamber room(origin, {6, 3.3, kCellarDepth}, {flagstones(), brick(0x9C7460), brick(0x846454)});
    origin.stage().ambient = spectrum(0x343C48);
    for (const double z : {3.4, 5.9}) {
        arch(room.floor(0, z).stretched(1, 0.8, 1), {5.3, 3.85, 0.35}, stone(0x948C80));
    }
    hangCobweb(room.farWall(-2.1, 2.65).at(0, 0, -0.2), 0.8);
    return room;
}

Place rackHinge(const Chamber& room) {
    // Half the rack's width to the left centres it: it spans -0.95 to 0.95.
    return room.farWall(-kRackSize.x / 2).at(0, 0, -0.12);
}

/// Says where the niche is that it hid.
Place rackSwungAside(const Chamber& room) {
    // The left edge moves to -2.75 and the turned rack ends near -0.92, clear of the passage,
    // whose opening starts at -0.22 - 0.475, about -0.7.
    wineRack(rackHinge(room).at(-1.8, 0, -0.55).turned(-16), kWineOrder);

    const Place passage = room.farWall(-0.22);
    // The name takes effect where this is built before paintBackground(), as in wineRackOpen(); a
    // rehearsed change records no names.
    archway(passage.named("passage"), {0.95, 1.85, 7}, stone(0x948C80), brick());
    passage.light({.position = {0.1, 0.5, 3.5}, .light = spectrum(0xFF5020) * 1.1F, .halo = 0.4F});
    Place niche = room.farWall(0.74, 1.05);
    recess(niche, {0.4, 0.5, 0.3}, stone(0x706860));
    niche.box({-0.24, -0.05, -0.06}, {0.24, 0.004, 0.1}, stone());
    return niche;
}

Chamber rackCloseUp(Studio& studio) {
    Chamber room = vaultedCellar(studio.origin());
    lever(room.farWall(1.25, 1.2));
    barrel(room.floor(1.9, 5.65));
    lantern(room.floor(1.8, 5.55).at(0, 1, 0).scaled(1.3), 1.1F);
    hangingBulb(room.ceiling(0.7, 4), 0.7, kLamplight * 2.2F);

    return room;
}

const Camera kBeforeTheRack({0, 1.4, 2.4}, {0, 1.05, kCellarDepth}, 66);

}  // namespace

PaintedView storeroom() {
    Studio studio({{0, 1.55, 0}, {0, 1.25, 4.6}, 72});
    const Chamber room(studio.origin(), {6, 3, 4.6},
                       {flagstones(), masonry(0x726E68), floorboards(kWalnut)});
    // The only light here is the hero's, so the room is lit evenly from where he stands.
    studio.stage().ambient = spectrum(0x606478);
    room.floor(0.3, 0.8).light(
        {.position = {0, 1.7, 0}, .light = spectrum(0xE8E4DC) * 2.7F, .radius = 0.25F});
    room.addBeams(1.2, wood());

    archway(room.farWall(1.85).named("archway"), {1.15, 2.15, 3}, stone(0xA09888),
            masonry(0x484850));
    room.farWall(-0.35, 1.72)
        .at(0, 0, -0.01)
        .named("chalk")
        .sheet(2.1, 0.81, painted(chalkDrawing()).shining(0.15F));
    const Place crateTop = crate(room.floor(-1.3, 3.2).turned(-12), {0.85, 0.62, 0.7});
    crate(crate(room.floor(-2.4, 4.05), {0.95, 0.9, 0.85}).turned(14), {0.7, 0.65, 0.65});
    crate(room.floor(0.35, 4.2).turned(6), {0.8, 0.6, 0.6});
    sack(room.floor(-0.5, 4.25));
    barrel(room.floor(2.55, 3.5));
    hangCobweb(room.farWall(-3, 2.8).at(0, 0, -0.25), 1);
    studio.paintBackground();

    // Has to come before item(), which cuts the sprite at once.
    studio.paintForDarkRoom();
    const Place bottleFoot = crateTop.at(0.1, 0, -0.1);
    studio.item("wineViolet",
                [&] { wineBottle(bottleFoot.scaled(1.15), dyeOf(Hue::Violet).deepColour); });
    // Replaces the bounds that item() has just noted under this name, so it must come second.
    studio.thing("wineViolet", studio.areaAround(bottleFoot, 0.28, 0.08, 0.56));
    return studio.finish();
}

PaintedView wineCellar() {
    Studio studio({{0, 1.7, 0}, {0, 0.95, kCellarDepth}, 72});
    const Chamber room = vaultedCellar(studio.origin());
    wineRack(rackHinge(room).named("rack"));
    lever(room.farWall(1.25, 1.2));
    hangingBulb(room.ceiling(0.3, 4.2), 0.75, kLamplight * 2.6F);

    const Place stack = room.floor(-2.05, 4.9).turned(-32).named("barrels");
    // Shifted by 0.4 and raised by 0.69, the third barrel lies about 0.8 from both others, the
    // same distance as they are from each other.
    for (const Vec3 place : {Vec3(-0.4, 0, 0), Vec3(0.4, 0, 0), Vec3(0, 0.69, 0)}) {
        lyingBarrel(stack.at(place.x, place.y, place.z));
    }
    const Place tastingTable = table(room.floor(1.95, 4.3).turned(10), {1.2, 0.75, 0.7}, kOak);
    lantern(tastingTable.at(0.35, 0, 0.1).scaled(1.3), 0.9F);
    sack(room.floor(-1.9, 3.2));
    const Place crateTop = crate(room.floor(1.25, 5.1).turned(-20), {0.5, 0.36, 0.45});

    const Place grate = room.floor(-0.2, 4.1);
    // Only the drawn grate bears the name; `grate` itself stays unnamed for the block that is
    // placed from it later.
    drainGrate(grate.named("grate"));
    studio.paintBackground();

    studio.replacement("rackOpen", "rack", [&] { rackSwungAside(room); });
    studio.item("wineBlue", [&] { wineBottle(tastingTable.at(-0.3, 0, -0.1), kBlue); });
    studio.item("wineYellow", [&] { wineBottle(crateTop.scaled(1.2), kYellow); });
    studio.item("blockGreen", [&] { keyBlock(grate.at(0.75, 0, 0.05).scaled(1.15), kGreen); });
    studio.effect("glint", 12, studio.areaAround(grate, 0.27, 0.27, 0.27),
                  [&](Canvas& view, double phase) {
                      paintSparkle(view, studio.pointOf(grate), 10 + 6 * wave(phase), rgb(kGreen));
                  });
    return studio.finish();
}

PaintedView wineRackShut() {
    Studio studio(kBeforeTheRack);
    wineRack(rackHinge(rackCloseUp(studio)).named("rack"));
    studio.paintBackground();
    return studio.finish();
}

PaintedView wineRackOpen() {
    Studio studio(kBeforeTheRack);
    const Chamber room = rackCloseUp(studio);
    // The niche is built before the background is painted, so it belongs to the scene and just the
    // block in it becomes a sprite.
    const Place niche = rackSwungAside(room);
    studio.paintBackground();

    studio.item("blockBlue", [&] { keyBlock(niche.at(0, 0, 0.08), kBlue); });
    return studio.finish();
}

}  // namespace tolven::scenery
