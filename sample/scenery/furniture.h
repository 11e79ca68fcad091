#pragma once

#include "scenery/materials.h"
#include "scenery/stage/place.h"

/// What stands about the house. A piece that belongs against a wall has its back at the place;
/// the others are centred on it.
namespace tolven::scenery {

void rug(const Place& floor, double width, double length, unsigned colour);
/// Says where the middle of its top is, as do the next three.
Place table(const Place& floor, Vec3 size, unsigned timber = kWalnut);
Place roundTable(const Place& floor);
Place desk(const Place& floor);
Place crate(const Place& floor, Vec3 size);
constexpr Vec3 kDeskSize{1.6, 0.78, 0.8};

/// Centred on the place.
void drawerFront(const Place& face, double width, double height, const Material& timber);
/// The same pulled out of its hole. Says where the middle of its bottom is.
Place openDrawer(const Place& face, Vec3 size, const Material& timber);

void armchair(const Place& floor, unsigned colour);
void pew(const Place& floor, double width);
void bookcase(const Place& wall, double width, double height);
/// Lies flat, its spine to the left.
void book(const Place& foot, Vec3 size, unsigned colour);
void shelf(const Place& wall, double width, double depth, const Material& material);
/// Centred on the place.
void framed(const Place& wall, double width, double height, const Material& picture);
void vase(const Place& foot, unsigned colour);
/// On its foot, a metre high.
void barrel(const Place& floor);
void bottle(const Place& foot, const Material& glass);
void sack(const Place& floor);

struct DollLook {
    unsigned dress;
    unsigned hair;
    bool thirdEye = false;
};
/// Sits with its legs out, half a metre high.
void doll(const Place& seat, const DollLook& look);
/// Centred on the place.
void dollHead(const Place& centre, const DollLook& look);

}  // namespace tolven::scenery
