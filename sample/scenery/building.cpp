/*
 * Builds the fixed parts of rooms from boxes, sheets, rods and turned shapes: a chamber's shell,
 * its panelling and openings, doors, windows, stairs and hearth. On a wall x runs along it and y
 * up, while negative z comes out into the room and positive z goes into the wall. The chamber
 * marks its surfaces and panelling as pierceable; recesses, archways and door frames cut openings
 * there and cover the cut edges. Many small offsets keep faces from sharing a plane or leaving a
 * gap, so change depths together.
 */
#include "scenery/building.h"

#include "scenery/lamps.h"
#include "scenery/pictures.h"

namespace tolven::scenery {

namespace {

// The floor, ceiling and side walls run on this far behind the chamber's origin, to the wall at
// its back.
constexpr double kBehind = 2;
/// An opening starts this far before its wall, to take the panelling with it.
constexpr double kPanelDepth = 0.08;
// The least thickness of the stones. From a radius of 1 upwards, a fifth of the radius takes over.
constexpr double kArchStone = 0.2;

// `wall` is the foot of the wall's middle. The panelling ends at `height`, while `top` is where
// the wall meets the ceiling and the cornice hangs.
void panelWall(const Place& wall, double length, double height, double top,
               const Material& timber) {
    const double end = length / 2;
    wall.box({-end, 0, -0.02}, {end, height, 0}, timber.shaded(0.7F));
    wall.box({-end, 0, -0.055}, {end, 0.17, 0}, timber);
    wall.box({-end, height - 0.07, -0.065}, {end, height, 0}, timber.rounded(0.025F));
    wall.box({-end, top - 0.24, -0.06}, {end, top, 0}, timber);
    wall.box({-end, top - 0.11, -0.15}, {end, top, 0}, timber.rounded(0.04F));
    // Rounds down, so panels are at least 0.55 wide: a length of 3 gives 5 panels of 0.6. A
    // shorter wall than 0.55 gets none.
    const int panels = length / 0.55;
    const double width = length / panels;
    for (int panel = 0; panel < panels; ++panel) {
        const double left = panel * width - end;
        // Goes 0.03 past the wall's face, which hides the rounded back edges. Openings reach to
        // 0.04 and so still cut the whole panel.
        wall.box({left + 0.06, 0.26, -0.045}, {left + width - 0.06, height - 0.16, 0.03},
                 timber.rounded(0.03F));
    }
}

// Lines the back, sides, bottom and top, and leaves the front open. The bottom lies 0.001 up,
// clear of a floor at the same height.
void lineHollow(const Place& wall, Vec3 size, const Material& lining) {
    const double half = size.x / 2;

    wall.at(0, size.y / 2, size.z).sheet(size.x, size.y, lining);
    for (const double side : {-1, 1}) {
        wall.at(side * half, size.y / 2, size.z / 2).turned(90).sheet(size.z, size.y, lining);
    }
    for (const double y : {0.001, 1.0 * size.y}) {
        wall.at(0, y, size.z / 2).tipped(90).sheet(size.x, size.z, lining);
    }
}

void balustrade(const Place& foot, int steps) {
    const Material timber = wood(kMahogany);
    const Vec3 hand = kUp * 0.95F;
    // Starts at 1 because the lower newel post stands on step 0. A spindle's foot is at (step + 1)
    // rises, the top of its own tread.
    for (int step = 1; step < steps; ++step) {
        foot.at(0, kStair.y * (step + 1), kStair.z * (step + 0.5))
            .lathe({{0.03, 0}, {0.018, 0.1}, {0.04, 0.24}, {0.018, 0.5}, {0.02, 0.84}}, timber);
    }
    foot.rod(hand + kStair * 0.5F, hand + kStair * steps, 0.05, timber);
    for (const Vec3 post : {kStair * 0.3F, kStair * (steps - 0.5F)}) {
        // The line of the slope runs below the tread's top here, and another 0.1 down sinks the
        // post's foot into the step.
        const Place newel = foot.at(0, post.y - 0.1, post.z);
        newel.block({0.17, 1.2, 0.17}, timber);
        newel.at(0, 1.2, 0).block({0.22, 0.05, 0.22}, timber);
        newel.ball({0, 1.33, 0}, 0.09, timber);
    }
}

}  // namespace

Chamber::Chamber(const Place& origin, Vec3 size, const Surfaces& surfaces)
    : origin_(origin), size_(size) {
    const double length = size.z + kBehind;
    // The centre of the stretch from -kBehind to the far wall: a depth of 6 gives a length of 8
    // around 2.
    const double middle = (size.z - kBehind) / 2;
    floor(0, middle).pierceable().tipped(90).sheet(size.x, length, surfaces.floor);
    ceiling(0, middle).pierceable().tipped(90).sheet(size.x, length, surfaces.ceiling);
    for (const Place& wall : {farWall(0, size.y / 2), origin.at(0, size.y / 2, -kBehind)}) {
        wall.pierceable().sheet(size.x, size.y, surfaces.walls);
    }
    for (const Place& wall : {leftWall(middle, size.y / 2), rightWall(middle, size.y / 2)}) {
        wall.pierceable().sheet(length, size.y, surfaces.walls);
    }
}

void Chamber::panel(double height, const Material& timber) const {
    panelWall(farWall(0).pierceable(), size_.x, height, size_.y, timber);
    // Covers the depth in front of the origin only; the stretch behind it stays bare.
    for (const Place& wall : {leftWall(size_.z / 2), rightWall(size_.z / 2)}) {
        panelWall(wall.pierceable(), size_.z, height, size_.y, timber);
    }
}

void Chamber::addBeams(double spacing, const Material& timber) const {
    // Counts from the far wall towards the origin: a depth of 5 with a spacing of 2 puts beams at
    // 4.9, 2.9 and 0.9. The spacing must be above 0, or the loop would not end.
    for (int beam = 0; beam * spacing < size_.z; ++beam) {
        ceiling(0, size_.z - 0.1 - beam * spacing)
            .at(0, -0.2, 0)
            .block({size_.x, 0.2, 0.2}, timber);
    }
}

void recess(const Place& wall, Vec3 size, const Material& lining) {
    // Starts 0.002 up to stay clear of the floor, which can be pierced too.
    wall.opening({-size.x / 2, 0.002, -kPanelDepth}, {size.x / 2, size.y, 0.04});
    lineHollow(wall.unnamed(), size, lining);
}

void arch(const Place& floor, Vec3 size, const Material& stones) {
    constexpr int kWedges = 11;
    const double radius = size.x / 2;
    // Where the round part begins. `size` measures the clear opening, so 2 wide and 2.6 high has a
    // radius of 1 and springs at 1.6; the stones lie outside it.
    const double spring = size.y - radius;
    const double thickness = std::max(kArchStone, radius / 5);
    const Vec3 depth = kAway * size.z;
    // The fixed seed gives the stones the same shades each time, as long as they are made in the
    // same order.
    Noise noise(kWedges);
    const auto someStone = [&] { return stones.shaded(noise.between(0.65, 1.1)); };
    // Stones are about 0.3 high, and there is at least one course: a spring of 1.6 gives 5 courses
    // of 0.32.
    const int courses = std::max(1.0, spring / 0.3);
    for (int course = 0; course < courses; ++course) {
        for (const double side : {-1, 1}) {
            // Odd courses reach 0.05 further out, for a toothed edge. On the left the corners run
            // from right to left, so box must take them in either order.
            floor.box({side * radius, spring * course / courses, 0},
                      depth + Vec3(side * (radius + thickness + course % 2 * 0.05),
                                   spring * (course + 1) / courses, 0),
                      someStone());
        }
    }
    // Half a wedge's width, measured 0.7 of the way out through the stones. Straight boxes then
    // overlap at the inner edge and part slightly at the outer one. Radius 1 and thickness 0.2
    // give about 0.163.
    const double half = (radius + thickness * 0.7) * kFullTurn / 4 / kWedges;
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        floor.at(0, spring, 0)
            .rolled(180.0 * (wedge + 0.5) / kWedges - 90)
            .box({-half, radius, -0.01 - wedge % 2 * 0.015},
                 depth + Vec3(half, radius + thickness, 0), someStone());
    }
}

void archway(const Place& wall, Vec3 size, const Material& stones, const Material& lining) {
    const double radius = size.x / 2;
    // The cut ends nine tenths of the way through the stones' thickness, so it must follow any
    // change to the thickness in arch.
    const double reach = radius + std::max(kArchStone, radius / 5) * 0.9;
    // The hole is stepped, and the stones hide the steps.
    for (int degrees = 10; degrees < 90; degrees += 10) {
        // The top corners of each cut lie on a circle of this reach: at 30 degrees, 0.87 of it
        // sideways and half of it up. The notches between cuts come in to about 0.91 of the reach,
        // or at least 1.07 radii, which is still behind the stones.
        const double half = reach * std::cos(radians(degrees));
        wall.opening({-half, 0.002, -kPanelDepth},
                     {half, size.y - radius + reach * std::sin(radians(degrees)), 0.04});
    }
    arch(wall.at(0, 0, -0.1), {size.x, size.y, 0.3}, stones);
    // As wide and high as the whole cut, not the clear opening; its square corners are behind the
    // stones. `size.z` is the depth of this hollow, while the stones are always 0.3 deep.
    lineHollow(wall.unnamed(), {2 * reach, size.y - radius + reach, size.z}, lining);
}

void doorFrame(const Place& wall, double width, double height, const Material& material) {
    const double half = width / 2;
    wall.opening({-half, 0.002, -kPanelDepth}, {half, height, 0.04});
    for (const double side : {-1, 1}) {
        // Overlaps the opening by 0.005 and is deeper than the cut on both sides, so no raw edge
        // shows.
        wall.box({side * (half - 0.005), 0, -0.09}, {side * (half + 0.13), height, 0.1},
                 material.rounded(0.03F));
    }
    wall.box({-half - 0.13, height - 0.005, -0.09}, {half + 0.13, height + 0.15, 0.1},
             material.rounded(0.03F));
    wall.box({-half - 0.19, height + 0.15, -0.14}, {half + 0.19, height + 0.22, 0}, material);
}

// The leaf spreads from the hinge towards positive x, so turning the hinge swings it. Most parts
// are placed by shares of the width and height and stand out on both faces.
void panelledLeaf(const Place& hinge, double width, double height, const Material& timber) {
    hinge.box({0, 0, -0.015}, {width, height, 0.015}, timber.shaded(0.6F));
    const auto frameMember = [&](double left, double bottom, double right, double top,
                                 double depth) {
        hinge.box({left * width, bottom * height, -depth}, {right * width, top * height, depth},
                  timber);
    };
    for (const double left : {0.0, 0.44, 0.88}) frameMember(left, 0, left + 0.12, 1, 0.04);
    // The first two rails overlap into one tall bottom rail, from 0 to 0.1. Rails are 0.002
    // shallower than the uprights, so their faces don't share a plane where they cross.
    for (const double bottom : {0.0, 0.04, 0.38, 0.94}) {
        frameMember(0, bottom, 1, bottom + 0.06, 0.038);
    }
    // Keeps 0.05 of the width clear on either side, between uprights that end at 0.12 and begin at
    // 0.44, and the dark backing shows there as a groove.
    for (const double left : {0.17, 0.61}) {
        frameMember(left, 0.125, left + 0.22, 0.355, 0.03);
        frameMember(left, 0.465, left + 0.22, 0.915, 0.03);
    }
    const Place lock = hinge.at(width * 0.93, 1.02, 0);
    lock.box({-0.035, -0.14, -0.046}, {0.035, 0.08, 0.046}, brass());
    for (const double side : {-1, 1}) lock.ball({0, 0, side * 0.085}, 0.04, brass());
}

void rivetedLeaf(const Place& hinge, double width, double height, const Material& plate) {
    constexpr int kRivets = 9;
    hinge.box({0, 0, -0.03}, {width, height, 0.03}, plate);
    for (const double left : {0.0, width - 0.1}) {
        hinge.box({left, 0, -0.045}, {left + 0.1, height, 0.045}, plate.shaded(0.7F));
    }
    for (const double bottom : {0.0, height * 0.22, height * 0.78, height - 0.1}) {
        hinge.box({0, bottom, -0.05}, {width, bottom + 0.1, 0.05}, plate.shaded(0.7F));
        for (int rivet = 0; rivet < kRivets; ++rivet) {
            // The first and last rivets sit 0.05 in from the edges: a width of 0.9 spaces them by
            // 0.1. They pass through the leaf and show on both faces.
            hinge.egg({0.05 + (width - 0.1) * rivet / (kRivets - 1), bottom + 0.05, 0},
                      {0.026, 0.026, 0.07}, plate.shaded(1.4F));
        }
    }
    for (const double y : {0.2 * height, 0.76 * height}) {
        hinge.rod({0, y, -0.07}, {0, y + 0.2, -0.07}, 0.035, plate);
    }
}

// Cuts no opening and adds no frame; the door stands on the floor about its own middle.
void plankDoor(const Place& floor, double width, double height) {
    constexpr int kPlanks = 7;
    const double plank = width / kPlanks;
    for (int i = 0; i < kPlanks; ++i) {
        floor.at((i + 0.5) * plank - width / 2, 0, 0.06)
            .block({plank - 0.006, height, 0.05}, wood(kOak).shaded(0.75F + i % 3 * 0.12F));
    }
    for (const double y : {0.2 * height, 0.68 * height}) {
        // Reaches 0.005 into the planks, whose front is at 0.035, so no gap shows behind the iron.
        floor.at(0, y, 0.03).block({width, 0.08, 0.02}, iron(0x3C3C40));
    }
    floor.at(width * 0.3, 1, 0).hoop(0.07, 0.012, brass());
    floor.at(0, 0.73 * height, 0.02).block({0.05, 0.42, 0.02}, brass());
    floor.at(0, 0.73 * height + 0.26, 0.018).block({0.26, 0.05, 0.02}, brass());
}

void door(const Place& wall, double width, double height) {
    doorFrame(wall, width, height, wood(kWalnut));
    panelledLeaf(wall.at(-width / 2, 0, -0.02), width, height, wood(0x94583A));
}

void window(const Place& wall, double width, double height, const Material& outside) {
    const Material frame = wood(0x4C3828);
    const double side = width / 2;
    const double top = height / 2;
    // No hole is cut. The view is a sheet hung before the wall, and the bars must reach further
    // out than its 0.075 to be seen.
    wall.at(0, 0, -0.075).sheet(width, height, outside);
    for (const double x : {-side, 0.0, side}) {
        const double half = x == 0 ? 0.02 : 0.05;
        wall.box({x - half, -top, -0.11}, {x + half, top, 0}, frame);
    }
    for (const double y : {-top / 3, top / 3}) {
        wall.box({-side, y - 0.015, -0.1}, {side, y + 0.015, 0}, frame);
    }
    wall.box({-side - 0.05, top - 0.03, -0.12}, {side + 0.05, top + 0.08, 0}, frame);
    wall.box({-side - 0.1, -top - 0.06, -0.17}, {side + 0.1, -top + 0.01, 0}, frame);
}

void moonlitWindow(const Place& wall, double width, double height, Vec3 along) {
    window(wall, width, height, painted(nightSky()).glowing(0.9F));
    // Starts at 0.13, in front of the bars and the head of the frame, so that they don't cover it.
    wall.at(0, 0, -0.13).moonbeam(width, height, along, kMoonlight * 2.2F);
    wall.light({.position = {0, 0, -0.7}, .light = kMoonlight * 0.45F, .radius = 0});
}

void curtains(const Place& wall, double width, double height, double gap, unsigned colour) {
    constexpr double kFold = 0.085;
    const Material velvet = cloth(colour);
    const double half = width / 2;
    // Enough folds to go from the outer edge to the gap: a width of 1.8 and a gap of 0.6 give 0.6
    // / 0.085 + 1, or 8 a side.
    const int folds = (half - gap / 2) / kFold + 1;
    Noise noise(folds);
    for (const double side : {-1, 1}) {
        for (int fold = 0; fold < folds; ++fold) {
            const double depth = -0.2 - fold % 2 * 0.035;
            const Vec3 top{side * (half - fold * kFold), height, depth};
            // The outermost fold keeps its place and the others draw towards it, to 0.55 of their
            // spacing here and 0.75 at the hem, as if tied back.
            const Vec3 waist{side * (half - fold * kFold * 0.55), height * 0.36, depth};
            const Vec3 hem{side * (half - fold * kFold * 0.75), 0, depth - noise.between(0, 0.04)};
            wall.spike(waist, top, 0.036, 0.052, velvet);
            wall.spike(hem, waist + kUp * 0.02F, 0.05, 0.036, velvet);
        }
        // Half the width of the folds at the waist, to centre the tie there: 8 folds give 0.187.
        // It must use the same 0.55 as the waist.
        const double gathered = folds * kFold * 0.55 / 2;
        const Place tieBack =
            wall.at(side * (half + 0.02 - gathered), height * 0.36, -0.21).rolled(side * 12);
        tieBack.stretched(gathered + 0.045, 0.1, 0.1).tipped(90).hoop(1, 0.14, cloth(0xC8A050));
    }
    const int swags = std::max(2.0, width / 0.45);
    for (int swag = 0; swag < swags; ++swag) {
        wall.egg({width * ((swag + 0.5) / swags - 0.5), height - 0.04, -0.25},
                 {0.62 * width / swags, 0.2, 0.08}, velvet);
    }
    wall.box({-half - 0.1, height, -0.34}, {half + 0.1, height + 0.17, 0}, wood(kWalnut));
}

void staircase(const Place& foot, double width, int steps) {
    const double half = width / 2;
    for (int step = 0; step < steps; ++step) {
        const Place tread = foot.at(0, kStair.y * step, kStair.z * step);
        // A step runs on to the back of the flight, so the ones above rest on solid wood and no
        // hollow shows from the side.
        const double back = kStair.z * (steps - step);
        tread.box({-half, 0, 0}, {half, kStair.y - 0.03, back}, wood(kWalnut));
        tread.box({-half - 0.03, kStair.y - 0.035, -0.03}, {half + 0.03, kStair.y, back},
                  wood(kOak));
        // The carpet stands 0.01 above the tread and 0.01 before its nosing, or the oak would hide
        // it.
        tread.box({-half * 0.6, 0, -0.04}, {half * 0.6, kStair.y + 0.01, kStair.z},
                  cloth(kCrimson).rounded(0.035F));
        tread.rod({-half * 0.66, 0.022, -0.05}, {half * 0.66, 0.022, -0.05}, 0.009, brass());
    }
    for (const double side : {-1, 1}) balustrade(foot.at(side * (half - 0.06), 0, 0), steps);
}

void column(const Place& floor, double radius, double height, const Material& material) {
    const Vec3 slab{2.8 * radius, 0.6 * radius, 2.8 * radius};
    floor.block(slab, material);
    // Pairs of radius and height, from the top of the lower slab to the foot of the upper one.
    // `height` includes both slabs and must exceed 2.65 radii for the shaft to rise.
    floor.lathe({{1.35 * radius, slab.y},
                 {1.3 * radius, radius},
                 {radius, 1.15 * radius},
                 {0.88 * radius, height - 1.5 * radius},
                 {1.3 * radius, height - slab.y}},
                material);
    floor.at(0, height - slab.y, 0).block(slab, material);
}

void fireplace(const Place& wall) {
    const Material marble = stone(0xB0A898);
    recess(wall, {1.1, 1.05, 0.45}, brick(0x584038));
    for (const double side : {-1, 1}) {
        // Starts at 0.54 where the recess ends at 0.55, to cover the cut edge; the lintel overlaps
        // the top likewise by 0.01.
        wall.box({side * 0.54, 0, -0.16}, {side * 0.86, 1.05, 0}, marble);
        column(wall.at(side * 0.7, 0, -0.2), 0.07, 1.05, marble);
    }
    wall.box({-0.86, 1.04, -0.28}, {0.86, kMantelHeight - 0.08, 0}, marble);
    wall.egg({0, 1.19, -0.28}, {0.16, 0.09, 0.03}, marble);
    wall.box({-0.98, kMantelHeight - 0.08, -0.38}, {0.98, kMantelHeight, 0}, marble);
    // The hearth runs from the room into the recess, stopping short of its back at 0.45.
    wall.box({-0.95, 0, -0.55}, {0.95, 0.04, 0.4}, stone(0x5C5854));
    const Material bark = rock(0x70543C);
    wall.rod({-0.34, 0.16, 0.02}, {0.36, 0.14, 0.1}, 0.065, bark);
    wall.rod({-0.28, 0.2, 0.2}, {0.26, 0.3, 0.04}, 0.055, bark);
    for (int bar = -4; bar <= 4; ++bar) {
        wall.spike({bar * 0.1, 0, -0.1}, {bar * 0.105, 0.24, -0.13}, 0.016, 0.008, iron());
    }
    wall.rod({-0.44, 0.12, -0.11}, {0.44, 0.12, -0.11}, 0.014, iron());
}

void hangCobweb(const Place& corner, double size) {
    // `corner` is the web's upper left corner, as the sheet is placed by its middle.
    corner.at(size / 2, -size / 2, 0).sheet(size, size, painted(cobweb()).glowing(0.4F));
}

}  // namespace tolven::scenery
