/*
 * Renders whole pieces by layering tunes, slow string chords and sometimes wind, each with its own
 * start and gain. For the loops, loopOf adds the room and folds whatever lies past the loop's
 * length back over the start, so layers may overrun it. That length is worked out from the bars
 * and not measured from the notes: a change to the number of chords or steps has to be matched
 * there.
 */
#include "sounds/music.h"

#include <initializer_list>
#include <string_view>

#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace tolven::sounds {
namespace {

/// One chord to a bar, each fading into the next.
Sound harmony(double bar, std::initializer_list<std::string_view> chords) {
    Sound sound;
    double start = 0;
    for (const std::string_view chord : chords) {
        // strings fades over 0.4 of its length, here 0.64 of a bar. A chord is full from 0.64 to
        // 0.96 of its bar and gone at 1.6, while the next enters at 1, so they cross without a
        // hole. The last chord overruns the final bar by 0.6.
        sound.add(strings(bar * 1.6, chord), start);
        start += bar;
    }
    return sound;
}

Sound loopOf(const Sound& piece, double length) {
    // The room comes before the fold so that its 2.6 s of echo also carries over the seam. The
    // peak comes last because folding adds samples together and can raise it.
    return piece.inRoom(2.6, 0.7).looped(length).withPeak(1);
}

}  // namespace

Sound titleMusic() {
    constexpr double kBeat = 0.62;
    constexpr double kBar = 3 * kBeat;
    constexpr std::string_view kMelody =
        "E5 - A5 | C6 B5 A5 | F5 - A5 | E5 - - | D5 - F5 | B5 A5 F5 | E5 - G#5 | B5 - - |"
        "E5 - A5 | C6 D6 E6 | F6 - D6 | C6 - A5 | F5 A5 D6 | B5 - G#5 | A5 - - | - - -";
    constexpr std::string_view kAccompaniment =
        "A3 E4 C5 | A3 E4 C5 | D4 A4 D5 | A3 E4 C5 | D4 F4 A4 | B3 F4 D5 | E3 B3 G#4 | E3 E4 G#4 |"
        "A3 E4 C5 | A3 E4 A4 | D4 A4 F5 | F3 C4 A4 | D4 F4 B4 | E3 E4 D5 | A3 E4 C5 | A3 E4 B4";
    // Each chord holds for two bars, so eight of them fill the sixteen bars, 29.76 s, of the loop.
    const Sound chords = harmony(2 * kBar, {"A2 E3", "A2 A3", "D3 F3", "E2 B2",  //
                                            "A2 E3", "F2 A3", "B2 D3", "A2 E3"});
    return loopOf(tune(musicBox, kBeat, kMelody)
                      .add(tune(musicBox, kBeat, kAccompaniment), 0, 0.4)
                      .add(chords, 0, 0.35),
                  16 * kBar);
}

Sound hallMusic() {
    constexpr double kBeat = 0.75;
    constexpr double kBar = 8 * kBeat;
    constexpr std::string_view kMelody =
        "- - A4 - D5 E5 F5 - | - - D5 - A4 - - - | - - G4 - Bb4 - D5 - | E5 - - - C#5 - - - |"
        "- - A4 - F5 E5 D5 - | - - C5 - A4 - - - | - - Bb4 - A4 - G4 - | E4 - - - - - - -";
    constexpr std::string_view kBass =
        "D3 A3 - - - - - - | Bb2 F3 - - - - - - | G2 D3 - - - - - - | A2 E3 - - - - - - |"
        "D3 A3 - - - - - - | F2 C3 - - - - - - | G2 D3 - - - - - - | A2 E3 - - - - C#4 -";
    const Sound chords = harmony(kBar, {"D3 A3 F4", "Bb2 F3 D4", "G2 Bb3 D4", "A2 E3 A3",  //
                                        "D3 A3 F4", "F3 A3 C4", "G2 Bb3 D4", "A2 E3 A3"});
    // The wind is 1 s longer than the 48 s loop. Once folded, its closing fade lies over its
    // opening one, and the two keep the noise level across the seam.
    return loopOf(tune(piano, kBeat, kMelody)
                      .add(tune(piano, kBeat, kBass), 0, 0.6)
                      .add(chords, 0, 0.45)
                      .add(wind(8 * kBar + 1), 0, 0.12),
                  8 * kBar);
}

Sound cellarMusic() {
    constexpr double kBar = 8;
    constexpr std::string_view kDrips = "- - B6 - - - - E6 - - - - - - G6 - - B6 - - - - - - F#6";
    // Four chords of 8 s make the 32 s loop, and sixteen piano steps of 2 s match it from a start
    // 1 s late. The drips step by 1.23 s, which does not divide the bar, so they fall off the
    // beat; the last one comes at 29.52 s.
    return loopOf(
        harmony(kBar, {"E2 B2 G3", "E2 C3 G3", "E2 A2 C4", "E2 B2 F#3"})
            .add(tune(piano, kBar / 4, "E3 - B3 - | - G3 - - | A3 - E4 - | - B3 - -"), 1, 0.5)
            .add(tune(glass, 1.23, kDrips), 0, 0.16)
            .add(wind(4 * kBar + 1), 0, 0.15),
        4 * kBar);
}

Sound chapelMusic() {
    constexpr double kBar = 4;
    constexpr std::string_view kHymn =
        "A4 C5 | D5 - | F5 E5 | E5 - | D5 F5 | C5 A4 | Bb4 G4 | G4 -";
    // The hymn enters 1 s after the chords, when they have begun to swell. The bell strikes at 5
    // and 21 s, 16 s apart in a 32 s loop, so the wait is the same across the seam.
    return loopOf(harmony(kBar, {"F3 C4 A4", "D3 A3 F4", "Bb2 F3 D4", "C3 G3 E4",  //
                                 "D3 A3 F4", "A2 E3 C4", "G2 D3 Bb3", "C3 G3 E4"})
                      .add(tune(musicBox, kBar / 2, kHymn), 1, 0.35)
                      .add(tune(bell, 4 * kBar, "D4 D4"), kBar + 1, 0.15),
                  8 * kBar);
}

Sound depthsMusic() {
    constexpr double kBeat = 0.25;
    constexpr double kBar = 8 * kBeat;
    constexpr int kBars = 8;
    // Four chords of two bars each cover the same eight bars, 16 s, as the loop below.
    Sound piece = harmony(2 * kBar, {"D3 A3", "D3 Bb3", "Eb3 Bb3", "C#3 A3"});
    for (int bar = 0; bar < kBars; ++bar) {
        piece.add(tune(plucked, kBeat, "D3 D3 A3 D3 Eb3 D3 A3 G3"), bar * kBar, 0.45);
        // The drum falls on steps 0, 3 and 6 of eight, which is 0, 0.75 and 1.5 s into each 2 s
        // bar.
        piece.add(tune(drum, kBeat, "D2 - - D2 - - D2 -"), bar * kBar, 0.7);
    }
    return loopOf(piece, kBars * kBar);
}

Sound dawnMusic() {
    constexpr double kBeat = 0.42;
    // This piece is not looped, so its echo is left to die away. The final A5 is step 12, at 5.04
    // s, and coincides with the third chord, as each chord lasts six beats of 0.42 s.
    return tune(musicBox, kBeat, "E5 - A5 | C#6 B5 A5 | F#5 A5 D6 | B5 - G#5 | A5")
        .add(tune(piano, kBeat, "A3 E4 C#5 | A3 E4 A4 | D4 F#4 A4 | E3 E4 B4 | A3"), 0, 0.5)
        .add(harmony(6 * kBeat, {"A2 E3 C#4", "B2 D4 A3", "A2 E3 C#4"}), 0, 0.4)
        .inRoom(2, 0.6)
        .withPeak(1);
}

}  // namespace tolven::sounds
