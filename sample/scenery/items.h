#pragma once

#include "scenery/materials.h"
#include "scenery/stage/place.h"

/// What the hero can take. Each stands on its place, larger than life so that it is seen.
namespace tolven::scenery {

constexpr unsigned kRed = 0xE02830;
constexpr unsigned kBlue = 0x3068F0;
constexpr unsigned kYellow = 0xF0CC28;
constexpr unsigned kGreen = 0x30C050;
/// In the order in which they burn on the altar.
constexpr unsigned kCandleColours[] = {0xF4F0E8, kRed, kGreen, kYellow, kBlue};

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
