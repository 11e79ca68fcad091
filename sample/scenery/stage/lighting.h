#pragma once

#include <array>
#include <vector>

#include "scenery/stage/solid_tree.h"

namespace tolven::scenery {

/// What a ray from the camera comes to.
struct Sight {
    const Solid* solid = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// How much of each source of light reaches a point, from 0 to 1: the light from all around, the
/// moon, and the first lamps that cast shadows.
using Reach = std::array<float, 8>;

/// Works out how a stage's lights fall on it.
class Lighting {
public:
    /// The stage outlives the lighting. `pixelAngle` is the camera's.
    Lighting(const Stage& stage, float pixelAngle);

    Sight look(const Ray& ray) const;
    /// Tries one way to each source, chosen by a point of the unit ball. Many tries averaged give
    /// soft shadows.
    Reach probe(const Sight& sight, Vec3 choice) const;
    /// The light that comes back along the ray from what it sees.
    Spectrum surfaceLight(const Ray& ray, const Sight& sight, const Reach& reaching) const;
    /// That light after mist, moonbeams and the lamps' halos have had their way with it.
    Spectrum throughAir(const Ray& ray, float distance, Spectrum light) const;

private:
    Skin skinOf(const Ray& ray, const Sight& sight) const;
    Spectrum directLight(const Ray& ray, const Sight& sight, const Skin& skin,
                         const Reach& reaching) const;

    const Stage& stage_;
    SolidTree tree_;
    float pixelAngle_;
    std::vector<Lamp> lamps_;  ///< Those that cast shadows come first.
};

}  // namespace tolven::scenery
