#pragma once

#include "paint/canvas.h"

// The Shadow's two life-size puppets. Each is painted with the base of its neck at the origin.

namespace tolven::scenes {

/// Down to the waist. The axe rises and then falls on the viewer as `swing` goes from 0 to 1.
/// `turn` runs from -1, facing the viewer's left, to 1.
void paintAxePuppet(Canvas& canvas, double swing, double turn);

constexpr Vec kMuzzle{0, 38};

/// Whole, aiming at the viewer.
void paintGunPuppet(Canvas& canvas);
void paintMuzzleFlash(Canvas& canvas, Vec centre, double radius);

}  // namespace tolven::scenes
