#pragma once

#include "scenery/stage/geometry.h"
#include "scenery/stage/material.h"

namespace tolven::scenery {

/// The skin of a solid at one point.
struct Skin {
    Vec3 normal;
    Spectrum colour;
};

/// One solid of a stage: a simple form in the unit cube, stretched into place by a frame.
class Solid {
public:
    enum class Form {
        Box,
        Ball,
        Cone,   ///< Upright, cut off and closed at both ends.
        Sheet,  ///< Flat in z, and missing wherever its texture is clear.
    };

    /// A cone's radius at its ends, and how fast it seems to widen there to the light, which lets
    /// a stack of cones pass for one curve.
    struct Taper {
        float bottom = 1;
        float top = 1;
        float bottomFlare = 0;
        float topFlare = 0;
    };

    Solid(Form form, const Frame& frame, const Material& material, Taper taper);

    /// How far along the ray the solid is first met beyond `after`, or kFar.
    float distance(const Ray& ray, float after) const;
    /// `blur` is the width in metres that one pixel covers there.
    Skin skinAt(Vec3 point, Vec3 normal, float blur) const;
    /// A sheet's normal is on the side that a ray `along` comes from.
    Vec3 normalAt(Vec3 point, Vec3 along) const;

    const Frame& frame() const { return frame_; }
    const Material& material() const { return material_; }

private:
    /// A point on the unrolled surface: the axes it is measured along, its place from -1 to 1,
    /// and the metres that one such unit is worth.
    struct Chart {
        Vec3 across, up;
        float u, v;
        float halfWidth, halfHeight;
    };

    float coneDistance(const Ray& local, float after) const;
    float sheetDistance(const Ray& local, float after) const;
    Vec3 localNormal(Vec3 local) const;
    Chart chartAt(Vec3 local) const;

    Form form_;
    Frame toLocal_;
    Taper taper_;
    Frame frame_;
    Vec3 halfSize_;
    Material material_;
};

}  // namespace tolven::scenery
