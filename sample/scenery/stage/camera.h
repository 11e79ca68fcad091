#pragma once

#include <span>

#include "media/rect.h"
#include "paint/shape.h"
#include "scenery/stage/stage.h"

namespace tolven::scenery {

/// Where the hero stands and what he looks at, and the picture that he sees.
class Camera {
public:
    /// `degrees` is the angle of view from the left edge to the right.
    Camera(Vec3 eye, Vec3 target, double degrees = 70, Size size = kRoomViewSize);

    Size size() const { return size_; }
    Ray rayThrough(float x, float y) const;
    /// Where in the picture a point before the camera appears.
    Vec project(Vec3 point) const;
    /// How many pixels a metre takes at that point.
    double scaleAt(Vec3 point) const;
    /// The width that one pixel covers at a distance of one metre.
    float pixelAngle() const { return 1 / focus_; }
    /// The rectangle that the pieces fill, which may reach beyond the picture.
    Bounds boundsOf(std::span<const Stage::Piece> pieces) const;

private:
    Size size_;
    float focus_;
    Frame frame_;
    Frame toCamera_;
};

}  // namespace tolven::scenery
