#pragma once

#include "scenery/materials.h"
#include "scenery/stage/place.h"

/// Walls and what is built into them. Each thing is put up at the foot of a wall.
namespace tolven::scenery {

/// Four walls, a floor and a ceiling. The middle of the floor is at x = 0 and the far wall at the
/// given depth; the room goes on a little behind z = 0, where the hero mostly stands.
class Chamber {
public:
    struct Surfaces {
        Material floor;
        Material walls;
        Material ceiling;
    };

    Chamber(const Place& origin, Vec3 size, const Surfaces& surfaces);

    Place floor(double x, double z) const { return origin_.at(x, 0, z); }
    Place ceiling(double x, double z) const { return origin_.at(x, size_.y, z); }
    Place farWall(double x, double y = 0) const { return origin_.at(x, y, size_.z); }
    Place leftWall(double z, double y = 0) const {
        return origin_.at(-size_.x / 2, y, z).turned(-90);
    }
    Place rightWall(double z, double y = 0) const {
        return origin_.at(size_.x / 2, y, z).turned(90);
    }

    /// Panelling up to a height, and a cornice.
    void panel(double height, const Material& timber) const;
    void addBeams(double spacing, const Material& timber) const;

private:
    Place origin_;
    Vec3 size_;
};

/// A hollow in the wall, lined on all sides.
void recess(const Place& wall, Vec3 size, const Material& lining);
/// A ring of wedge stones on two piers, free-standing. The height is to the top of the opening.
void arch(const Place& floor, Vec3 size, const Material& stones);
/// An arch with the wall taken out of it and a hollow behind.
void archway(const Place& wall, Vec3 size, const Material& stones, const Material& lining);
/// The frame and the hole; what lies beyond is up to the caller.
void doorFrame(const Place& wall, double width, double height, const Material& material);

/// Door leaves reach from their hinge to the right.
void panelledLeaf(const Place& hinge, double width, double height, const Material& timber);
void rivetedLeaf(const Place& hinge, double width, double height, const Material& plate);
/// Round at the top and centred, to stand in an archway.
void plankDoor(const Place& floor, double width, double height);
/// Shut, in its frame.
void door(const Place& wall, double width = 1.1, double height = 2.3);

/// Centred on the place.
void window(const Place& wall, double width, double height, const Material& outside);
/// A window that lets the moon in, travelling `along`.
void moonlitWindow(const Place& wall, double width, double height, Vec3 along);
/// A pair that hangs from `height` to the floor and leaves `gap` between.
void curtains(const Place& wall, double width, double height, double gap, unsigned colour);

/// Rises away from the place.
void staircase(const Place& foot, double width, int steps);
constexpr Vec3 kStair{0, 0.175, 0.25};
void column(const Place& floor, double radius, double height, const Material& material);
/// The grate is cold.
void fireplace(const Place& wall);
constexpr double kMantelHeight = 1.42;
/// Hangs from a corner towards the right.
void hangCobweb(const Place& corner, double size);

}  // namespace tolven::scenery
