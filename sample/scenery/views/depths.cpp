/*
 * Builds four views: a passage with its steel door shut and open, a tunnel, and a cavern with an
 * altar. Each one sets up a Studio with a camera, fills a Chamber with shapes and lights, and
 * calls paintBackground before it adds things, effects and sprites. A Place kept from the building
 * stage is used again afterwards, so outlines and animated paint land on the objects already
 * drawn. On a wall, negative z points into the room; in a chamber, z grows away from the camera.
 */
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

constexpr double kDoorWidth = 1.15;
constexpr double kDoorHeight = 2.1;
constexpr Spectrum kBarrierLight = spectrum(0xA860FF);

void keypad(const Place& wall, unsigned lampColour) {
    wall.box({-0.17, -0.25, -0.06}, {0.17, 0.25, 0}, iron(0x8C9094));
    wall.box({-0.12, 0.13, -0.064}, {0.12, 0.2, 0}, luminous(lampColour, 1.5F));
    for (int key = 0; key < 12; ++key) {
        // Twelve keys fill four rows of three. Key 5 has row 1 and column 2, so it sits at x = (2
        // - 1) * 0.085 = 0.085 and y = 0.04 - 0.08 = -0.04.
        const int row = key / 3;
        wall.at((key % 3 - 1) * 0.085, 0.04 - row * 0.08, -0.06)
            .block({0.062, 0.058, 0.03}, glazed(0xD8D4C8));
    }
    wall.rod({0, 0.25, -0.02}, {0, 1.6, -0.02}, 0.012, iron());
    wall.light({.position = {0, 0.17, -0.14},
                .light = spectrum(lampColour) * 0.06F,
                .radius = 0,
                .halo = 0.05F});
}

Chamber narrowPassage(Studio& studio) {
    Chamber room(studio.origin(), {2.9, 2.8, 3.8},
                 {floorboards(kWalnut), plaster(0x8C9488), plaster(0x74746C)});
    room.panel(0.9, wood(0x54402C));
    hangingBulb(room.ceiling(0.25, 2.5), 0.4, spectrum(0xF0ECC8) * 1.3F);
    framed(room.leftWall(2.6, 1.7), 0.8, 0.6, painted(landscape(7)));
    hangCobweb(room.farWall(-1.42, 2.58).at(0, 0, -0.12), 0.6);
    room.rightWall(0, 2.3).pipe({{0, 0, -0.08}, {-3.7, 0, -0.08}, {-3.7, -2.3, -0.08}}, 0.035,
                                iron());
    return room;
}

void steelDoor(const Place& wall, double degreesOpen) {
    doorFrame(wall, kDoorWidth, kDoorHeight, iron(0x585C64));
    // Leaf, handle and sign hang from this Place at the left edge of the opening, so they swing as
    // one. At 112 degrees the free edge lies at -0.575 + 1.15 * cos 112, about -1.0, which is left
    // of the hinge and clear of the opening.
    const Place hinge = wall.at(-kDoorWidth / 2, 0, -0.06).turned(degreesOpen);
    rivetedLeaf(hinge, kDoorWidth, kDoorHeight, iron(0x8894A4));
    hinge.pipe({{0.98, 0.9, -0.03}, {0.98, 0.9, -0.11}, {0.98, 1.2, -0.11}, {0.98, 1.2, -0.03}},
               0.016, silver());
    hinge.at(kDoorWidth / 2, 1.4, -0.035)
        .sheet(0.5, 0.17, painted(label("출입 금지", {220, 64}, rgb(0xD8C050), rgb(0x281810))));
}

void stairsDown(const Place& threshold) {
    constexpr int kSteps = 14;
    constexpr Vec3 kStep{0, -0.08, 0.42};
    // Fourteen steps of 0.08 down and 0.42 onward end at (0, -1.12, 5.88). Walls, rails, roof and
    // light are measured from this point, so changing a step moves them too.
    const Vec3 end = kStep * kSteps;
    for (int step = 0; step < kSteps; ++step) {
        const Place tread = threshold.at(0, kStep.y * step, kStep.z * step);
        tread.box({-0.7, -0.3, 0}, {0.7, 0, kStep.z}, stone(0x504C54));
        tread.box({-0.7, -0.1, kStep.z - 0.06}, {0.7, 0.012, kStep.z}, stone(0xC8C4C0));
    }
    for (const double side : {-1, 1}) {
        threshold.box({side * 0.7, end.y - 1, 0.05}, {side * 0.8, 2.4, end.z}, masonry(0x787478));
        threshold.rod({side * 0.62, 0.9, 0.2}, Vec3(side * 0.62, 0.5, 0) + end, 0.018, iron());
    }
    threshold.at(0, 2.3, 0.05)
        .tipped(18)
        .box({-0.8, 0, 0}, {0.8, 0.1, end.z + 1}, masonry(0x686468));
    threshold.light({.position = end + Vec3(0, 1, -2.5),
                     .light = kBarrierLight * 1.3F,
                     .radius = 0.2F,
                     .halo = 0.3F});
}

// Scatters stones up to spread.x and spread.z to either side, but spread.y only upwards; a zero
// there keeps them at floor level. Sizes run from 0.3 of largest to largest. The count also feeds
// the noise, so adding one stone reshuffles the heap, and two heaps with equal counts and spreads
// would look alike.
void rubble(const Place& floor, Vec3 spread, int count, double largest) {
    Noise noise(count);
    for (int i = 0; i < count; ++i) {
        const double size = largest * noise.between(0.3, 1);
        const Place spot = floor.at(spread.x * noise.between(-1, 1), spread.y * noise.between(0, 1),
                                    spread.z * noise.between(-1, 1));
        const Place askew = spot.turned(noise.between(0, 90));
        askew.tipped(noise.between(0, 90))
            .box(Vec3(-0.5, -0.4, -0.6) * size, Vec3(0.5, 0.4, 0.6) * size,
                 rock().rounded(size / 4));
    }
}

void brokenDolls(const Place& floor) {
    doll(floor.at(0.15, 0, -0.1).turned(40).rolled(-12).scaled(1.45), {0x9C5058, 0x8C7040});
    doll(floor.at(-0.1, 0, 0.7).turned(25).rolled(12).scaled(1.6), {0x587088, 0x30241C});
    doll(floor.at(-0.5, 0.15, 0.3).turned(10).rolled(80).scaled(1.1), {0xA89C80, 0x6C3820});
    dollHead(floor.at(-0.55, 0.12, -0.25).turned(10).rolled(-35).scaled(1.5),
             {0x803030, 0x241C18, true});
    floor.pipe({{-0.75, 0.03, 0}, {-0.92, 0.03, -0.1}, {-1.05, 0.03, -0.02}}, 0.028,
               glazed(kIvory));
}

// Here spread.y is a length and its sign picks the direction: positive hangs from a roof, negative
// grows up from a floor. With -2 the reach lies between -0.6 and -2, and subtracting it from the
// root points the spike upwards. The thickness needs the absolute value, since at -2 the signed
// one would give 0.06 - 0.25, below zero.
void stalactites(const Place& roof, Vec3 spread, int count) {
    Noise noise(count);
    for (int i = 0; i < count; ++i) {
        const double reach = spread.y * noise.between(0.3, 1);
        const Vec3 root{spread.x * noise.between(-1, 1), 0, spread.z * noise.between(-1, 1)};
        roof.spike(root, root - kUp * reach, 0.06 + std::abs(reach) / 8, 0.015, rock());
    }
}

/// Says where the foot of the hollow is.
Place sealingAltar(const Place& floor) {
    const Material grey = stone(0xA8A0A0);
    floor.block({1.9, 0.14, 1.2}, grey);
    floor.block({1.35, 0.55, 0.7}, masonry());
    floor.at(0, 0.55, 0).block({1.6, 0.13, 0.9}, grey);
    const Place tablet = floor.at(0, 0.66, -0.25).tipped(32);
    tablet.at(0, 0, 0.06).block({0.62, 0.7, 0.12}, grey.shaded(0.55F));
    // The returned Place carries the tablet's tilt and the 1.35 scale, so the cross drawn from it
    // later leans and is sized like its hollow.
    Place hollow = tablet.at(0, 0.07, 0.004).scaled(1.35);
    crossShape(hollow, 0.06, darkness());
    for (const double x : {-0.62, 0.62}) {
        candle(floor.at(x, 0.68, -0.2).scaled(1.5), 0.1, kIvory, 0.025);
    }
    return hollow;
}

// Trunk, arms and head hang from the leaning back, while the legs start from the floor Place, so a
// change of lean leaves the feet on the ground.
void slumpedUncle(const Place& floor) {
    const Material coat = cloth(0x485068);
    const Material skin = plain(0xD8A880);
    const Material hair = cloth(0xD0CCC4);
    const Place back = floor.at(0, 0.1, 0).tipped(14).rolled(9);
    back.stretched(1, 1, 0.65)
        .lathe({{0.23, 0}, {0.2, 0.25}, {0.23, 0.5}, {0.16, 0.58}, {0.05, 0.62}}, coat);
    back.egg({0, 0.44, -0.11}, {0.06, 0.16, 0.05}, plain(kIvory));
    back.egg({0, 0.53, -0.155}, {0.05, 0.02, 0.02}, plain(kCrimson));
    const Place head = back.at(0, 0.7, -0.06).tipped(-30).rolled(18);
    head.egg({}, {0.09, 0.115, 0.1}, skin);
    head.egg({0, 0.035, 0.025}, {0.1, 0.1, 0.1}, hair);
    head.egg({0, -0.095, -0.05}, {0.065, 0.07, 0.05}, hair);
    head.egg({0, -0.02, -0.1}, {0.014, 0.028, 0.02}, skin);
    for (const double side : {-1, 1}) {
        head.at(side * 0.037, 0.008, -0.1).hoop(0.026, 0.005, darkness());
        back.pipe({{side * 0.21, 0.49, 0}, {side * 0.29, 0.22, -0.06}, {side * 0.24, 0.1, -0.28}},
                  0.058, coat);
        back.egg({side * 0.22, 0.1, -0.36}, {0.04, 0.03, 0.06}, skin);
        // The knee height depends on the side: 0.22 + 0.11 = 0.33 for one leg and 0.11 for the
        // other, so one knee is raised and the other leg lies nearly flat.
        floor.pipe({{side * 0.1, 0.1, -0.05},
                    {side * 0.18, 0.22 + side * 0.11, -0.45},
                    {side * 0.2, 0.07, -0.82}},
                   0.078, coat.shaded(0.6F));
        floor.egg({side * 0.21, 0.11, -0.9}, {0.055, 0.12, 0.06}, glazed(0x30241C));
    }
}

void holyCross(const Place& hollow) {
    const Place foot = hollow.at(0, 0, -0.03);
    silverCross(foot);
    crossShape(hollow.at(0, -0.01, -0.008).scaled(1.04), 0.075, luminous(0xFFE8A0, 3));
    ruby(foot.at(0, kCrossing, -0.04).scaled(0.7));
    foot.light(
        {.position = {0, kCrossing, -0.2}, .light = spectrum(0xFFF0C0) * 0.25F, .radius = 0});
}

// Shared by the shut and open views so that the two pictures line up. It looks at z 3.8, the depth
// of the passage.
const Camera kBeforeTheSteelDoor({0, 1.45, 0.2}, {0, 1.2, 3.8}, 70);

Chamber rockyCave(Studio& studio) {
    Chamber cave(studio.origin(), {12, 6, 11}, {rock(0x787070), rock(), rock()});
    studio.stage().ambient = spectrum(0x38345C);
    studio.stage().mist = 0.035F;
    studio.stage().mistColour = spectrum(0x241440);
    // These stones pile up to 6, the full height of the cave, and so cover the flat far wall; the
    // next two heaps do nearly the same along the sides. The fourth has no height and strews small
    // stones on the floor.
    rubble(cave.floor(0, 11), {6, 6, 0.3}, 60, 1.9);
    rubble(cave.floor(-5.6, 7), {0.5, 5.5, 3.5}, 41, 1.9);
    rubble(cave.floor(5.6, 7), {0.5, 5.5, 3.5}, 42, 1.9);
    rubble(cave.floor(0, 7), {4.5, 0, 1.5}, 30, 0.3);
    for (const double side : {-1, 1}) {
        // Adding side gives 15 spikes on the left and 17 on the right, so the noise differs and
        // one side doesn't repeat the other.
        stalactites(cave.ceiling(side * 3.8, 7.5), {1.5, 2.8, 1.5}, 16 + side);
        stalactites(cave.floor(side * 4, 7.8), {0.9, -2, 1}, 8 + side);
        column(cave.floor(side * 2.55, 8.8), 0.28, 5.4, stone(0x8C8490));
    }
    return cave;
}

}  // namespace

PaintedView steelDoorShut() {
    Studio studio(kBeforeTheSteelDoor);
    const Chamber room = narrowPassage(studio);
    steelDoor(room.farWall(-0.25).named("door"), 0);
    const Place pad = room.farWall(0.88, 1.35);
    keypad(pad, kRed);
    studio.paintBackground();
    // The extents are half-width, below and above the Place, here 0.05 beyond the plate on each
    // edge.
    studio.thing("keypad", studio.areaAround(pad, 0.22, 0.3, 0.3));
    return studio.finish();
}

PaintedView steelDoorOpen() {
    Studio studio(kBeforeTheSteelDoor);
    const Chamber room = narrowPassage(studio);
    const Place doorway = room.farWall(-0.25);
    steelDoor(doorway, 112);
    stairsDown(doorway);
    keypad(room.farWall(0.88, 1.35), kGreen);
    studio.paintBackground();
    studio.thing("stairs", studio.areaAround(doorway, kDoorWidth / 2, 0, kDoorHeight));
    return studio.finish();
}

PaintedView tunnel() {
    Studio studio({{-0.2, 1.5, 0}, {0, 1.15, 8}, 72});
    const Chamber room(studio.origin(), {3.9, 3.3, 18},
                       {flagstones(0x7C7870), masonry(0x847C74), masonry(0x68645C)});
    studio.stage().ambient = spectrum(0x343850);
    studio.stage().mist = 0.07F;
    studio.stage().mistColour = spectrum(0x140C24);
    for (const double z : {2.9, 5.4, 7.9, 10.4, 12.9}) {
        arch(room.floor(0, z), {3.2, 3, 0.4}, stone(0x8C847C));
    }
    const Place flame = torch(room.leftWall(4.2, 1.85), 2.6F);
    torch(room.rightWall(7, 1.85), 1.2F);
    room.floor(0.6, 1.5).light(
        {.position = {0, 1.8, 0}, .light = spectrum(0x8090D0) * 0.9F, .radius = 0.3F});
    brokenDolls(room.floor(1.5, 4.55).named("dolls"));
    rubble(room.floor(-1.55, 5.5), {0.25, 0, 2.5}, 18, 0.28);
    studio.paintBackground();

    studio.thing("ahead", studio.areaAround(room.floor(-0.3, 8), 1.1, -0.1, 2.7));
    studio.effect("torch", 10, studio.areaAround(flame, 0.5, 0.35, 0.75),
                  [&](Canvas& view, double phase) {
                      const Vec foot = studio.pointOf(flame);
                      // Canvas y grows downwards. With the foot at (100, 200) the fire fills x 91
                      // to 109 and y 146 to 198, so it burns upwards from just above the foot.
                      paintFire(view, {foot.x - 9, foot.y - 54, 18, 52}, 3, phase);
                  });
    return studio.finish();
}

PaintedView cavern() {
    constexpr double kBarrierRadius = 2.05;
    Studio studio({{0, 2, 0}, {0, 1.55, 9}, 72});
    const Chamber cave = rockyCave(studio);

    const Place barrier = cave.floor(0, 9).at(0, 2.9, 0);
    barrier.sheet(2 * kBarrierRadius, 2 * kBarrierRadius, painted(shadowInBarrier()).glowing(1.3F));
    barrier.light({.position = {0, 0, -1.2}, .light = kBarrierLight * 5, .radius = 0.8F});
    const Place altar = cave.floor(0, 4.9);
    const Place hollow = sealingAltar(altar.named("altar"));
    altar.light({.position = {-0.3, 1.7, -1.2}, .light = kFirelight * 1.1F, .radius = 0.25F});
    rubble(cave.floor(2.75, 6.1), {0.3, 0.3, 0.1}, 5, 1);
    slumpedUncle(cave.floor(2.35, 5.6).turned(38).scaled(1.25).named("uncle"));
    lantern(cave.floor(2.6, 4.75).scaled(1.3), 1.2F);
    studio.paintBackground();

    // The arcs keep clear of the altar, or they would hide the cross.
    const Bounds arcs =
        studio.areaAround(barrier, kBarrierRadius, kBarrierRadius * 0.85, kBarrierRadius);
    studio.thing("barrier", arcs);
    studio.effect("barrier", 8, arcs, [&](Canvas& view, double phase) {
        // scaleOf turns the radius from scene units into canvas units at the barrier's distance,
        // so the arcs stay fitted to the sheet if the camera moves.
        paintArcs(view, studio.pointOf(barrier), kBarrierRadius * studio.scaleOf(barrier),
                  rgb(0xB070FF), phase);
    });
    // Drawn after the background, so the altar is painted with an empty hollow and the cross can
    // be shown as a layer of its own.
    studio.lastingSprite("holyCross", [&] { holyCross(hollow); });
    studio.effect("radiance", 16, kWholeView, [&](Canvas& view, double phase) {
        // The rays start where the arms of the cross meet. At phase 0.5 they reach 50 + 260 = 310,
        // with opacity 0.8 and a turn of 12.5. They outgrow the altar, hence the whole view as
        // bounds.
        paintRays(view, studio.pointOf(hollow.at(0, kCrossing, 0)), 50 + 520 * phase,
                  rgb(0xFFF0C8, 0.6 + 0.4 * phase), 25 * phase);
    });
    return studio.finish();
}

}  // namespace tolven::scenery
