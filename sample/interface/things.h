#pragma once

#include "paint/canvas.h"
#include "paint/dyes.h"

// The things that the hero carries. Each stands upright around (0, 0) and is at most 100 tall.

namespace tolven::interface {

void paintKey(Canvas& canvas);
void paintFlashlight(Canvas& canvas);
void paintGumPacket(Canvas& canvas);
void paintChewedGum(Canvas& canvas);
void paintBottle(Canvas& canvas, Hue hue);
void paintKeyBlock(Canvas& canvas, Hue hue);
void paintCandle(Canvas& canvas, Hue hue);
/// The flame that belongs on a candle.
void paintFlame(Canvas& canvas);
void paintCandleBundle(Canvas& canvas);
void paintCross(Canvas& canvas);
void paintRuby(Canvas& canvas);
void paintHolyCross(Canvas& canvas);

/// Where the cross's arms meet, and how small the ruby is when it is set there.
constexpr Vec kSocket{0, -14};
constexpr double kRubyInSocket = 0.32;

}  // namespace tolven::interface
