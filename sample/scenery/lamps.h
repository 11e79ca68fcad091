#pragma once

#include "scenery/materials.h"
#include "scenery/stage/place.h"

/// Lamps and candles, each with the light it gives.
namespace tolven::scenery {

constexpr Spectrum kLamplight = spectrum(0xFFCE94);
constexpr Spectrum kMoonlight = spectrum(0x8CB0FF);
constexpr Spectrum kFirelight = spectrum(0xFFAC64);

/// Wax and flame only: a group of candles shares one light.
void candle(const Place& foot, double height, unsigned colour = kIvory, double radius = 0.016);
/// Its socket is kCandlestickHeight up.
void candlestick(const Place& foot);
constexpr double kCandlestickHeight = 0.2;
void candelabrum(const Place& foot, float strength);
void chandelier(const Place& ceiling, double drop, float strength);
void sconce(const Place& wall, float strength);
void tableLamp(const Place& foot, unsigned shade, float strength);
void lantern(const Place& foot, float strength);
/// A bulb under a tin shade.
void hangingBulb(const Place& ceiling, double drop, Spectrum light);
/// Says where its flame stands.
Place torch(const Place& wall, float strength);

}  // namespace tolven::scenery
