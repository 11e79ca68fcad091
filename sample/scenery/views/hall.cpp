/*
 * Paints three interiors, a great hall, an entrance and a landing, which share one room shell. In
 * each, the room and its furniture are built first, paintBackground paints them, and then come the
 * parts that can change: items, animations, effects and replacements. A replacement refers to an
 * earlier object by the name it was given with named, so the two strings have to match. Places
 * worked out for the background are kept and used again, which puts the later parts where the
 * fixed ones stand.
 */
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

constexpr unsigned kHallPaper = 0x8C7C5C;
constexpr double kDoorWidth = 1.15;
constexpr double kDoorHeight = 2.4;
constexpr double kDialHeight = 1.92;

Chamber hallChamber(const Place& origin, Vec3 size, const Material& floor, unsigned paper) {
    Chamber room(origin, size, {floor, wallpaper(paper), plaster(0x8C8478)});
    room.panel(1.15, wood(kWalnut));
    return room;
}

// The trunk is left open at the front: its dark back reaches 0.2 out and its side posts 0.33, and
// the pendulum, drawn separately at 0.29, swings in the space between. The hood spans 1.62 to
// 2.22, which puts kDialHeight, 1.92, at its middle.
void longCaseClock(const Place& wall) {
    const Material timber = wood(0x8C4830);
    wall.box({-0.3, 0, -0.38}, {0.3, 0.5, 0}, timber);
    wall.box({-0.33, 0.48, -0.41}, {0.33, 0.55, 0}, timber);
    wall.box({-0.24, 0.5, -0.2}, {0.24, 1.65, 0}, darkness());
    for (const double side : {-1, 1}) {
        wall.box({side * 0.19, 0.5, -0.33}, {side * 0.26, 1.65, 0}, timber);
    }
    wall.box({-0.3, 1.62, -0.38}, {0.3, 2.22, 0}, timber);
    wall.box({-0.35, 2.2, -0.43}, {0.35, 2.27, 0}, timber);
    wall.rod({0, 2.25, -0.39}, {0, 2.25, 0}, 0.24, timber);
    wall.box({-0.06, 2.29, -0.395}, {0.06, 2.43, 0}, darkness());
    wall.at(0, kDialHeight, -0.39).sheet(0.46, 0.46, painted(clockFace()).shining(0.15F));
    wall.at(0, kDialHeight, -0.39).hoop(0.235, 0.016, brass());
}

void pendulum(const Place& clock, double phase) {
    // If wave peaks at 1, the bob moves 0.84 * sin 6°, about 0.088, sideways; with its radius of
    // 0.09 it reaches 0.178, just short of the posts at 0.19. A wider swing would cut into the
    // case.
    const Place pivot = clock.at(0, 1.62, -0.29).rolled(6 * wave(phase));
    pivot.rod({}, {0, -0.8, 0}, 0.012, brass().shining(0.2F));
    pivot.egg({0, -0.84, 0}, {0.09, 0.09, 0.025}, brass().shining(0.3F));
}

void cuckoo(const Place& clock, double phase) {
    // Capping at 1 holds the bird fully out while pulse is 0.4 or more. At 0.2, out is 0.5, so the
    // perch is at z -0.3 - 0.275 = -0.575 and the bird is scaled by 1.1. The rod below repeats the
    // expression for z and has to change with it.
    const double out = std::min(1.0, 2.5 * pulse(phase));
    const Place perch = clock.at(0, 2.36, -0.3 - 0.55 * out);
    clock.rod({0, 2.3, -0.3}, {0, 2.3, -0.3 - 0.55 * out}, 0.012, brass());
    const Place bird = perch.scaled(0.6 + out).turned(-55).tipped(-22 * wave(3 * phase));
    const Material feathers = plain(0xF0D070).shining(0.3F);
    bird.egg({}, {0.05, 0.05, 0.09}, feathers);
    bird.ball({0, 0.06, -0.07}, 0.04, feathers);
    bird.spike({0, 0.06, -0.1}, {0, 0.055, -0.16}, 0.016, 0.002, plain(kRed).shining(0.3F));
    bird.spike({0, 0, 0.05}, {0, 0.06, 0.18}, 0.02, 0.035, plain(kBlue).shining(0.2F));
}

void grandStairs(const Chamber& room) {
    constexpr int kSteps = 10;
    // The landing lies kSteps risers up the far wall, and the flight starts kSteps treads in front
    // of it, so the top step meets the archway whatever the count.
    const Place head = room.farWall(0, kSteps * kStair.y);
    staircase(room.farWall(0).at(0, 0, -kSteps * kStair.z).named("stairs"), 2, kSteps);
    archway(head, {1.9, 2.45, 1.4}, stone(0xB0A488), plaster(0x78788C));
    moonlitWindow(head.at(0, 1.45, 1.4), 1.1, 1.6, {0.22, -0.62, -1});
}

void coatStand(const Place& floor) {
    const Material timber = wood(kWalnut);
    floor.lathe({{0.22, 0}, {0.04, 0.1}, {0.022, 0.3}, {0.022, 1.95}}, timber);
    const Place coat = floor.named("coat").at(0, 0, -0.06);
    const Material wool = cloth(0x6C6450);
    // Halving the depth makes a flat coat out of a round profile. Near y 1.06 the radius is about
    // 0.19, so the front is at about -0.095, and the buttons at -0.105 sit on it. The sleeves use
    // the unflattened Place and stay round.
    coat.stretched(1, 1, 0.5).lathe(
        {{0.24, 0.55}, {0.18, 1.15}, {0.21, 1.55}, {0.15, 1.64}, {0.05, 1.7}, {0.08, 1.77}}, wool);
    for (const double side : {-1, 1}) {
        coat.pipe(
            {{side * 0.17, 1.57, -0.01}, {side * 0.22, 1.25, -0.03}, {side * 0.2, 0.98, -0.05}},
            0.05, wool.shaded(0.85F));
        coat.spike({0, 1.3, -0.1}, {side * 0.08, 1.66, -0.07}, 0.008, 0.04, wool.shaded(0.5F));
    }
    for (const double y : {0.9, 1.06, 1.22}) coat.ball({0.01, y, -0.105}, 0.016, brass());
    coat.at(0, 1.9, 0.04)
        .rolled(12)
        .lathe({{0.18, 0}, {0.17, 0.015}, {0.1, 0.02}, {0.095, 0.12}, {0.05, 0.15}},
               cloth(0x3C3834));
}

void frontDoor(const Place& wall) {
    constexpr double kLeaf = 0.92;
    constexpr double kHeight = 2.5;
    const Place door = wall.named("frontDoor");
    doorFrame(door, 2 * kLeaf, kHeight, wood(kWalnut));
    for (const double side : {-1, 1}) {
        // A stretch of -1 mirrors the Place, so the same leaf drawn from -0.92 becomes the
        // opposite one, starting at +0.92. Each is 0.004 short, which leaves a gap of 0.008 in the
        // middle.
        panelledLeaf(door.stretched(side, 1, 1).at(-kLeaf, 0, -0.02), kLeaf - 0.004, kHeight,
                     wood(0x84482E));
    }
    door.box({-0.55, 1.25, -0.11}, {0.55, 1.34, 0}, iron());
    for (const double x : {-0.4, 0.4}) {
        door.box({x - 0.035, 1.2, -0.125}, {x + 0.035, 1.39, 0}, iron(0x444448));
    }
    for (const double x : {-0.62, 0.0, 0.62}) {
        window(wall.at(x, 3.1, 0), 0.5, 0.6, luminous(0x6888C0, 0.6F));
    }
    wall.at(0, 3.1, -0.2).moonbeam(1.7, 0.6, {-0.15, -1.9, -1}, kMoonlight * 2);
}

void doorAjar(const Place& wall) {
    doorFrame(wall, kDoorWidth, kDoorHeight, wood(kWalnut));
    recess(wall, {kDoorWidth, kDoorHeight, 2}, masonry(0x484850));
    // The hinge is near the right edge. Turned by 100 degrees, the leaf reaches back across the
    // opening by 1.15 * cos 100, about 0.2, so most of the recess stays in sight.
    panelledLeaf(wall.at(0.57, 0, 0.1).turned(-100), kDoorWidth, kDoorHeight, wood(0x94583A));
}

}  // namespace

PaintedView greatHall() {
    Studio studio({{0, 1.7, 0}, {0, 1.85, 7.5}, 80});
    const Chamber room =
        hallChamber(studio.origin(), {8.4, 4.9, 7.5}, chequeredMarble(), kHallPaper);
    grandStairs(room);
    rug(room.floor(0, 3.1), 1.9, 3.4, kCrimson);
    chandelier(room.ceiling(0, 4.6), 1.25, 2.6F);

    // Kept without a name so that the shut door here and the open one later are built at the same
    // Place.
    const Place cellarDoor = room.rightWall(6.1);
    door(room.leftWall(6.1).named("studyDoor"), kDoorWidth, kDoorHeight);
    door(cellarDoor.named("cellarDoor"), kDoorWidth, kDoorHeight);
    archway(room.farWall(2.85).named("passage"), {1.05, 2.35, 4}, stone(0x9C9078),
            plaster(0x404048));
    sconce(room.farWall(2.85, 3.1), 0.6F);
    framed(room.rightWall(6.1, 3.5), 1.3, 0.9, painted(landscape(1)));
    framed(room.leftWall(6.1, 3.5), 1.3, 0.9, painted(landscape(2)));

    const Place clock = room.farWall(-2.1).scaled(1.2);
    longCaseClock(clock.named("clock"));
    window(room.farWall(-3.35, 2.3), 0.8, 2.2, painted(nightSky()).glowing(0.7F));
    curtains(room.farWall(-3.35), 1.15, 3.7, 0.1, kCrimson);

    const Place tableTop = roundTable(room.floor(-1.55, 3.3).scaled(0.92));
    column(room.floor(1.8, 6.9), 0.12, 1, stone(0xD0C8B8));
    vase(room.floor(1.8, 6.9).at(0, 1, 0).scaled(1.3), 0x88A0C0);
    for (const Place& wall : {room.leftWall(5.1, 2.2), room.rightWall(5.1, 2.2)}) {
        sconce(wall, 0.8F);
    }
    studio.paintBackground();

    // The hem is behind the table, where the letter lies.
    studio.thing("curtains",
                 studio.areaAround(room.farWall(-3.35, 0.5).at(0, 0, -0.25), 0.58, 0, 3.35));

    studio.item("letter", [&] { letter(tableTop.at(0.05, 0, -0.05).turned(-15)); });
    studio.replacement("cellarOpen", "cellarDoor", [&] { doorAjar(cellarDoor); });
    // Both animations build scene shapes anew for a given phase. They need the same scaled clock
    // Place as the case, or they would miss its trunk and hatch.
    studio.animation("pendulum", 16, [&](double phase) { pendulum(clock, phase); });
    studio.animation("cuckoo", 20, [&](double phase) { cuckoo(clock, phase); });
    return studio.finish();
}

PaintedView entrance() {
    Studio studio({{0, 1.55, 0}, {0, 1.5, 5}, 72});
    const Chamber room = hallChamber(studio.origin(), {6.4, 3.9, 5}, chequeredMarble(), kHallPaper);
    frontDoor(room.farWall(0));
    rug(room.floor(0, 3.6), 1.7, 2.2, kCrimson);
    coatStand(room.floor(-1.45, 4.65));

    const Place mirror = room.farWall(-2.45, 1.5).at(0, 0, -0.06);
    framed(mirror.named("mirror"), 0.85, 1.9, lookingGlass());
    sconce(room.farWall(-1.5, 2.6), 0.9F);

    const Place console = table(room.floor(1.95, 4.3), {1.45, 0.8, 0.6}, kMahogany);
    tableLamp(console.at(0.5, 0, 0.15).scaled(1.2), 0xF0B060, 1.3F);
    framed(room.farWall(2.15, 2.15), 1.1, 0.8, painted(landscape(3)));
    chandelier(room.ceiling(0.4, 0.6), 1.1, 1.8F);
    // For the mirror to show.
    door(room.leftWall(2.9));
    framed(room.leftWall(4.2, 2), 0.7, 0.9, painted(landscape(4)));
    studio.paintBackground();

    studio.item("flashlight",
                [&] { flashlight(console.at(-0.42, 0, -0.15).turned(12).scaled(1.4)); });
    studio.item("gum", [&] { gumPacket(console.at(0.12, 0, -0.2).scaled(1.25)); });
    studio.effect("face", 14, studio.areaAround(mirror, 0.47, 0.5, 0.9),
                  [&](Canvas& view, double phase) {
                      // The offset of 0.04 starts the pulse slightly into its course. From phase 0
                      // to 1 the size grows from 84 to 98, while the opacity follows the pulse.
                      const double presence = pulse(0.04 + phase);
                      paintGhostFace(view, studio.pointOf(mirror.at(0, 0.25, 0)), 84 + 14 * phase,
                                     0.9 * presence);
                  });
    return studio.finish();
}

PaintedView landing() {
    Studio studio({{0, 1.6, 0}, {0, 1.55, 5.6}, 72});
    const Chamber room = hallChamber(studio.origin(), {7.2, 4, 5.6}, floorboards(), 0x7C4848);
    rug(room.floor(0, 3.9), 3.6, 2.2, 0x2C4058);

    // One canvas serves both the framed portrait and the portraitPan picture, so the two show the
    // same painting.
    const Canvas portrait = unclesPortrait();
    framed(room.farWall(-0.15, 2.25).named("portrait"), 1.5, 1.8, painted(portrait).shining(0.35F));
    for (const double x : {-1.35, 1.05}) sconce(room.farWall(x, 2.3), 0.7F);

    const Place chapelDoor = room.farWall(2.35).named("chapelDoor");
    archway(chapelDoor, {1.15, 2.55, 0.4}, stone(0xB0A488), darkness());
    plankDoor(chapelDoor, 1.15, 2.55);

    // The lightning is built at this same Place and repeats the 1.1 by 1.9 opening; if one size
    // changes, the other has to follow.
    const Place casement = room.farWall(-2.55, 2.1);
    moonlitWindow(casement.named("window"), 1.1, 1.9, {0.75, -1.15, -1});
    curtains(room.farWall(-2.55), 1.75, 3.3, 1.05, 0x384C68);

    const Place pedestal = room.floor(0.85, 4.5);
    column(pedestal, 0.13, 0.95, stone(0xD0C8B8));
    chandelier(room.ceiling(0.8, 1.6), 0.9, 2);
    studio.paintBackground();

    studio.item("blockRed", [&] { keyBlock(pedestal.at(0, 0.95, 0).scaled(1.2), kRed); });
    studio.replacement("lightning", "window", [&] {
        window(casement, 1.1, 1.9, painted(lightningSky()).glowing(5));
        casement.light({.position = {0, 0, -0.6}, .light = spectrum(0xC0D0FF) * 1.5F, .radius = 0});
    });
    studio.picture("portraitPan", portrait, {});
    return studio.finish();
}

}  // namespace tolven::scenery
