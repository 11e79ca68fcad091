#pragma once

#include "paint/canvas.h"

// What turns up in the rooms, the puzzles, the menus and the films alike.

namespace tolven {

struct Bough {
    Vec from;
    double degrees;
    double length;
    int forks;  ///< How many times it divides on the way to its twigs.
};

/// A bare tree, given its trunk.
void paintTree(Canvas& canvas, Noise& noise, const Bough& bough, Tint bark);

struct Cobweb {
    Vec corner;
    double reach;
    double degrees = 0;  ///< It spreads over the quarter turn that starts here.
    Tint silk = rgb(0xD8DCE0, 0.3);
    double thread = 0.7;
};

void paintCobweb(Canvas& canvas, const Cobweb& web);

/// Darkens the corner of a room view where the game writes its countdown, in a red that is lost on
/// anything but black. It shows as a stain, so it is only for the boiler room.
void shadeCountdownCorner(Canvas& view);

}  // namespace tolven
