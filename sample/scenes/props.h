#pragma once

#include <string>
#include <string_view>

#include "paint/canvas.h"
#include "paint/dyes.h"
#include "paint/screen.h"

// What the scenes have in common: materials, fittings and signs, all lit from the upper left.

namespace tolven::scenes {

constexpr Tint kBrass = rgb(0xC9A04E);
constexpr Tint kIron = rgb(0x59606A);
constexpr Tint kOak = rgb(0x74492A);
constexpr Tint kIvory = rgb(0xF0E4C6);
constexpr Tint kSoot = rgb(0x120E10);

/// Polished metal.
Brush sheen(Box box, Tint metal);
/// Something round that stands upright.
Brush upright(Box box, Tint tint);
/// Something round that lies across.
Brush lying(Box box, Tint tint);

void paintBricks(Canvas& canvas, Box wall, Vec brick, Tint tint);
/// Wood whose grain runs along the longer side.
void paintTimber(Canvas& canvas, Box box, Tint tint);
/// Stained sheet metal with bevelled edges and a rivet in each corner.
void paintPlate(Canvas& canvas, Box box, Tint metal);
void paintRecess(Canvas& canvas, Box box, Tint floor);
void paintBall(Canvas& canvas, Vec centre, double radius, Tint tint);
void paintRing(Canvas& canvas, Vec centre, double radius, double width, Tint metal);
void paintShadow(Canvas& canvas, const Shape& shape, int height);

/// Lamplight that falls on `centre` and leaves the corners to the night. Signs go on after it.
void lightFrom(Canvas& canvas, Vec centre, double reach);

/// One line, centred on `centre`.
void paintLabel(Canvas& canvas, std::string_view text, Vec centre, double size, Tint tint);
void paintKey(Canvas& canvas, Box box, std::string_view label, double size, Tint tint);
void paintNumber(Canvas& canvas, Vec centre, int number);
void paintExitSign(Canvas& canvas, Box box);
/// A line of help on a dark ribbon.
void paintHint(Canvas& canvas, std::string_view text, Vec centre);

}  // namespace tolven::scenes
