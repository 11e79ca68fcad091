/*
 * Makes the films for the ways to die. Each one paints its scene from still pictures and moving
 * puppets or effects, then passes picture, sound and epitaph to withLastCard, which appends the
 * shared ending. A constant such as kBlow or kShot times both the picture and the sound of the
 * decisive moment, so changing it moves them together.
 */
#include <cmath>
#include <utility>

#include "movies/film.h"
#include "movies/subjects.h"
#include "puzzles/answers.h"
#include "scenery/effects.h"
#include "scenes/backdrops.h"
#include "scenes/puppets.h"
#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace tolven::movies {
namespace {

using namespace sounds;

/// Every death sinks into the same last card, under which `epitaph` says what went wrong.
Film withLastCard(Film death, std::string_view epitaph) {
    constexpr double kCardSeconds = 2.8;
    const double end = death.seconds;
    // Only the painter is moved out of the film; its sound is still needed below.
    const auto paint = [end, scene = std::move(death.paint)](Canvas& frame, double time) {
        if (time < end) scene(frame, time);
        // The scene goes dark over its own last 0.6 seconds, and the black then stays as the
        // ground for the card. A scene of 2.5 seconds fades from 1.9, shows the card fully at 3.1
        // and ends at 5.3.
        frame.paint(kBlack.faded(Spell{end - 0.6, end}.progress(time)));
        const double shown = Spell{end, end + 0.6}.progress(time);
        frame.glow(frame.box().centre(), 200, rgb(0x400408, shown));
        frame.text("GAME OVER", frame.box().at(0.5, 0.54), {40, Typeface::SerifBold, Align::Centre},
                   rgb(0xD02828, shown));
    };
    return {end + kCardSeconds,
            paint,
            death.sound.add(toll(), end, 0.7),
            {{{end, end + kCardSeconds}, epitaph}}};
}

}  // namespace

Film deathByAxe() {
    constexpr double kBlow = 1.7;
    const auto paint = [tunnel = still(scenes::tunnel(kFrameSize))](Canvas& frame, double time) {
        const double nearing = Spell{0, kBlow}.progress(time);
        // The axe is raised in two strokes of the same value: it reaches 0.6 at 1.2 seconds, hangs
        // there until 1.45, and covers the remaining 0.4 in the last quarter of a second.
        const double swing = 0.6 * Spell{0, kBlow - 0.5}.progress(time) +
                             0.4 * Spell{kBlow - 0.25, kBlow}.progress(time);
        show(frame, tunnel, 1 + 0.2 * nearing);
        {
            // The puppet grows by half while the tunnel grows by a fifth, which brings it nearer
            // to the viewer than its surroundings. The scope ends with this block.
            const auto looming = frame.scope()
                                     .move(frame.box().at(0.5, mix(0.52, 0.62, nearing)))
                                     .scale(mix(0.9, 1.35, nearing));
            scenes::paintAxePuppet(frame, swing, 0);
        }
        if (time >= kBlow) {
            // Starts as a bright opaque red that hides the cut, then settles into a darker red
            // that lets a fifth of the scene through.
            frame.paint(mix(rgb(0x700008, 0.8), rgb(0xF04030), flashAt(kBlow, time)));
        }
    };
    return withLastCard(
        {2.5, paint,
         heartbeat().add(heartbeat(), 0.7).add(axeSwing(), kBlow - 0.52).add(wound(), kBlow)},
        "인형의 도끼를 피하지 못했다.");
}

Film deathByGun() {
    constexpr double kShot = 0.7;
    const auto paint = [cave = still(scenes::cave(kFrameSize))](Canvas& frame, double time) {
        const double fallen = Spell{kShot + 0.1, 2.2}.progress(time);
        const Vec centre = frame.box().centre();
        {
            // Moving to the centre and back makes the turn and the growth pivot there. Cave and
            // puppet are both painted inside, so the whole view tips by up to 24 degrees as the
            // victim falls.
            const auto falling = frame.scope()
                                     .move(centre)
                                     .turn(24 * fallen)
                                     .scale(1 + 0.7 * fallen)
                                     .move(centre * -1);
            show(frame, cave);
            const auto standing = frame.scope().move(frame.box().at(0.5, 0.4)).scale(0.75);
            scenes::paintGunPuppet(frame);
            // Lit for three frames, at 0.70, 0.75 and 0.80 seconds.
            if (time >= kShot && time < kShot + 0.15) {
                scenes::paintMuzzleFlash(frame, scenes::kMuzzle, 90);
            }
        }
        // Outside the falling scope, so the glare, the steam and the red stay level with the
        // screen.
        frame.glow(centre, 300, rgb(0xFFC070, flashAt(kShot, time)));
        scenery::paintSteam(frame, {centre, frame.box().at(0.4, 0), 170, 0.35 * fallen}, time / 4);
        frame.paint(rgb(0x600008, 0.5 * fallen));
    };
    return withLastCard({2.6, paint,
                         Sound()
                             .add(latch(), 0.3, 0.4)
                             .add(gunshot(), kShot)
                             .add(wound(), kShot + 0.1, 0.6)
                             .add(drum(60), 2, 0.7)},
                        "화약 연기 속에서 의식이 멀어졌다.");
}

Film deathBySteam() {
    const auto paint = [room = still(boilerRoom())](Canvas& frame, double time) {
        const double heat = Spell{0, 2.2}.progress(time);
        // The angle advances 145 degrees from one frame to the next, so the picture jerks about
        // instead of circling smoothly. The jolt grows with the heat to 3 pixels.
        const auto shaking = frame.scope().move(polar(3 * heat, time * 2900));
        // The extra 4 percent leaves almost 5 pixels to spare above and below, so the shaking
        // never bares an edge.
        show(frame, room, 1.04);
        paintBoilerHeat(frame, std::lround(mix(kDialStart, 99, heat)), 1 + heat, time);
        frame.paint(rgb(0xE8D8D0, 0.85 * Spell{1.4, 2.6}.progress(time)));
    };
    return withLastCard({3, paint,
                         Sound()
                             .add(steam(3.6), 0, 0.7)
                             .add(rumble(3), 0, 0.6)
                             .add(glide(2.8, 900, 1900).faded(2, 0.5), 0, 0.1)},
                        "끝내 보일러의 온도를 내리지 못했다.");
}

Film deathByShadow() {
    constexpr double kBreak = 1.2;
    const auto paint = [cave = still(scenes::cave(kFrameSize))](Canvas& frame, double time) {
        constexpr Tint kBarrier = rgb(0xB070FF);
        const Vec centre = frame.box().centre();
        const double burst = Spell{kBreak, kBreak + 0.5}.progress(time);
        const double radius = mix(104, 300, burst);
        show(frame, cave);
        // The growth is timed to end at 3.4 seconds, after the scene does at 3.2, so the shadow is
        // still swelling as the picture goes dark.
        paintTheShadow(frame, frame.box().at(0.5, 0.4),
                       mix(0.62, 4, Spell{kBreak, 3.4}.progress(time)), 1, time);
        // Clear up to 0.7 of the radius and strongest at the rim, which makes a bubble. It thins
        // out as it bursts from 104 to 300 pixels, and the arcs stop at the break.
        frame.fill(circle(centre, radius), Brush::radial(centre, radius,
                                                         {{0.7, kBarrier.faded(0)},
                                                          {1, kBarrier.faded(0.6 * (1 - burst))}}));
        if (time < kBreak) scenery::paintArcs(frame, centre, radius, kBarrier, time);
        frame.paint(kBarrier.faded(0.7 * flashAt(kBreak, time)));
    };
    return withLastCard({3.2, paint,
                         Sound()
                             .add(rumble(3.4), 0, 0.7)
                             .add(tune(glass, 0.03, "E6 Bb6 C#6 G6 D7 F6"), kBreak, 0.3)
                             .add(slam(), kBreak)
                             .add(whisper(), kBreak + 0.4, 0.7)},
                        "결계가 꺼지고, 그림자가 풀려났다.");
}

}  // namespace tolven::movies
