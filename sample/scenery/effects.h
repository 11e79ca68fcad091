#pragma once

#include "paint/canvas.h"

/// What has no solid form and is painted straight onto a view. Whatever takes a `phase`, from 0 to
/// 1, ends as it begins.
namespace tolven::scenery {

void paintSparkle(Canvas& view, Vec centre, double radius, Tint tint);
/// Flames that stand on the bottom edge of the box.
void paintFire(Canvas& view, Box box, int tongues, double phase);

/// A plume that widens to `radius` on its way.
struct Plume {
    Vec from;
    Vec to;
    double radius;
    double opacity;
};
void paintSteam(Canvas& view, const Plume& plume, double phase);

void paintGhostFace(Canvas& view, Vec centre, double height, double opacity);
/// Lightning that crawls inwards from the rim of a circle.
void paintArcs(Canvas& view, Vec centre, double radius, Tint tint, double phase);
void paintRays(Canvas& view, Vec centre, double radius, Tint tint, double turn);

}  // namespace tolven::scenery
