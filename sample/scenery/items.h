#pragma once

#include "paint/dyes.h"
#include "scenery/materials.h"
#include "scenery/stage/place.h"

/// What the hero can take. Each stands on its place, larger than life so that it is seen.
namespace tolven::scenery {

constexpr unsigned kRed = dyeOf(Hue::Red).colour;
constexpr unsigned kBlue = dyeOf(Hue::Blue).colour;
constexpr unsigned kYellow = dyeOf(Hue::Yellow).colour;
constexpr unsigned kGreen = dyeOf(Hue::Green).colour;

/// Keeps its colour in any light, which the puzzles depend on.
Material vivid(unsigned colour);

void letter(const Place& foot);
void flashlight(const Place& foot);
void gumPacket(const Place& foot);
void diary(const Place& foot);
/// Lies flat.
void brassKey(const Place& foot);
void wineBottle(const Place& foot, unsigned colour);
void keyBlock(const Place& foot, unsigned colour);
void folder(const Place& foot);
void memo(const Place& foot);
/// Centred on the place.
void ruby(const Place& centre);
/// Lies flat, partly unrolled.
void prayerRoll(const Place& foot);
/// Lies flat.
void candleBundle(const Place& foot);
/// A plain cross 0.4 m high whose arms meet kCrossing up.
void crossShape(const Place& foot, double breadth, const Material& material);
void silverCross(const Place& foot);
constexpr double kCrossing = 0.27;

}  // namespace tolven::scenery
