/*
 * Paints fire, steam, light and a face as soft flat shapes laid over what the view already holds.
 * No state is kept from one call to the next: the irregular parts come from a Noise seeded inside
 * the call, so movement comes only from the phase or turn the caller passes. Heights are
 * subtracted from y, since y grows downwards here.
 */
#include "scenery/effects.h"

#include <cmath>
#include <vector>

#include "paint/easing.h"

namespace tolven::scenery {

namespace {

// The outline runs from the foot up to the tip and back down. The outer control points sit at
// twice the half width because a cubic curve falls short of them: without sway the left side
// bulges to about 0.89 of halfWidth.
Shape tongue(Vec foot, double halfWidth, double height, double sway) {
    Shape flame;
    flame.moveTo(foot)
        .curveTo(foot + Vec{-2 * halfWidth, -0.15 * height}, foot + Vec{-sway, -0.6 * height},
                 foot + Vec{sway, -height})
        .curveTo(foot + Vec{-sway * 0.3, -0.6 * height}, foot + Vec{2 * halfWidth, -0.2 * height},
                 foot);
    return flame;
}

}  // namespace

void paintSparkle(Canvas& view, Vec centre, double radius, Tint tint) {
    view.glow(centre, radius, tint.faded(0.55));
    for (const Vec reach : {Vec{radius, radius / 11}, Vec{radius / 11, radius}}) {
        // The gradient spans the full radius, not the thin side of the ellipse, so the beam dims
        // only along its length.
        view.fill(ellipse(centre, reach.x, reach.y),
                  radial(centre, radius, kWhite, tint.faded(0.1)));
    }
}

void paintFire(Canvas& view, Box box, int tongues, double phase) {
    struct Layer {
        double size;
        Tint tint;
    };
    constexpr Layer kLayers[] = {
        {1, rgb(0xE8480C, 0.75)}, {0.72, rgb(0xFF9A20, 0.8)}, {0.42, rgb(0xFFEEA8, 0.85)}};
    view.glow(box.at(0.5, 0.7), box.height * 0.95, rgb(0xFF7A20, 0.42 + 0.06 * wave(2 * phase)));
    for (const Layer& layer : kLayers) {
        // Restarting from the same seed gives a tongue the same two numbers in all three layers,
        // so the yellow core sways along with its orange and red surround. A further draw inside
        // the loop must be made in every layer alike.
        Noise noise(3);
        for (int i = 0; i < tongues; ++i) {
            const double across = (i + 0.5) / tongues;
            const double own = phase + noise.between(0, 1);
            // Tongues get lower towards the sides: with five of them the outermost sits at 0.1 and
            // has 1 - 1.1 * 0.4 = 0.56 of the middle one's height. Phase is multiplied by whole
            // numbers only, so that the flicker closes its loop.
            const double height = box.height * layer.size * (1 - 1.1 * std::abs(across - 0.5)) *
                                  (0.8 + 0.13 * wave(own) + 0.07 * wave(3 * own));
            view.fillSoft(tongue(box.at(across, 1), 1.5 * box.width / tongues * layer.size, height,
                                 0.12 * height * wave(own + noise.between(0, 1))),
                          layer.tint, 2);
        }
    }
}

void paintSteam(Canvas& view, const Plume& plume, double phase) {
    constexpr int kPuffs = 34;
    Noise noise(5);
    for (int puff = 0; puff < kPuffs; ++puff) {
        // Puffs are spaced evenly in age, and one that passes 1 starts again at 0. The jump goes
        // unseen because opacity has sunk to nothing by then. At age 0.5 a puff is halfway along,
        // at half opacity.
        const double age = fraction(phase + 1.0 * puff / kPuffs);
        const Vec drift =
            polar(plume.radius * age * noise.between(0.2, 0.8), noise.between(0, 360));
        const Vec centre = mix(plume.from, plume.to, age) + drift;
        const double radius = plume.radius * (0.1 + age * noise.between(0.4, 0.8));
        const Tint white = rgb(0xE4E2E0, plume.opacity * (1 - age));
        view.fill(circle(centre, radius), radial(centre, radius, white, white.faded(0)));
    }
}

void paintGhostFace(Canvas& view, Vec centre, double height, double opacity) {
    const Tint hollow = rgb(0x05060C);
    // A canvas of its own lets the overlapping parts fade as one picture when drawn with the
    // opacity.
    Canvas ghost({160, 200});
    ghost.fillSoft(blob({{80, 14}, {128, 50}, {138, 180}, {80, 160}, {22, 180}, {32, 50}}),
                   hollow.faded(0.85), 10);
    ghost.fillSoft(blob({{80, 36}, {114, 62}, {110, 116}, {80, 156}, {50, 116}, {46, 62}}),
                   radial({76, 76}, 84, rgb(0xE8F2F4), rgb(0x5C7488)), 4);
    for (const double side : {-1, 1}) {
        ghost.fillSoft(ellipse({80 + 16 * side, 84}, 11, 9), hollow, 4);
        ghost.fill(circle({80 + 15 * side, 85}, 1.8), kWhite);
        ghost.fillSoft(ellipse({80 + 18 * side, 104}, 2, 16), hollow.faded(0.4), 2);
        ghost.fillSoft(circle({80 + 3.5 * side, 110}, 2), hollow.faded(0.7), 2);
    }
    ghost.fillSoft(ellipse({80, 130}, 11, 3), hollow, 3);
    // A height of 100 gives a scale of 0.5. Drawing from minus the canvas centre then puts the
    // middle of the face on the given point.
    const auto placed = view.scope().move(centre).scale(height / ghost.size().height);
    view.draw(ghost, ghost.box().centre() * -1, opacity);
}

void paintArcs(Canvas& view, Vec centre, double radius, Tint tint, double phase) {
    constexpr int kArcs = 4;
    constexpr int kKinks = 9;
    // The seed follows the phase, so the arcs are thrown anew as it changes instead of gliding.
    Noise noise(1 + 97 * phase);
    view.glow(centre, radius, tint.faded(0.12 + 0.1 * wave(phase)));
    for (int arc = 0; arc < kArcs; ++arc) {
        const double angle = noise.between(0, 360);
        const Vec from = centre + polar(radius * 0.95, angle);
        const Vec to =
            centre + polar(radius * noise.between(0.4, 0.9), angle + noise.between(-60, 60));
        std::vector<Vec> kinks;
        // Nine steps make ten points, both ends included. The jitter is in canvas units and does
        // not grow with the radius.
        for (int kink = 0; kink <= kKinks; ++kink) {
            kinks.push_back(mix(from, to, 1.0 * kink / kKinks) + noise.within({-4, -4, 8, 8}));
        }
        view.stroke(polyline(kinks), tint.faded(0.3), 5);
        view.stroke(polyline(kinks), mix(tint, kWhite, 0.75), 1.2);
    }
}

void paintRays(Canvas& view, Vec centre, double radius, Tint tint, double turn) {
    constexpr int kRays = 22;
    // With a fixed seed the rays keep their lengths and widths, and turn, in degrees, rotates them
    // as one wheel.
    Noise noise(9);
    view.glow(centre, radius, tint);
    // Blurring a separate canvas leaves the view behind it sharp; the same size keeps the
    // coordinates equal.
    Canvas rays(view.size());
    for (int ray = 0; ray < kRays; ++ray) {
        const double angle = turn + 360.0 * ray / kRays;
        const double reach = radius * noise.between(0.6, 1);
        const double spread = noise.between(1, 4);
        rays.fill(polygon({centre, centre + polar(reach, angle - spread),
                           centre + polar(reach, angle + spread)}),
                  radial(centre, reach, tint.faded(0.7), tint.faded(0)));
    }
    rays.blur(4);
    const auto adding = view.scope().blend(Blend::Add);
    view.draw(rays);
}

}  // namespace tolven::scenery
