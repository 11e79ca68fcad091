/*
 * Works out the light that a ray brings back from the stage. The caller first asks look for the
 * solid that is hit, then probe for one trial of each source, and hands the resulting shares to
 * surfaceLight; in between it may average the shares of neighbouring points. throughAir comes
 * last, because it lays mist, moonbeams and halos over the surface's light and applies the
 * exposure. The lamps are a sorted copy of the stage's, so that a lamp's index also gives its slot
 * in Reach.
 */
#include "scenery/stage/lighting.h"

#include "paint/noise.h"

namespace tolven::scenery {

namespace {

constexpr std::size_t kAround = 0;
constexpr std::size_t kMoon = 1;
constexpr std::size_t kFirstLamp = 2;
// Reach has 8 slots, which leaves 6 for lamps. Lamps beyond these, and lamps without a radius, are
// dimmed by the share of the surrounding light instead.
constexpr std::size_t kShadowingLamps = Reach().size() - kFirstLamp;
/// Reflections are faint, so nobody misses their shadows.
constexpr Reach kReachInReflections{0.8F, 1, 0.7F, 0.7F, 0.7F, 0.7F, 0.7F, 0.7F};

constexpr float kHorizon = 60;
/// A ray starts this far off the surface that it leaves.
constexpr float kLift = 0.002F;
/// Things nearer than this to a point keep the surrounding light from it.
constexpr float kCornerShade = 0.55F;
constexpr float kBeamLength = 7;
/// The share of a moonbeam that each metre of dusty air turns towards the eye.
constexpr float kDust = 0.022F;
/// The share of a lamp's light that comes back from the walls.
constexpr float kBounce = 0.075F;

/// Gentler than nature's, or a room would be either black or burnt out.
float falloff(float squaredDistance) {
    // At 1 metre this gives 1, at 2 metres about 0.38 where the inverse square would give 0.25,
    // and at the lamp itself no more than about 2.2.
    return 1 / (0.45F + 0.55F * squaredDistance);
}

/// How much of the beam passes the glazing bars, for a point in the window's frame.
float throughPanes(Vec3 local) {
    constexpr int kColumns = 2;
    constexpr int kRows = 3;
    if (local.z < 0 || std::abs(local.x) > 1 || std::abs(local.y) > 1) return 0;
    // The edges of the bars' shadows blur with distance from the window.
    const float softness = 0.03F + 0.012F * local.z;
    const auto clearOfBars = [&](float place, int panes) {
        const float pane = (place + 1) / 2 * panes;
        // Measures how far the place is from the nearest edge of its pane, 0 to 0.5. With 2
        // columns, x 0 gives pane 1.0 and so a bar, while x 0.5 gives pane 1.5, the middle of a
        // pane.
        return smoothStep(0.02F, 0.02F + softness, 0.5F - std::abs(pane - std::floor(pane) - 0.5F));
    };
    return clearOfBars(local.x, kColumns) * clearOfBars(local.y, kRows);
}

float dustIn(const Moonbeam& beam, const Ray& ray, float distance) {
    constexpr Extent kBeam{{-1, -1, 0}, {1, 1, kBeamLength}};
    constexpr int kSteps = 12;
    // The direction is not made unit length again, so distances along the local ray still compare
    // with `distance`.
    const Ray local = beam.toWindow.ray(ray);
    const Span inside = kBeam.crossing(local.from, kOnes / local.along);
    const float from = std::max(inside.enters, 0.F);
    const float step = (std::min(inside.leaves, distance) - from) / kSteps;
    // Written as a negation so that it also catches NaN, which a ray running exactly along a side
    // of the beam can produce, besides a plain miss.
    if (!(step > 0)) return 0;
    float lit = 0;
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 point = local.at(from + (i + 0.5F) * step);
        lit += (1 - point.x * point.x) * (1 - point.y * point.y) * (1 - point.z / kBeamLength);
    }
    return lit * step * kDust * 2;
}

float haloOf(const Lamp& lamp, const Ray& ray, float distance) {
    // Finds where the visible stretch of the ray passes closest to the lamp; this needs a unit
    // direction. A ray through the lamp gets 0.3, and one that misses by the halo's size about
    // 0.11.
    const Vec3 miss =
        ray.at(std::clamp(dot(lamp.position - ray.from, ray.along), 0.F, distance)) - lamp.position;
    const float spread = 1 + dot(miss, miss) / (lamp.halo * lamp.halo);
    return 0.3F / (spread * std::sqrt(spread));
}

/// Years of dust and damp, which also hide that the textures repeat.
float grimeAt(Vec3 point) {
    // Mixing z into both coordinates keeps the pattern from smearing into stripes on walls that
    // run along z.
    return 0.72 +
           0.5 * Noise(7).clouds({point.x * 1.7 + point.z * 1.1, point.y * 1.2 + point.z * 1.3});
}

float highlight(const Ray& ray, Vec3 normal, Vec3 toLight) {
    const float aim = std::max(0.F, dot(normal, unit(toLight - ray.along)));
    // Falls off steeply: an aim of 1 gives 1, but 0.9 gives only about 0.1.
    return aim / (28 - 27 * aim) * aim / (12 - 11 * aim);
}

}  // namespace

Lighting::Lighting(const Stage& stage, float pixelAngle)
    : stage_(stage), tree_(stage), pixelAngle_(pixelAngle), lamps_(stage.lamps) {
    // probe stops at the first lamp without a radius, so those with one have to come first.
    std::ranges::stable_partition(lamps_, [](const Lamp& lamp) { return lamp.radius > 0; });
}

Sight Lighting::look(const Ray& ray) const {
    const auto [solid, distance] = tree_.firstHit(ray);
    if (!solid) return {.distance = kHorizon};
    const Vec3 point = ray.at(distance);
    return {solid, point, solid->normalAt(point, ray.along), distance};
}

Reach Lighting::probe(const Sight& sight, Vec3 choice) const {
    Reach reach;
    reach.fill(1);
    if (!sight.solid || sight.solid->material().glow > 0) return reach;
    const Vec3 from = sight.point + sight.normal * kLift;

    // Adding a unit vector to the normal favours directions near the normal. The factor 1.02 keeps
    // the sum from vanishing when the two are opposite. The choice must not be zero.
    const Vec3 outwards = unit(sight.normal * 1.02F + unit(choice));
    reach[kAround] = !tree_.blocks({from, outwards}, kCornerShade * length(choice));
    for (const Moonbeam& beam : stage_.moonbeams) {
        const Vec3 local = beam.toWindow.point(from);
        if (throughPanes(local) > 0) {
            // The ray stops 0.15 short of the window's plane, so that what fills the opening does
            // not block the beam.
            reach[kMoon] = !tree_.blocks({from, choice * 0.02F - beam.along}, local.z - 0.15F);
        }
    }
    for (std::size_t i = 0; i < std::min(lamps_.size(), kShadowingLamps); ++i) {
        const Lamp& lamp = lamps_[i];
        if (lamp.radius == 0) break;
        const Vec3 way = lamp.position + choice * lamp.radius - from;
        // `way` is not a unit vector, so the limit is a fraction of it. With a radius of 0.1 and a
        // length of 2 the ray ends at 0.95, before the lamp's own body.
        reach[kFirstLamp + i] =
            dot(way, sight.normal) > 0 && !tree_.blocks({from, way}, 1 - lamp.radius / length(way));
    }
    return reach;
}

Skin Lighting::skinOf(const Ray& ray, const Sight& sight) const {
    // The floor of 0.1 limits the widening at grazing angles to about 3.2 times.
    const float slant = std::max(0.1F, -dot(sight.normal, ray.along));
    return sight.solid->skinAt(sight.point, sight.normal,
                               sight.distance * pixelAngle_ / std::sqrt(slant));
}

Spectrum Lighting::directLight(const Ray& ray, const Sight& sight, const Skin& skin,
                               const Reach& reaching) const {
    const Material& material = sight.solid->material();
    if (material.glow > 0) {
        const float facing = -dot(sight.normal, ray.along);
        return skin.colour * material.glow * (0.45F + 0.55F * facing);
    }

    Spectrum around = stage_.ambient * (0.85F + 0.25F * skin.normal.y);
    Spectrum falling;
    Spectrum glinting;
    const auto shine = [&](Spectrum light, Vec3 toLight) {
        falling += light * std::max(0.F, dot(skin.normal, toLight));
        if (material.gloss > 0) glinting += light * highlight(ray, skin.normal, toLight);
    };
    for (std::size_t i = 0; i < lamps_.size(); ++i) {
        const Lamp& lamp = lamps_[i];
        const Vec3 way = lamp.position - sight.point;
        const Vec3 toLamp = unit(way);
        float share = falloff(dot(way, way));
        // A shaded lamp sends 0.4 of its light out level and up to 1.3 of it steeply up or down.
        if (lamp.shaded) share *= 0.4F + 0.9F * smoothStep(0.5F, 0.7F, std::abs(toLamp.y));
        share *= reaching[lamp.radius > 0 && i < kShadowingLamps ? kFirstLamp + i : kAround];
        shine(lamp.light * share, toLamp);
        // The bounce fades as if the lamp were half as far away, and it ignores the lamp's own
        // shadow.
        around += lamp.light * (kBounce * falloff(dot(way, way) / 4));
    }
    for (const Moonbeam& beam : stage_.moonbeams) {
        const float share = throughPanes(beam.toWindow.point(sight.point)) * reaching[kMoon];
        if (share > 0) shine(beam.light * share, -beam.along);
    }

    // Squaring deepens the corners: a share of 0.5 leaves about 0.33, and 0 still leaves 0.1.
    const float openness = 0.1F + 0.9F * reaching[kAround] * reaching[kAround];
    const Spectrum scattered = (falling + around * openness) * grimeAt(sight.point) * material.matt;
    return skin.colour * (scattered + kOnes * material.shine) +
           glinting * (material.metal ? skin.colour : kOnes) * material.gloss;
}

Spectrum Lighting::surfaceLight(const Ray& ray, const Sight& sight, const Reach& reaching) const {
    if (!sight.solid) return {};
    const Skin skin = skinOf(ray, sight);
    const Spectrum own = directLight(ray, sight, skin, reaching);
    const Material& material = sight.solid->material();
    if (material.mirror == 0) return own;

    const Ray bounced{sight.point + sight.normal * kLift,
                      ray.along - skin.normal * 2 * dot(ray.along, skin.normal)};
    Sight image = look(bounced);
    if (!image.solid) return own;
    // The whole path counts, so that the reflected surface is sampled at the width a pixel covers
    // there. The image's own mirror is not followed, which ends the chain after one bounce.
    image.distance += sight.distance;
    return own + directLight(bounced, image, skinOf(bounced, image), kReachInReflections) *
                     (material.metal ? skin.colour : kOnes) * material.mirror;
}

Spectrum Lighting::throughAir(const Ray& ray, float distance, Spectrum light) const {
    if (stage_.mist > 0) light = mix(stage_.mistColour, light, std::exp(-stage_.mist * distance));
    for (const Moonbeam& beam : stage_.moonbeams) light += beam.light * dustIn(beam, ray, distance);
    for (const Lamp& lamp : lamps_) {
        if (lamp.halo > 0) {
            // Dividing by the strongest channel keeps the lamp's hue but makes the halo
            // independent of its power: light of 4, 2, 1 counts as 1, 0.5, 0.25.
            light += lamp.light * (haloOf(lamp, ray, distance) / largestOf(lamp.light));
        }
    }
    return light * stage_.exposure;
}

}  // namespace tolven::scenery
