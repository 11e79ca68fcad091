/*
 * Turns calls such as box, rod or lathe into entries of the Stage that the Place points to.
 * Moving, turning or naming a Place returns a changed copy and leaves the first as it was, while
 * all copies write to the same Stage. Solids pass through add, which carries their frame through
 * the place's own before it stores the piece.
 */
#include "scenery/stage/place.h"

#include <span>

namespace tolven::scenery {

namespace {

constexpr float kSheetThickness = 0.001F;
constexpr int kHoopSegments = 20;
/// Two stretches of a lathed outline that meet at less than this many radians make one curve.
constexpr float kGentleBend = 0.9F;

/// The angle from the upright of the outline between a ring and the next.
float leanAbove(std::span<const Place::Ring> rings, std::size_t ring) {
    // Atan2 gives 0 for an upright wall, more where the outline widens upwards, and a quarter turn
    // for a level step outwards, where a plain division would fail.
    return std::atan2(rings[ring + 1].radius - rings[ring].radius,
                      rings[ring + 1].height - rings[ring].height);
}

float leanBetween(std::span<const Place::Ring> rings, std::size_t own, std::size_t neighbour) {
    const float lean = leanAbove(rings, own);
    // This also catches the first stretch, whose neighbour `ring - 1` wraps round to the largest
    // number. Leans of 0 and 0.6 radians both become 0.3 at the shared ring, while 0 and 1.2 stay
    // apart and leave a crease.
    if (neighbour >= rings.size() - 1) return lean;
    const float other = leanAbove(rings, neighbour);
    return std::abs(lean - other) < kGentleBend ? (lean + other) / 2 : lean;
}

}  // namespace

Place Place::within(const Frame& frame) const {
    Place inner = *this;
    // The new frame is measured within the old one, so order counts: at(1, 0, 0).turned(90) turns
    // on the moved spot, while turned(90).at(1, 0, 0) goes one unit towards the old place's -z.
    inner.frame_ = frame_ * frame;
    return inner;
}

Place Place::at(double x, double y, double z) const {
    return within({.origin = {x, y, z}});
}

Place Place::turned(double degrees) const {
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    return within({.right = {cosine, 0, -sine}, .away = {sine, 0, cosine}});
}

Place Place::tipped(double degrees) const {
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    return within({.up = {0, cosine, sine}, .away = {0, -sine, cosine}});
}

Place Place::rolled(double degrees) const {
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    return within({.right = {cosine, sine, 0}, .up = {-sine, cosine, 0}});
}

// Unequal factors make a later turn shear what is put up. No factor may be 0, since a Solid needs
// the inverse of its frame.
Place Place::stretched(double x, double y, double z) const {
    return within({kRight * x, kUp * y, kAway * z});
}

Place Place::named(std::string_view thing) const {
    Place same = *this;
    if (thing_.empty()) same.thing_ = thing;
    return same;
}

Place Place::unnamed() const {
    Place same = *this;
    same.thing_.clear();
    return same;
}

Place Place::pierceable() const {
    Place same = *this;
    same.pierceable_ = true;
    return same;
}

void Place::add(Solid::Form form, const Frame& frame, const Material& material,
                Solid::Taper taper) const {
    stage_->pieces.push_back({Solid(form, frame_ * frame, material, taper), thing_, pierceable_});
}

void Place::box(Vec3 corner, Vec3 opposite, const Material& material) const {
    add(Solid::Form::Box, Frame::spanning(corner, opposite), material);
}

void Place::block(Vec3 size, const Material& material) const {
    box({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, material);
}

void Place::ball(Vec3 centre, double radius, const Material& material) const {
    egg(centre, kOnes * radius, material);
}

void Place::egg(Vec3 centre, Vec3 radii, const Material& material) const {
    add(Solid::Form::Ball, Frame::spanning(centre - radii, centre + radii), material);
}

void Place::rod(Vec3 from, Vec3 to, double radius, const Material& material) const {
    spike(from, to, radius, radius, material);
}

void Place::spike(Vec3 from, Vec3 to, double fromRadius, double toRadius,
                  const Material& material) const {
    // The frame carries the widest radius and the taper holds shares of it: 0.02 to 0.01 gives 1
    // and 0.5, with a flare of -0.25, half the difference because y runs from -1 to 1. One radius
    // must be above 0, and the ends must differ.
    const float widest = std::max(fromRadius, toRadius);
    const Vec3 axis = unit(to - from);
    const Vec3 side = squareTo(axis);
    const float bottom = fromRadius / widest;
    const float top = toRadius / widest;
    add(Solid::Form::Cone,
        {side * widest, (to - from) / 2, cross(side, axis) * widest, (from + to) / 2}, material,
        {bottom, top, (top - bottom) / 2, (top - bottom) / 2});
}

void Place::pipe(std::initializer_list<Vec3> path, double radius, const Material& material) const {
    const Vec3* previous = nullptr;
    for (const Vec3& joint : path) {
        ball(joint, radius, material);
        if (previous) rod(*previous, joint, radius, material);
        previous = &joint;
    }
}

void Place::hoop(double radius, double thickness, const Material& material, double share) const {
    // The segments overlap a little, which closes the wedges between them.
    constexpr double kOverlap = 0.12;
    const auto onRim = [&](double segment) {
        const double angle = kFullTurn * share * segment / kHoopSegments;
        return Vec3(radius * std::cos(angle), radius * std::sin(angle), 0);
    };
    for (int segment = 0; segment < kHoopSegments; ++segment) {
        rod(onRim(segment - kOverlap), onRim(segment + 1 + kOverlap), thickness, material);
    }
}

void Place::lathe(std::initializer_list<Ring> rings, const Material& material) const {
    const std::span outline(rings);
    for (std::size_t ring = 0; ring + 1 < outline.size(); ++ring) {
        const Ring low = outline[ring];
        const Ring high = outline[ring + 1];
        // A level step needs no cone of its own, as the cones beside it are closed at both ends,
        // and a frame without height would have no inverse.
        if (high.height <= low.height) continue;
        const double widest = std::max(low.radius, high.radius);
        const auto flare = [&](std::size_t neighbour) -> float {
            // The tangent is the radius gained per unit of height, rescaled to the unit cone: from
            // 0.1 to 0.2 over a height of 0.1, with no neighbour to blend with, it is 1 * 0.1 / 2
            // / 0.2 = 0.25.
            return std::tan(leanBetween(outline, ring, neighbour)) * (high.height - low.height) /
                   2 / widest;
        };
        add(Solid::Form::Cone,
            Frame::spanning({-widest, low.height, -widest}, {widest, high.height, widest}),
            material,
            {static_cast<float>(low.radius / widest), static_cast<float>(high.radius / widest),
             flare(ring - 1), flare(ring + 1)});
    }
}

void Place::sheet(double width, double height, const Material& material) const {
    add(Solid::Form::Sheet, {kRight * width / 2, kUp * height / 2, kAway * kSheetThickness},
        material);
}

void Place::opening(Vec3 corner, Vec3 opposite) const {
    stage_->openings.push_back((frame_ * Frame::spanning(corner, opposite)).extent());
}

void Place::light(Lamp lamp) const {
    // Only the position passes through the frame. Radius and halo stay as given, even in a scaled
    // place.
    lamp.position = frame_.point(lamp.position);
    stage_->lamps.push_back(lamp);
}

void Place::moonbeam(double width, double height, Vec3 along, Spectrum light) const {
    Frame window = frame_ * Frame{kRight * width / 2, kUp * height / 2, along};
    // This comes before the inverse is taken, so that z there counts metres even in a stretched
    // place. The light's way is the frame's third axis, so it must not lie in the plane of the
    // panes.
    window.away = unit(window.away);
    stage_->moonbeams.push_back({window.inverse(), window.away, light});
}

}  // namespace tolven::scenery
