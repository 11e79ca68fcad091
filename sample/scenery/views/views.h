/*
 * Declares one parameterless function for each picture of a place, returning it as a PaintedView;
 * places that change have one function per state, such as shut and open or unlit and lit.
 */
#pragma once

#include "scenery/scenery.h"

namespace tolven::scenery {

PaintedView greatHall();
PaintedView entrance();
PaintedView landing();

PaintedView study();
PaintedView deskCloseUp();

PaintedView storeroom();
PaintedView wineCellar();
PaintedView wineRackShut();
PaintedView wineRackOpen();

PaintedView boilerRoom();
PaintedView vaultShut();
PaintedView vaultOpen();

PaintedView chapel();
PaintedView secretCloset();
PaintedView dollChestShut();
PaintedView dollChestOpen();
PaintedView altarUnlit();
PaintedView altarLit();

PaintedView steelDoorShut();
PaintedView steelDoorOpen();
PaintedView tunnel();
PaintedView cavern();

}  // namespace tolven::scenery
