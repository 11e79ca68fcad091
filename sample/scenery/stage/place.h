#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "scenery/stage/stage.h"

namespace tolven::scenery {

/// A spot on a stage and a way of facing, from which things are measured and put up. Furniture is
/// built with its front towards -z, so that it faces whoever looks along the place's z.
class Place {
public:
    /// One ring of something turned on a lathe.
    struct Ring {
        double radius;
        double height;
    };

    explicit Place(Stage& stage) : stage_(&stage) {}

    Place at(double x, double y, double z) const;
    /// Clockwise as seen from above: by 90 degrees, what faced the viewer faces his left.
    Place turned(double degrees) const;
    /// The top leans away from the viewer: by 90 degrees, what faced him lies face up.
    Place tipped(double degrees) const;
    /// Anticlockwise as the viewer sees it.
    Place rolled(double degrees) const;
    Place scaled(double factor) const { return stretched(factor, factor, factor); }
    Place stretched(double x, double y, double z) const;
    /// What is put up from there on belongs to the thing of that name. Within a thing that has a
    /// name already, that one holds: from across the room a drawer is only part of the desk.
    Place named(std::string_view thing) const;
    Place unnamed() const;
    /// What is put up from there on gives way to openings.
    Place pierceable() const;

    void box(Vec3 corner, Vec3 opposite, const Material& material) const;
    /// A box that stands on the place, centred.
    void block(Vec3 size, const Material& material) const;
    void ball(Vec3 centre, double radius, const Material& material) const;
    void egg(Vec3 centre, Vec3 radii, const Material& material) const;
    void rod(Vec3 from, Vec3 to, double radius, const Material& material) const;
    void spike(Vec3 from, Vec3 to, double fromRadius, double toRadius,
               const Material& material) const;
    /// A bent rod with round joints.
    void pipe(std::initializer_list<Vec3> path, double radius, const Material& material) const;
    /// A ring that faces the viewer, or the given share of one, anticlockwise from the right.
    void hoop(double radius, double thickness, const Material& material, double share = 1) const;
    /// Stands on the place. The rings go from the bottom up.
    void lathe(std::initializer_list<Ring> rings, const Material& material) const;
    /// A flat picture that faces the viewer, centred on the place.
    void sheet(double width, double height, const Material& material) const;
    /// Takes a box out of the walls and floors. It stays square to the stage's axes.
    void opening(Vec3 corner, Vec3 opposite) const;

    /// The lamp's position is measured from the place.
    void light(Lamp lamp) const;
    /// Moonlight through a window of that size centred on the place, travelling `along`.
    void moonbeam(double width, double height, Vec3 along, Spectrum light) const;

    /// Where the place is on the stage.
    Vec3 position() const { return frame_.origin; }
    Stage& stage() const { return *stage_; }

private:
    Place within(const Frame& frame) const;
    void add(Solid::Form form, const Frame& frame, const Material& material,
             Solid::Taper taper = {}) const;

    Stage* stage_;
    Frame frame_;
    std::string thing_;
    bool pierceable_ = false;
};

}  // namespace tolven::scenery
