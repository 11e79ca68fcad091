/*
 * Makes the two logo films, drawing everything afresh in each frame from shapes and lettering.
 * Spells time the movement, and their later starts let one element follow another.
 */
#include "movies/film.h"
#include "movies/subjects.h"
#include "scenes/props.h"
#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace tolven::movies {

using namespace sounds;
using scenes::kBrass;

/// Three rings draw themselves around a spark.
Film emblem() {
    const auto paint = [](Canvas& frame, double time) {
        const Vec centre = frame.box().centre();
        const double drawn = Spell{0, 1.1}.progress(time);
        frame.glow(centre, 170, rgb(0x30285C, drawn));
        for (const double degrees : {30, 150, 270}) {
            // The arc grows from nothing to a full circle while its centre swings 60 degrees into
            // place; the first ring's centre travels from -30 to 30 degrees.
            const Shape ring = Shape().arc(centre + polar(26, degrees + 60 * drawn - 60), 44,
                                           degrees, degrees + 360 * drawn);
            // The wider dark stroke goes first and leaves a rim around the brass, which sets
            // crossing rings apart.
            frame.stroke(ring, kBlack.faded(0.6), 7);
            frame.stroke(ring, scenes::sheen(squareAround(centre, 70), kBrass), 4);
        }
        frame.glow(centre, 30 * Spell{0.8, 1.2}.progress(time), rgb(0xFFF0C0));
    };
    return {2, paint, tune(musicBox, 0.3, "A4 E5 B5").inRoom(1.5, 0.6)};
}

Film title() {
    const auto paint = [](Canvas& frame, double time) {
        const Vec centre = frame.box().centre();
        // Runs past both edges, so the highlight enters and leaves instead of appearing on the
        // letters.
        const double shine = mix(-0.1, 1.1, Spell{0, 2}.progress(time));
        // Half of the line, added on either side of the centre, so it grows outwards to 300
        // pixels.
        const Vec rule{150 * Spell{0.1, 1.2}.progress(time), 0};
        frame.glow(centre, 230, rgb(0x381420));
        paintMotes(frame, kBrass.faded(0.5), time);
        frame.text("T O L V E N", centre + Vec{0, 12}, {50, Typeface::SerifBold, Align::Centre},
                   Brush::radial(frame.box().at(shine, 0.5), 130,
                                 {{0, rgb(0xFFF4D0)}, {1, kBrass.lit(0.75)}}));
        frame.line(centre - rule + Vec{0, 30}, centre + rule + Vec{0, 30}, kBrass.faded(0.7), 1);
        frame.text("톨벤", centre + Vec{0, 56}, {18, Typeface::SerifBold, Align::Centre}, kBrass);
    };
    return {2.2, paint, toll()};
}

}  // namespace tolven::movies
