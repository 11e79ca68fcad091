/*
 * Turns pixels into rays and points into pixels, using a focal length in pixels and a frame with
 * its inverse, so that project undoes rayThrough for points beyond the nearest distance.
 */
#include "scenery/stage/camera.h"

namespace tolven::scenery {

namespace {

/// What is nearer than this, or behind the camera, is projected as if it were this near.
constexpr float kNearest = 0.05F;

// The target must differ from the eye and not lie straight above or below it, or a zero vector
// would be scaled to unit length.
Frame lookingAt(Vec3 eye, Vec3 target) {
    const Vec3 away = unit(target - eye);
    const Vec3 right = unit(cross(kUp, away));
    return {right, cross(away, right), away, eye};
}

}  // namespace

// A picture 640 wide at 90 degrees has a focus of 320 pixels. The inverse is taken from frame_,
// which must therefore be declared before toCamera_.
Camera::Camera(Vec3 eye, Vec3 target, double degrees, Size size)
    : size_(size),
      focus_(size.width / 2.F / std::tan(radians(degrees) / 2)),
      frame_(lookingAt(eye, target)),
      toCamera_(frame_.inverse()) {}

Ray Camera::rayThrough(float x, float y) const {
    return {frame_.origin,
            unit(frame_.direction({x - size_.width / 2.F, size_.height / 2.F - y, focus_}))};
}

double Camera::scaleAt(Vec3 point) const {
    return focus_ / std::max(toCamera_.point(point).z, kNearest);
}

Vec Camera::project(Vec3 point) const {
    const Vec3 seen = toCamera_.point(point) * scaleAt(point);
    return {size_.width / 2.0 + seen.x, size_.height / 2.0 - seen.y};
}

Bounds Camera::boundsOf(std::span<const Stage::Piece> pieces) const {
    if (pieces.empty()) return {};
    Extent filled;
    for (const Stage::Piece& piece : pieces) {
        for (const Vec3 corner : piece.solid.frame().corners()) {
            const auto [x, y] = project(corner);
            filled.include({{x, y, 0}, {x, y, 0}});
        }
    }
    // Adding one keeps the last touched pixel inside: 10.2 to 20.7 becomes 10 to 21.
    return {static_cast<int>(filled.low.x), static_cast<int>(filled.low.y),
            static_cast<int>(filled.high.x) + 1, static_cast<int>(filled.high.y) + 1};
}

}  // namespace tolven::scenery
