/*
 * Builds four short films, each as a length, a paint callback, a sound and, in three of them, a
 * caption. A callback works out its whole picture from the time it is given and keeps nothing
 * between frames. The moments written into the paint, the sound and the captions are matched by
 * hand, so a change to one usually means changing the others.
 */
#include <cmath>

#include "movies/film.h"
#include "movies/subjects.h"
#include "paint/easing.h"
#include "puzzles/answers.h"
#include "scenes/backdrops.h"
#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace tolven::movies {

using namespace sounds;

Film vision() {
    constexpr double kMeeting = 2.2;
    const auto paint = [](Canvas& frame, double time) {
        const Vec crossing = frame.box().at(0.5, 0.36);
        // At progress 0 the relics stand 120 to either side of the crossing; at 1 the offset is
        // zero, so they coincide when the holy cross replaces them.
        const Vec apart =
            Vec{120, 6 * std::sin(3 * time)} * (1 - Spell{0.3, kMeeting}.progress(time));
        frame.glow(crossing, 300, rgb(0x202860));
        paintMotes(frame, rgb(0xA0B8FF, 0.6), time);
        if (time < kMeeting) {
            paintCross(frame, crossing - apart, 1);
            paintRuby(frame, crossing + apart, 1);
        } else {
            paintHolyCross(frame, crossing, 1, 0.6 * Spell{kMeeting, 3}.progress(time), time);
        }
        // Comes after both branches, so that its light lies over the swap.
        frame.glow(crossing, 160, kWhite.faded(flashAt(kMeeting, time)));
    };
    return {4,
            paint,
            Sound().add(strings(3, "D3 A3 E4"), 0, 0.5).add(chime(), kMeeting),
            {{{0.4, 4}, "십자가와 붉은 돌이 하나가 될 때..."}}};
}

Film awakening() {
    const auto paint = [](Canvas& frame, double time) {
        const Vec crossing = frame.box().at(0.5, 0.36);
        const double radiance = Spell{0.3, 2}.progress(time);
        frame.glow(crossing, 300, rgb(0x301820));
        // The ring fades as it widens: at radiance 0.5 its radius is 130 and its opacity 0.3.
        frame.stroke(circle(crossing, 260 * radiance), rgb(0xFFE8B0, 0.6 * (1 - radiance)), 5);
        paintHolyCross(frame, crossing, mix(0.9, 1.15, radiance), radiance, time);
        paintMotes(frame, rgb(0xFFE0A0, radiance), 2 * time);
    };
    return {3.5,
            paint,
            Sound().add(latch(), 0.2, 0.5).add(chime(), 0.4).add(strings(3.4, "D3 A3"), 0, 0.4),
            {{{0.9, 3.5}, "성물이 깨어났다."}}};
}

Film boilerCooling() {
    // The room is painted while the film is being built and kept in the callback, so a frame adds
    // just the gauge and the steam.
    const auto paint = [room = still(boilerRoom())](Canvas& frame, double time) {
        const double cooled = Spell{0.3, 2.5}.progress(time);
        show(frame, room);
        paintBoilerHeat(frame, std::lround(mix(kDialStart, kDialTarget, cooled)), 1 - cooled, time);
    };
    return {3.5,
            paint,
            Sound()
                .add(steam(2.6), 0, 0.6)
                .add(glide(2.4, 160, 50).faded(0.1, 1), 0, 0.3)
                .add(metal(180).inRoom(1, 0.6), 2.4, 0.5),
            {{{1.4, 3.5}, "증기가 잦아들었다."}}};
}

Film descent() {
    constexpr double kTwoSteps = 0.76;
    const auto paint = [stairs = still(scenes::stairwell({720, 360}))](Canvas& frame, double time) {
        // The absolute value turns one wave into two humps, so the view bobs once for each step,
        // every 0.38.
        const double bob = std::abs(wave(time / kTwoSteps));
        const auto treading = frame.scope().move({0, -4 * bob});
        show(frame, stairs, 1.05 * std::pow(1.3, time));
    };
    Sound sound = Sound().add(wind(3), 0, 0.25);
    // The pairs start at 0, 0.76, 1.52 and 2.28, in time with the bobbing.
    for (int pair = 0; pair < 4; ++pair) sound.add(stoneFootsteps(), pair * kTwoSteps);
    return {3, paint, sound};
}

}  // namespace tolven::movies
