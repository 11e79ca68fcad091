/*
 * Builds three 3D sets and renders each one to a flat canvas of the size the caller asks for. Each
 * public function fills a local Stage with geometry and lights, sets its exposure and passes it to
 * paintFrom, which works out the lens and paints. That call has to come last, since whatever is
 * added to the stage afterwards would miss the picture.
 */
#include "scenes/backdrops.h"

#include <cmath>

#include "scenery/building.h"
#include "scenery/lamps.h"
#include "scenery/stage/painter.h"

namespace tolven::scenes {
namespace {

using namespace scenery;

constexpr Spectrum kViolet = spectrum(0x9A58F0);

/// Whatever its width, a picture shows the same height of the stage.
Canvas paintFrom(const Stage& stage, Vec3 eye, Vec3 target, Size size) {
    // The picture plane lies 1.15 picture heights from the eye, so only the width changes the
    // angle: 1040 by 385 gives atan(1040 / 885.5), about 49.6 degrees to each side and 99 in all.
    constexpr double kDistanceInHeights = 1.15;
    const double halfAngle = std::atan(size.width / (2 * kDistanceInHeights * size.height));
    return paintStage(stage, Camera(eye, target, 2 * halfAngle / radians(1), size));
}

void addBoulders(const Place& floor) {
    Noise noise(4);
    const Material stone = rock();
    for (double z = 2.5; z < 14; z += 1.1) {
        for (int degrees = 0; degrees <= 180; degrees += 20) {
            // Ten boulders form a half ring over the passage, with its crown at about 3.4; a shift
            // of up to 0.35 either way breaks up the regular line.
            const Vec at = polar(3.6, degrees) + noise.within(Box{}.inset(-0.35));
            floor.at(at.x, at.y * 0.95, z)
                .turned(noise.between(0, 90))
                .rolled(noise.between(0, 90))
                .box({-0.7, -0.6, -0.7}, {0.7, 0.6, 0.7}, stone.rounded(0.3F));
        }
        for (const double side : {-1, 1}) {
            const Vec3 root(side * noise.between(1.4, 2.6), 0, z + 1);
            floor.spike(root, root + kUp * noise.between(0.3, 1.2), 0.24, 0.02, stone);
            // These hang from 3.2 by at most 1.3, so their tips stay at 1.9 or higher and clear
            // the eye, which cave puts at 1.2.
            const Vec3 hook(side * noise.between(0.5, 2), 3.2, z + 1.5);
            floor.spike(hook, hook - kUp * noise.between(0.7, 1.3), 0.22, 0.01, stone);
        }
    }
}

}  // namespace

Canvas tunnel(Size size) {
    Stage stage;
    const Place origin(stage);
    const Chamber hall(origin, {8, 3.8, 5}, {flagstones(), masonry(), masonry()});
    archway(hall.farWall(0), {2.2, 2.9, 9}, stone(), masonry());
    for (const double side : {-1, 1}) {
        torch(hall.farWall(side * 2.2, 1.9), 1.5F);
        column(hall.floor(side * 3.5, 4.5), 0.25, 3.8, stone());
    }
    origin.light({.position = {0, 1, 11}, .light = kViolet * 2, .radius = 0, .halo = 0.6F});
    origin.light({.position = {0, 2, 1}, .light = kFirelight * 1.5F, .radius = 0});
    stage.exposure = 0.7F;
    return paintFrom(stage, {0, 1.6, 0}, {0, 1.55, 5}, size);
}

Canvas cave(Size size) {
    Stage stage;
    const Place origin(stage);
    const Chamber hollow(origin, {9, 4.4, 15}, {rock(), rock(), rock()});
    addBoulders(origin);
    for (const double side : {-1, 1}) lantern(hollow.floor(side * 1.5, 4.4).scaled(1.4), 1.6F);
    origin.light({.position = {0, 1.4, 10}, .light = kViolet * 7, .radius = 0, .halo = 1.2F});
    stage.exposure = 0.6F;
    stage.mist = 0.04F;
    stage.mistColour = spectrum(0x40385A);
    return paintFrom(stage, {0, 1.2, 0}, {0, 1.15, 5}, size);
}

Canvas stairwell(Size size) {
    constexpr Vec3 kStep{0, -0.17, 0.42};
    Stage stage;
    const Place origin(stage);
    for (int step = 0; step < 30; ++step) {
        const Place tread = origin.at(0, step * kStep.y, step * kStep.z);
        // The slab is 0.4 thick while a step drops only 0.17, so neighbours overlap without a gap.
        // Darkening every second tread keeps the edges apart to the eye.
        tread.box({-1.3, -0.4, 0}, {1.3, 0, kStep.z},
                  stone().rounded(0.04F).shaded(step % 2 ? 0.7F : 1));
        tread.box({-1.3, 2.9, 0}, {1.3, 3.3, kStep.z}, masonry());
        if (step % 5 == 4) arch(tread.at(0, -0.2, 0), {2, 2.7, 0.3}, stone());
        if (step % 10 == 7) torch(tread.at(-1.3, 1.8, 0).turned(-90), 1.2F);
    }
    for (const double side : {-1, 1}) {
        origin.box({side * 1.3, -6, -1}, {side * 2, 4, 13}, masonry());
    }
    // The tread at this depth lies at -4.42, so the light floats about 0.8 above it, and the
    // camera aims at the same point.
    origin.light({.position = {0, -3.6, 11}, .light = kViolet * 4, .radius = 0, .halo = 0.8F});
    stage.exposure = 0.6F;
    return paintFrom(stage, {0, 1.6, 0}, {0, -3.6, 11}, size);
}

}  // namespace tolven::scenes
