#pragma once

#include "paint/canvas.h"

// The boiler's fittings, which the dial's picture and the movies share.

namespace tolven::scenes {

/// `reading` runs from 0 to 1, and the last quarter of the scale is red.
void paintGauge(Canvas& canvas, Vec centre, double radius, double reading);
/// A brick wall, pipes up both sides and the boiler's riveted drum between them.
void paintBoiler(Canvas& canvas);

}  // namespace tolven::scenes
