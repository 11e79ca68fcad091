/*
 * Paints a branching tree, a cobweb and a dark oval using the caller's canvas and scopes. The tree
 * grows by recursion, the web by repeating a wedge, and the oval from one gradient.
 */
#include "paint/motifs.h"

namespace tolven {

// Strokes one bough, then grows two from its tip with one fork fewer: 3 forks make 15 boughs.
// `forks` must not start below zero, since exactly zero ends the recursion.
void paintTree(Canvas& canvas, Noise& noise, const Bough& bough, Tint bark) {
    const auto [from, degrees, length, forks] = bough;
    const Vec to = from + polar(length, degrees);
    const Vec bend = mix(from, to, 0.5) + polar(length * noise.between(-0.2, 0.2), degrees + 90);
    canvas.stroke(Shape().moveTo(from).curveTo(bend, to), bark, 0.6 + forks * forks * 0.3);
    if (forks == 0) return;
    for (const int side : {-1, 1}) {
        const double turn = side * noise.between(10, 42);
        paintTree(canvas, noise, {to, degrees + turn, length * noise.between(0.6, 0.84), forks - 1},
                  bark);
    }
}

void paintCobweb(Canvas& canvas, const Cobweb& web) {
    constexpr int kGaps = 4;
    constexpr double kGap = 90.0 / kGaps;
    for (int gap = 0; gap < kGaps; ++gap) {
        const auto at = [&](double share, double turn) {
            return web.corner + polar(web.reach * share, web.degrees + (gap + turn) * kGap);
        };
        canvas.line(web.corner, at(1, 1), web.silk, web.thread);
        for (const double share : {0.25, 0.45, 0.65, 0.85}) {
            // The control point lies nearer the corner than the ends do, so the thread sags
            // inwards between spokes.
            canvas.stroke(Shape().moveTo(at(share, 0)).curveTo(at(share * 0.85, 0.5), at(share, 1)),
                          web.silk, web.thread);
        }
    }
}

void shadeCountdownCorner(Canvas& view) {
    constexpr Vec kCentre{560, 36};
    constexpr Vec kReach{190, 116};
    // Scaling a unit circle stretches its gradient too, so the shade fades evenly towards an oval
    // edge.
    const auto oval = view.scope().move(kCentre).scale(kReach.x, kReach.y);
    view.fill(circle({}, 1), Brush::radial({}, 1,
                                           {{0.3, kBlack.faded(0.86)},
                                            {0.45, kBlack.faded(0.76)},
                                            {0.65, kBlack.faded(0.38)},
                                            {0.85, kBlack.faded(0.09)},
                                            {1, kClear}}));
}

}  // namespace tolven
