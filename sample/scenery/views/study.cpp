/*
 * Paints a study and a close-up of its desk. Both views build the room and the desk with the same
 * helpers, so the desk looks alike in each. The close-up depends on the order of its steps: the
 * open drawer is drawn first, and the key is then placed in it.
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

constexpr DollLook kShelfDolls[] = {
    {0xA83040, 0xC89848}, {0x4868A8, 0x38241C}, {0xD8C8A8, 0x8C4424},
    {0x487858, 0x281C18}, {0xC88898, 0xD8B868}, {0x68488C, 0x583420},
};

Chamber studyChamber(const Place& origin) {
    Chamber room(origin, {6.6, 3.5, 5.2}, {floorboards(), wallpaper(0x58705C), plaster(0x8C8478)});
    room.panel(1.05, wood(kWalnut));
    return room;
}

void dollShelves(const Place& wall) {
    // Row and seat come from one running index: i = 4 gives row 1 and seat 4 % 3 - 1 = 0, the
    // middle of the board 0.72 up. The row has to be read before i++ moves on. The board is drawn
    // with the middle doll, so a row holding just one doll would have no shelf under it.
    for (int i = 0; const DollLook& look : kShelfDolls) {
        const int row = i / 3;
        const int seat = i++ % 3 - 1;
        const Place board = wall.at(0, 0.72 * row, 0);
        if (seat == 0) shelf(board, 1.55, 0.34, wood(kOak));
        doll(board.at(0.48 * seat, 0, -0.17).turned(18 + 10 * seat).scaled(1.1), look);
    }
}

void inkwell(const Place& foot) {
    foot.lathe({{0.04, 0}, {0.042, 0.04}, {0.016, 0.055}, {0.02, 0.07}}, glazed(0x1C2438));
    const Place quill = foot.at(0, 0.05, 0).rolled(-22);
    quill.rod({}, {0, 0.12, 0}, 0.002, plain(kIvory));
    quill.egg({0, 0.16, 0}, {0.016, 0.09, 0.003}, plain(kIvory));
}

/// Says where the drawer is.
Place unclesDesk(const Place& floor) {
    const Place top = desk(floor);
    tableLamp(top.at(-0.58, 0, 0.18).scaled(0.85), 0x389858, 0.75F);
    const Place photo = top.at(0.5, 0.15, 0.16).turned(16).tipped(14);
    framed(photo.named("photo"), 0.2, 0.255, painted(photograph()).shining(0.2F));
    inkwell(top.at(0.2, 0, 0.27));
    book(top.at(-0.22, 0, 0.27).turned(80), {0.17, 0.04, 0.25}, 0x2C3858);
    // The second book is raised by 0.04, the thickness of the first, so that it lies on top.
    book(top.at(-0.22, 0.04, 0.27).turned(-78), {0.15, 0.03, 0.22}, 0x84602C);
    top.at(0.2, 0.005, -0.08).turned(12).tipped(90).sheet(0.19, 0.26, painted(scribbledPage()));

    Place drawer = top.at(0, -0.13, 0.04 - kDeskSize.z / 2);
    drawerFront(drawer.named("drawer"), 0.62, 0.13, wood(0xA06838));
    return drawer;
}

}  // namespace

PaintedView study() {
    Studio studio({{0, 1.6, 0}, {0, 1.35, 5.2}, 72});
    const Chamber room = studyChamber(studio.origin());
    rug(room.floor(0, 3.2), 3.4, 2.4, 0x7C2830);

    const Place hearth = room.farWall(0);
    fireplace(hearth);
    framed(room.farWall(0, 2.4), 1.15, 0.85, painted(landscape(5)));
    candelabrum(hearth.at(-0.76, kMantelHeight, -0.22), 0.55F);
    bookcase(room.farWall(-2.2).named("books"), 1.9, 2.9);
    dollShelves(room.farWall(2.15, 1.45).named("dolls"));
    moonlitWindow(room.leftWall(3.2, 1.9), 1.2, 1.8, {0.55, -0.75, -1});
    armchair(room.floor(-1.5, 3.5).turned(-125), kCrimson);
    unclesDesk(room.floor(1.85, 4.05).turned(8).named("desk"));
    chandelier(room.ceiling(0, 1.8), 0.6, 1.8F);
    studio.paintBackground();

    studio.thing("fireplace", studio.areaAround(hearth, 0.85, 0.05, 1.25));
    studio.item("wineRed",
                [&] { wineBottle(hearth.at(0.8, kMantelHeight, -0.24).scaled(1.15), kRed); });
    studio.effect("fire", 10, studio.areaAround(hearth, 0.8, 0.3, 1.15),
                  [&](Canvas& view, double phase) {
                      const Vec logs = studio.pointOf(hearth.at(0, 0.18, 0));
                      paintFire(view, {logs.x - 30, logs.y - 66, 60, 66}, 6, phase);
                  });
    return studio.finish();
}

PaintedView deskCloseUp() {
    Studio studio({{0, 1.5, 2.95}, {0, 0.76, 4.55}, 62});
    const Chamber room = studyChamber(studio.origin());
    const Place floor = room.floor(0, 4.7);
    const Place drawer = unclesDesk(floor);
    room.floor(0.7, 3.2).light(
        {.position = {0, 1.7, 0}, .light = kLamplight * 0.8F, .radius = 0.3F});
    room.floor(2, 4).light({.position = {0, 1.6, 0}, .light = kMoonlight, .radius = 0.3F});
    studio.paintBackground();

    // unclesDesk returns the drawer and not the desktop, so the height comes from kDeskSize, with
    // 0.003 added to keep the diary clear of the surface.
    studio.item("diary", [&] { diary(floor.at(-0.18, kDeskSize.y + 0.003, -0.12).turned(-14)); });
    // Holds the shut drawer's Place until the callback below replaces it with the open one's. The
    // key reads it afterwards, so drawerOpen has to be drawn before the key, or the key would lie
    // at the shut front.
    Place bottom = drawer;
    studio.lastingSprite("drawerOpen", [&] {
        // The shut front has to leave the scene, or it would show together with the open drawer.
        studio.stage().remove("drawer");
        bottom = openDrawer(drawer, {0.62, 0.13, 0.26}, wood(0xA06838));
    });
    studio.item("key", [&] { brassKey(bottom.at(0, 0.03, 0.05).turned(8)); });
    return studio.finish();
}

}  // namespace tolven::scenery
