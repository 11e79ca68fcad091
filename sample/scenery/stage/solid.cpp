/*
 * Finds where a ray meets a solid, and what normal and colour it has there. The work is done in
 * the solid's own space, where each form fits the cube from -1 to 1. The local ray is not brought
 * back to unit length, so a step along it is the same number as on the stage's ray and distances
 * of different solids can be compared. Normals and texture charts use the frame or its inverse to
 * get back to the stage.
 */
#include "scenery/stage/solid.h"

namespace tolven::scenery {

namespace {

constexpr float kOnTheEnd = 0.9995F;

// A ray that starts inside meets the far wall: a span from 2 to 5 gives 2 after 0, 5 after 3, and
// kFar after 5.
float firstBeyond(Span span, float after) {
    if (span.enters > span.leaves || span.leaves <= after) return kFar;
    return span.enters > after ? span.enters : span.leaves;
}

/// Where a t² + 2 b t + c is zero.
Span roots(double a, double b, double c) {
    const double square = b * b - a * c;
    // A span that enters after it leaves stands for no meeting, which firstBeyond and the cone's
    // checks turn down.
    if (square < 0 || a == 0) return {kFar, -kFar};
    const float first = (-b - std::sqrt(square)) / a;
    const float second = (-b + std::sqrt(square)) / a;
    return {std::min(first, second), std::max(first, second)};
}

float ballDistance(const Ray& ray, float after) {
    // Solved from the nearest point, or a small far ball would drown in rounding.
    const float speed = dot(ray.along, ray.along);
    const float nearest = -dot(ray.from, ray.along) / speed;
    const Vec3 miss = ray.at(nearest);
    // At the nearest point the ray runs square to the line from the centre, so b is 0 and both
    // roots lie equally far off.
    const Span inside = roots(speed, 0, dot(miss, miss) - 1);
    return firstBeyond({nearest + inside.enters, nearest + inside.leaves}, after);
}

}  // namespace

Solid::Solid(Form form, const Frame& frame, const Material& material, Taper taper)
    : form_(form),
      toLocal_(frame.inverse()),
      taper_(taper),
      frame_(frame),
      halfSize_(length(frame.right), length(frame.up), length(frame.away)),
      material_(material) {}

float Solid::distance(const Ray& ray, float after) const {
    const Ray local = toLocal_.ray(ray);
    switch (form_) {
    case Form::Box: return firstBeyond(kUnitCube.crossing(local.from, kOnes / local.along), after);
    case Form::Ball: return ballDistance(local, after);
    case Form::Cone: return coneDistance(local, after);
    case Form::Sheet: return sheetDistance(local, after);
    }
    return kFar;
}

float Solid::coneDistance(const Ray& local, float after) const {
    const Vec3 along = local.along;
    const float nearest = -dot(local.from, along) / dot(along, along);
    const Vec3 from = local.at(nearest);
    const float slope = (taper_.top - taper_.bottom) / 2;
    const float radius = taper_.bottom + slope * (from.y + 1);
    const float growth = slope * along.y;
    // Puts the ray into x² + z² = r², where r itself changes by `growth` with each step. With a
    // steep flare the first factor can be negative, which is why roots sorts its two results.
    const Span side = roots(along.x * along.x + along.z * along.z - growth * growth,
                            from.x * along.x + from.z * along.z - radius * growth,
                            from.x * from.x + from.z * from.z - radius * radius);
    float first = kFar;
    const auto offer = [&](float step) {
        if (nearest + step > after) first = std::min(first, nearest + step);
    };
    for (float step : {side.enters, side.leaves}) {
        // The formula describes a cone without ends, so meetings above or below the solid are
        // dropped.
        if (std::abs(from.y + along.y * step) <= 1) offer(step);
    }
    for (float end : {-1.F, 1.F}) {
        // For a level ray this divides by 0, and the infinite or undefined point then fails the
        // test against the rim.
        const float step = (end - from.y) / along.y;
        const Vec3 point = from + along * step;
        const float rim = end < 0 ? taper_.bottom : taper_.top;
        if (point.x * point.x + point.z * point.z <= rim * rim) offer(step);
    }
    return first;
}

float Solid::sheetDistance(const Ray& local, float after) const {
    const float distance = -local.from.z / local.along.z;
    const Vec3 point = local.at(distance);
    const bool meets = distance > after && std::abs(point.x) <= 1 && std::abs(point.y) <= 1;
    if (!meets) return kFar;
    const Texture* texture = material_.texture.get();
    // Only a texture laid once over the sheet can leave holes. Its rows count downwards, so y = 1
    // is row 0.
    if (texture && material_.tile == 0 &&
        texture->isClearAt((1 + point.x) / 2, (1 - point.y) / 2)) {
        return kFar;
    }
    return distance;
}

Vec3 Solid::localNormal(Vec3 local) const {
    switch (form_) {
    case Form::Box: {
        // The edges are only rounded to the light, which is enough to make them glint.
        const float bevel = std::min(material_.bevel, smallestOf(halfSize_));
        const auto lean = [&](int axis) {
            // Metres from the face on this axis. With a bevel of 0.01, a point on top and 0.004
            // from the right edge gets leans of 0.006 and 0.01, and at the edge itself both are
            // 0.01, halfway between the faces.
            const float inset = (1 - std::abs(local[axis])) * halfSize_[axis];
            return std::copysign(std::max(0.F, bevel - inset), local[axis]);
        };
        return Vec3(lean(0), lean(1), lean(2)) * halfSize_;
    }
    case Form::Ball: return local;
    case Form::Cone: {
        if (std::abs(local.y) > kOnTheEnd) return {0, local.y, 0};
        const float flare = std::lerp(taper_.bottomFlare, taper_.topFlare, (local.y + 1) / 2);
        // The slope of the outline tilts the normal: where the cone widens upwards, flare is
        // positive and the side faces a little down.
        return {local.x, -flare * std::sqrt(local.x * local.x + local.z * local.z), local.z};
    }
    case Form::Sheet: break;
    }
    return -kAway;
}

Vec3 Solid::normalAt(Vec3 point, Vec3 along) const {
    const Vec3 local = localNormal(toLocal_.point(point));
    // Normals go through the transposed inverse, or they would tilt wrongly on stretched solids.
    // For a ball twice as wide as high, (0.7, 0.7) becomes (0.35, 0.7) before unit.
    const Vec3 normal{dot(toLocal_.right, local), dot(toLocal_.up, local),
                      dot(toLocal_.away, local)};
    if (dot(normal, normal) == 0) return -along;
    return unit(form_ == Form::Sheet && dot(normal, along) > 0 ? -normal : normal);
}

Solid::Chart Solid::chartAt(Vec3 local) const {
    // Metres to each pair of faces. The smallest tells which face of a box the point is on.
    const Vec3 inset = (kOnes - greatest(local, -local)) * halfSize_;
    const bool flatTop = form_ == Form::Box ? inset.y < std::min(inset.x, inset.z)
                                            : form_ == Form::Cone && std::abs(local.y) > kOnTheEnd;
    if (flatTop) return {frame_.right, frame_.away, local.x, local.z, halfSize_.x, halfSize_.z};
    if (form_ == Form::Ball || form_ == Form::Cone) {
        // Runs from -1 to 1 with 0 at the front, so the texture's seam is at the back. A point at
        // the far right gives 0.5.
        const float turn = std::atan2(local.x, -local.z) * 2 / kFullTurn;
        return {frame_.right, frame_.up, turn, local.y, halfSize_.x * kFullTurn / 2, halfSize_.y};
    }
    if (form_ == Form::Box && inset.x < inset.z) {
        return {frame_.away, frame_.up, local.z, local.y, halfSize_.z, halfSize_.y};
    }
    return {frame_.right, frame_.up, local.x, local.y, halfSize_.x, halfSize_.y};
}

Skin Solid::skinAt(Vec3 point, Vec3 normal, float blur) const {
    Skin skin{normal, material_.colour};
    if (!material_.texture) return skin;

    const Texture& texture = *material_.texture;
    const Chart chart = chartAt(toLocal_.point(point));
    const bool tiled = material_.tile > 0;
    const float width = tiled ? material_.tile : 2 * chart.halfWidth;
    const float height = tiled ? material_.tile : 2 * chart.halfHeight;
    // With a tile of 0.5 on a face 2 metres wide, u runs from 0 to 4 and the texture repeats four
    // times. Without a tile it runs from 0 to 1.
    const float u = (1 + chart.u) * chart.halfWidth / width;
    const float v = 1 - (1 + chart.v) * chart.halfHeight / height;
    const float spread = blur / width;
    const Spectrum here = texture.at(u, v, spread);
    skin.colour = skin.colour * here;

    if (material_.relief > 0) {
        // What is dark in the texture is taken to lie deep.
        const float step = std::max(spread, texture.grain());
        // Compares the texture a step to the side and a step up, which is `v - step` as v counts
        // downwards. The normal then leans away from the brighter side.
        const Vec3 rise = unit(chart.across) * (texture.at(u + step, v, spread).y - here.y) +
                          unit(chart.up) * (texture.at(u, v - step, spread).y - here.y);
        skin.normal = unit(skin.normal - rise * material_.relief);
    }
    return skin;
}

}  // namespace tolven::scenery
