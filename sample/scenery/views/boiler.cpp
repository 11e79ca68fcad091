/*
 * Furnishes and paints the boiler room and two close views of its vault, shut and open. Helpers
 * build objects from a Place, and some hand back the Place where later things belong, such as the
 * control panel or the vault's ledge. Each view furnishes its room, asks for the countdown corner,
 * paints the background and only then adds what may come and go, since that is measured against
 * the background. The two close views share a camera and a room so that their pictures line up.
 */
#include <string>

#include "paint/easing.h"
#include "puzzles/answers.h"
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

// The frame, the leaf, the lock's offset and the recess behind follow from these two sizes, so a
// change here moves them together.
constexpr double kDoorWidth = 1.3;
constexpr double kDoorHeight = 2.15;
constexpr double kVaultDepth = 0.9;
constexpr unsigned kDoorIron = 0x788488;
constexpr Spectrum kBulbLight = spectrum(0xFFE4B8);

void valveWheel(const Place& hub, double radius) {
    const Material red = glazed(0xA82820);
    hub.hoop(radius, radius / 7, red);
    // Each rod spans the whole rim, so three of them 60 degrees apart make six spokes.
    for (const double degrees : {20, 80, 140}) {
        hub.rolled(degrees).rod({-radius, 0, 0}, {radius, 0, 0}, radius / 10, red);
    }
    hub.rod({0, 0, -0.02}, {0, 0, 0.14}, radius / 5, brass());
}

/// Where the boiler's needle points at a temperature: three quarters of a turn for 100 degrees.
double needleAt(int temperature) {
    // Gives -135 at 0, 0 at 50 and 135 at 100; values outside that range turn the needle further
    // and are not held back.
    return -135 + 2.7 * temperature;
}

// Takes the needle's angle, not a temperature: controlPanel() converts with needleAt() first,
// while beforeTheVault() passes a plain angle of 100.
void gauge(const Place& centre, double radius, double degrees) {
    centre.rod({}, {0, 0, 0.08}, radius, brass());
    centre.at(0, 0, -0.004)
        .sheet(1.8 * radius, 1.8 * radius, painted(dialFace(20, degrees)).shining(0.15F));
}

/// Upright, with a flange every so often.
void riser(const Place& foot, double height, double radius, const Material& metal) {
    foot.rod({}, {0, height, 0}, radius, metal);
    // A flange is added only if its upper edge, at 0.5, 1.5 and so on, lies below the top: a
    // height of 2.6 gets three, a height of 1 gets one.
    for (int flange = 0; flange + 0.5 < height; ++flange) {
        foot.rod({0, flange + 0.45, 0}, {0, flange + 0.5, 0}, radius * 1.45, metal);
    }
}

void firebox(const Place& face) {
    face.box({-0.36, -0.24, 0}, {0.36, 0.24, 0.3}, iron(0x484444));
    for (int slot = -3; slot <= 3; ++slot) {
        face.at(slot * 0.085, -0.15, 0).block({0.04, 0.3, 0.01}, luminous(0xFF7020, 4));
    }
    // The light hangs 0.3 in front of the face, outside the iron box, so that it can reach the
    // room.
    face.light({.position = {0, 0, -0.3},
                .light = spectrum(0xFF7030) * 1.1F,
                .radius = 0.2F,
                .halo = 0.22F});
}

void controlPanel(const Place& panel, int temperature) {
    panel.box({-0.4, -0.36, 0}, {0.4, 0.36, 0.2}, iron(0x4C5850));
    gauge(panel.at(0, 0.09, -0.05), 0.23, needleAt(temperature));
    for (const auto& [x, colour] : {std::pair{-0.22, kGreen}, {0.0, kYellow}, {0.22, kRed}}) {
        panel.ball({x, -0.25, 0}, 0.05, glazed(colour).shining(0.2F));
    }
}

/// Says where its control panel is.
Place boiler(const Place& floor) {
    constexpr double kRadius = 0.9;
    floor.rod({}, {0, 0.18, 0}, kRadius + 0.1, brick());
    floor.lathe({{kRadius, 0.18}, {kRadius, 2.2}, {0.82, 2.42}, {0.6, 2.62}, {0.22, 2.75}},
                copper());
    // The flue starts below the dome's top at 2.75, which hides the joint, and ends at 3.6, the
    // height of the room in boilerRoom().
    riser(floor.at(0, 2.6, 0), 1, 0.2, iron());
    for (const double y : {0.2, 1.0, 2.12}) {
        floor.rod({0, y, 0}, {0, y + 0.1, 0}, kRadius + 0.015, iron());
        // The 21 rivets of a band cover the front and a little beyond the sides; the back, which
        // the view does not show, has none.
        for (int degrees = -100; degrees <= 100; degrees += 10) {
            floor.turned(degrees).ball({0, y + 0.05, -kRadius - 0.012}, 0.022, brass());
        }
    }
    const Place front = floor.at(0, 0, -kRadius - 0.06);
    firebox(front.at(0, 0.6, 0));

    // The name stays with the returned Place, so boilerRoom() can remove this panel by name and
    // build the next one on the same spot.
    Place panel = front.at(0, 1.55, 0).named("dial");
    controlPanel(panel, kDialStart);
    return panel;
}

void vaultLock(const Place& centre) {
    centre.rod({0, 0, -0.09}, {}, 0.3, iron(0x585C60));
    centre.at(0, 0, -0.09).hoop(0.3, 0.022, brass());
    centre.egg({0, 0, -0.09}, {0.05, 0.05, 0.04}, brass());
    for (const double degrees : {0, 90, 180, 270}) {
        const Place socket = centre.rolled(degrees).at(0, 0.17, -0.09);
        socket.box({-0.068, -0.068, -0.006}, {0.068, 0.068, 0}, brass());
        socket.box({-0.052, -0.052, -0.008}, {0.052, 0.052, 0}, darkness());
    }
}

void vaultDoor(const Place& wall, double degreesOpen) {
    doorFrame(wall, kDoorWidth, kDoorHeight, iron(0x50545C));
    // The leaf turns about its left edge, and the lock is placed from the hinge so that it swings
    // along.
    const Place hinge = wall.at(-kDoorWidth / 2, 0, -0.06).turned(degreesOpen);
    rivetedLeaf(hinge, kDoorWidth, kDoorHeight, iron(kDoorIron));
    vaultLock(hinge.at(kDoorWidth / 2, 1.13, 0).named("lock"));
}

Chamber boilerChamber(const Place& origin, Vec3 size) {
    Chamber room(origin, size, {flagstones(0x78746C), brick(0x8C6858), plaster(0x686460)});
    for (const double drop : {0.25, 0.5}) {
        // Rolled by 90 degrees, the upright pipe lies flat and runs from the right end across the
        // whole wall.
        riser(room.farWall(size.x / 2, size.y - drop).at(0, 0, -0.14).rolled(90), size.x,
              0.05 + drop / 12, iron(0x80746C));
    }
    return room;
}

Chamber beforeTheVault(Studio& studio) {
    Chamber room = boilerChamber(studio.origin(), {5, 3.1, 3.4});
    hangingBulb(room.ceiling(0.7, 1.8), 0.5, kBulbLight * 1.6F);
    room.floor(-2, 1.6).light(
        {.position = {0, 0.6, 0}, .light = spectrum(0xFF7030) * 1.2F, .radius = 0.3F});
    riser(room.farWall(1.3).at(0, 0, -0.14), 2.6, 0.07, copper());
    riser(room.farWall(1.65).at(0, 0, -0.12), 2.6, 0.045, iron());
    riser(room.farWall(-1.6).at(0, 0, -0.16), 2.6, 0.1, iron());
    // The wheel's shaft reaches back to -0.32 + 0.14 = -0.18, inside the copper pipe, whose front
    // is at -0.21.
    valveWheel(room.farWall(1.3, 1.05).at(0, 0, -0.32), 0.16);
    gauge(room.farWall(1.3, 1.8).at(0, 0, -0.28), 0.13, 100);
    return room;
}

const Camera kBeforeTheVault({0, 1.35, 0.2}, {0, 1.2, 3.4}, 70);

void plumbing(const Place& tank) {
    // Starts inside the tank's shell and ends at the centre of the lower wall pipe in
    // boilerRoom(): 3.6 - 0.5 = 3.1 high, and 5.1 + 0.56 = 5.66 deep, which is 0.14 before the
    // wall at 5.8.
    tank.pipe({{0.7, 2.3, 0}, {1.2, 2.3, 0}, {1.2, 2.3, 0.56}, {1.2, 3.1, 0.56}}, 0.07, copper());
    tank.pipe({{-0.8, 1.9, 0}, {-1.35, 1.9, 0.2}, {-1.35, 0, 0.2}}, 0.08, iron());
    valveWheel(tank.at(-1.35, 1.4, 0), 0.17);
}

/// Says where the back of its ledge is.
Place vault(const Place& doorway) {
    recess(doorway, {kDoorWidth + 0.24, kDoorHeight + 0.12, kVaultDepth}, iron(0x484440));
    const Place back = doorway.at(0, 0, kVaultDepth);
    for (int pipe = -3; pipe <= 3; ++pipe) {
        // The square of an odd number leaves 1 when divided by 4, so odd pipes start 0.3 lower and
        // are 0.3 longer: all tops end at 2.3, but neighbouring flanges are staggered.
        const double sunk = 0.3 * (pipe * pipe % 4);
        riser(back.at(pipe * 0.23, -sunk, -0.1), 2.3 + sunk, 0.05,
              (pipe % 2 ? copper() : iron()).shaded(0.6F));
    }
    valveWheel(back.at(0.25, 0.55, -0.3), 0.15);
    Place ledge = back.at(0, 1.05, -0.15);
    shelf(ledge, 1.5, 0.45, wood(kOak));
    ledge.at(-0.25, 0, -0.25).block({0.3, 0.05, 0.26}, cloth(0x303868));
    doorway.light({.position = {0, 2, 0.2}, .light = spectrum(0xFFA070) * 0.8F});
    return ledge;
}

}  // namespace

PaintedView boilerRoom() {
    Studio studio({{0, 1.6, 0}, {0, 1.4, 5.8}, 72});
    const Chamber room = boilerChamber(studio.origin(), {7.2, 3.6, 5.8});
    hangingBulb(room.ceiling(0.9, 3.3), 0.85, kBulbLight * 2.1F);
    hangingBulb(room.ceiling(-2.2, 4), 1.1, kBulbLight * 1.1F);

    const Place tank = room.floor(-0.3, 5.1);
    const Place panel = boiler(tank);
    plumbing(tank);
    room.farWall(1.27, 1.7).named("plate").box(
        {-0.33, -0.21, -0.03}, {0.33, 0.21, 0},
        painted(label(std::to_string(kDialTarget) + "°", {160, 100}, rgb(0xF0ECE0), rgb(0x183878)))
            .shining(0.15F));
    const Place doorway = room.farWall(2.6);
    vaultDoor(doorway.named("ironDoor"), 0);

    const Place bench = table(room.floor(-2.2, 4.2).turned(-10), {1.4, 0.85, 0.7}, kPine);
    bench.at(0.42, 0, 0.1).block({0.32, 0.14, 0.18}, iron(0x9C3C30));
    bottle(bench.at(-0.5, 0, 0.15), glazed(0x584020));
    const Place crateTop = crate(room.floor(1.05, 4.3).turned(18), {0.6, 0.45, 0.55});
    studio.paintForCountdown();
    studio.paintBackground();

    studio.replacement("ironDoorOpen", "ironDoor", [&] {
        // Less wide than close up, or it would hide the plate.
        vaultDoor(doorway, 96);
        vault(doorway);
    });
    // Just the panel is rebuilt, with the same kDialTarget that the plate shows, so the two agree.
    studio.replacement("gaugeSafe", "dial", [&] { controlPanel(panel, kDialTarget); });
    studio.item("file", [&] { folder(bench.at(-0.1, 0, -0.1).turned(-12)); });
    studio.item("blockYellow", [&] { keyBlock(crateTop.scaled(1.15), kYellow); });
    const Place leak = tank.at(1.2, 2.35, 0);
    // The area is centred 0.3 to the right of the leak, because the steam heads 42 pixels to the
    // right while it climbs 62.
    studio.effect("steam", 12, studio.areaAround(leak.at(0.3, 0, 0), 0.8, 0.25, 1.2),
                  [&](Canvas& view, double phase) {
                      const Vec from = studio.pointOf(leak);
                      paintSteam(view, {from, from + Vec{42, -62}, 34, 0.3}, phase);
                  });
    return studio.finish();
}

PaintedView vaultShut() {
    Studio studio(kBeforeTheVault);
    vaultDoor(beforeTheVault(studio).farWall(0), 0);
    studio.paintForCountdown();
    studio.paintBackground();
    return studio.finish();
}

PaintedView vaultOpen() {
    Studio studio(kBeforeTheVault);
    const Place doorway = beforeTheVault(studio).farWall(0);
    vaultDoor(doorway, 140);
    const Place ledge = vault(doorway);
    studio.paintForCountdown();
    studio.paintBackground();

    studio.item("ruby", [&] { ruby(ledge.at(-0.25, 0.17, -0.27).scaled(1.5)); });
    studio.item("memo", [&] { memo(ledge.at(0.33, 0, -0.3).scaled(1.35)); });
    const Place floorPipe = doorway.at(0, 0, kVaultDepth).at(-0.35, 0.1, -0.3);
    studio.effect("vapour", 12, studio.areaAround(floorPipe.at(0.35, 0, 0), 0.75, 0.2, 0.85),
                  [&](Canvas& view, double phase) {
                      const Vec from = studio.pointOf(floorPipe);
                      paintSteam(view, {from, from + Vec{64, -60}, 44, 0.2}, phase);
                  });
    // Over the whole view there is no border to fade at. Across the 14 frames the third value
    // grows from 110 to 110 + 480 * 13 / 14, about 556.
    studio.effect("whiteout", 14, kWholeView, [&](Canvas& view, double phase) {
        const Vec from = studio.pointOf(ledge);
        const double force = pulse(0.05 + phase);
        paintSteam(view, {from, from + Vec{0, -30}, 110 + 480 * phase, 0.75 * force}, phase);
    });
    return studio.finish();
}

}  // namespace tolven::scenery
