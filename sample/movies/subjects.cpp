/*
 * Paints the subjects that films share onto a canvas the caller supplies, except for the boiler's
 * room, which comes back as a canvas of its own. Movement comes from the `time` argument and
 * randomness from a fixed seed, so the same arguments give the same picture. The holy cross is put
 * together from the separate cross and ruby painters, and the boiler's heat is laid over its cold
 * room.
 */
#include "movies/subjects.h"

#include <cmath>
#include <string>

#include "interface/things.h"
#include "movies/avi_encoder.h"
#include "scenery/effects.h"
#include "scenes/boiler.h"
#include "scenes/props.h"

namespace tolven::movies {
namespace {

/// Against their size in the bag.
constexpr double kRelicScale = 1.3;

}  // namespace

void paintCross(Canvas& frame, Vec crossing, double scale) {
    // Points meet these steps last to first: the socket goes to the origin, is scaled there, then
    // moves to `crossing`. It therefore lands on `crossing` at any scale.
    const auto placed =
        frame.scope().move(crossing).scale(scale * kRelicScale).move(interface::kSocket * -1);
    interface::paintCross(frame);
}

void paintRuby(Canvas& frame, Vec centre, double scale) {
    // Painted before the scope opens, so `centre` is still in the caller's coordinates and
    // kRelicScale does not widen the glow.
    frame.glow(centre, 36 * scale, rgb(0xE81C34, 0.6));
    const auto placed =
        frame.scope().move(centre).scale(scale * kRelicScale * interface::kRubyInSocket);
    interface::paintRuby(frame);
}

void paintHolyCross(Canvas& frame, Vec crossing, double scale, double radiance, double time) {
    // The rays need their own canvas because blur() softens a whole canvas, and would smear what
    // the frame already shows.
    Canvas rays(frame.size());
    // Two fans turn in opposite directions at different speeds, so their pattern keeps shifting.
    for (const double turn : {6 * time, 31 - 4 * time}) {
        scenery::paintRays(rays, crossing, mix(40, 340, radiance), rgb(0xFFE4B0, 0.45 * radiance),
                           turn);
    }
    rays.blur(7);
    frame.draw(rays);
    paintCross(frame, crossing, scale);
    paintRuby(frame, crossing, scale);
}

void paintTheShadow(Canvas& frame, Vec eyes, double scale, double opacity, double time) {
    const Tint smoke = rgb(0x040208, opacity);
    const auto placed = frame.scope().move(eyes).scale(scale);
    const auto puff = [&](Vec centre, double radius) {
        frame.fill(circle(centre, radius),
                   Brush::radial(centre, radius, {{0.55, smoke}, {1, smoke.faded(0)}}));
    };
    for (int arm = 0; arm < 7; ++arm) {
        Vec place{0, 50};
        for (int joint = 0; joint < 13; ++joint) {
            // Each joint lags the one before it by 0.45, which makes the bend travel outwards
            // along the arm.
            const double sway = 34 * std::sin(2.2 * time + 1.9 * arm - 0.45 * joint);
            const double radius = 24 - 1.5 * joint;
            // The step is shorter than the puff's radius, 15.6 against 24 at the first joint, so
            // that the puffs overlap into one arm.
            place = place + polar(radius * 0.65, 165 + 35 * arm + sway);
            puff(place, radius);
        }
    }
    // Head and body cover the roots of the arms, and the eyes follow so that no smoke hides them.
    puff({0, 0}, 46);
    puff({0, 80}, 76);
    for (const double side : {-1, 1}) {
        frame.glow({14 * side, 0}, 22, rgb(0xC050FF, 0.8 * opacity));
        frame.fill(blob({{5 * side, 4}, {14 * side, -2}, {24 * side, -6}, {17 * side, 4}}),
                   rgb(0xF8E0FF, opacity));
    }
}

Canvas boilerRoom() {
    Canvas canvas(kFrameSize);
    scenes::paintBoiler(canvas);
    scenes::lightFrom(canvas, canvas.box().centre(), 320);
    return canvas;
}

void paintBoilerHeat(Canvas& frame, int degrees, double leak, double time) {
    const Box all = frame.box();
    const Vec gauge = all.at(0.52, 0.45);
    // Dividing by 100.0 keeps the fraction; whole-number division would give 0 for anything below
    // 100 degrees.
    scenes::paintGauge(frame, gauge, 68, degrees / 100.0);
    scenes::paintLabel(frame, std::to_string(degrees) + "°", gauge + Vec{3, 42}, 22, scenes::kSoot);
    frame.glow(all.at(0.5, 1), 260, rgb(0xFF4010, 0.3 * leak));
    scenery::paintSteam(frame, {all.at(0.16, 0.8), all.at(0.36, 0.1), 90, 0.35 * leak}, time);
    scenery::paintSteam(frame, {all.at(0.91, 0.8), all.at(0.7, 0.2), 80, 0.35 * leak}, 0.8 * time);
}

void paintMotes(Canvas& frame, Tint tint, double time) {
    // Starting again from the same seed gives each mote the same speed and start in every frame;
    // only `time` moves it.
    Noise noise(8);
    const Box all = frame.box();
    for (int mote = 0; mote < 40; ++mote) {
        const double speed = noise.between(6, 22);
        const Vec start = noise.within(all);
        // Motes that leave the top return at the bottom. In a height of 360, a start of 350 that
        // has risen 80 gives fmod(430, 360) = 70, so y is 290.
        const Vec place{start.x + 5 * std::sin(time + mote),
                        all.height - std::fmod(start.y + speed * time, all.height)};
        frame.glow(place, speed / 4, tint);
    }
}

}  // namespace tolven::movies
