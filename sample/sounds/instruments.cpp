/*
 * Computes the raw voices sample by sample and sets them out as melodies and chords. A struck
 * instrument is a table of partials, which struck renders as dying sines and sums; tune and
 * strings split a line of notes into steps and turn the names into hertz. Generators keep their
 * state in locals that the lambda given to Sound::of changes, so they rely on one call per sample
 * in rising time. Apart from strings, nothing here sets a peak, which leaves the level to the
 * caller.
 */
#include "sounds/instruments.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "paint/easing.h"
#include "paint/noise.h"

namespace tolven::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Splits at blanks and drops the words that are exactly "|". A "-" is kept because it takes up a
// step: "A4 - | B4" gives three.
std::vector<std::string> stepsOf(std::string_view notes) {
    std::vector<std::string> steps;
    std::istringstream words{std::string(notes)};
    for (std::string word; words >> word;) {
        if (word != "|") steps.push_back(word);
    }
    return steps;
}

double pitchOf(std::string_view note) {
    // A letter's index is its semitone above C, the dots standing for the black keys. C4 is 9
    // below A, so 440 * 2^(-9/12) = 261.6 Hz; Bb3 is 1 above A and an octave down, 233.1 Hz. A
    // note needs a letter from A to G first and a single octave digit last.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    constexpr double kA4 = 440;
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // For letters below A the unsigned difference wraps, and the cast to int turns it back into a
    // negative number.
    const int aboveA = static_cast<int>(kOctave.find(note[0]) - kOctave.find('A')) + accidental;
    return kA4 * std::exp2(note.back() - '4' + aboveA / 12.0);
}

/// A sine that dies away, by the recurrence of a two-pole resonator.
Sound ringing(double pitch, double lifetime) {
    // After six lifetimes the sine is down to e^-6, about 0.0025 of its start.
    constexpr double kLifetimesHeard = 6;
    const double angle = kTurn * pitch / kSampleRate;
    const double keep = std::exp(-1 / (lifetime * kSampleRate));
    const double pull = 2 * keep * std::cos(angle);
    double current = 0;
    double next = keep * std::sin(angle);
    return Sound::of(lifetime * kLifetimesHeard, [&](double) {
        // The inner exchange steps the recurrence and yields the old `next`, which the outer one
        // stores while it returns the old `current`. The samples are therefore 0, keep *
        // sin(angle), keep^2 * sin(2 * angle) and so on, with no sine computed per sample.
        return std::exchange(current, std::exchange(next, pull * next - keep * keep * current));
    });
}

/// One of the ways in which a struck thing rings.
struct Partial {
    double ratio;  ///< To the thing's pitch.
    double strength;
    double lifetime;
};

Sound struck(double pitch, std::initializer_list<Partial> partials) {
    Sound sound;
    for (const auto [ratio, strength, lifetime] : partials) {
        // A partial at or above half the sample rate, 11025 Hz, would fold back as a false lower
        // tone. A music box at 1760 Hz loses its 6.27 partial this way, as that would be 11035 Hz.
        if (pitch * ratio < kSampleRate / 2.0) {
            sound.add(ringing(pitch * ratio, lifetime), 0, strength);
        }
    }
    return sound.faded(0.002, sound.seconds() / 10);
}

Sound bowed(double seconds, double pitch) {
    return Sound::of(seconds, [pitch](double time) {
        const double ramp = 2 * fraction(pitch * time) - 1;
        // A ramp with its corner rounded off: warm, and too few overtones to alias.
        return ramp - ramp * ramp * ramp * ramp * ramp;
    });
}

}  // namespace

Sound noise(double seconds, unsigned seed) {
    // The generator starts anew in each call, so layers meant to be independent need different
    // seeds.
    Noise chance(seed);
    return Sound::of(seconds, [&](double) { return chance.between(-1, 1); });
}

Sound glide(double seconds, double from, double to) {
    double phase = 0;
    return Sound::of(seconds, [&](double time) {
        // Summing the phase keeps the wave unbroken while the pitch moves. The pitch changes by
        // equal ratios in equal times, so both ends must be above 0.
        phase += kTurn * from * std::pow(to / from, time / seconds) / kSampleRate;
        return std::sin(phase);
    });
}

Sound friction(double seconds, double fromRate, double toRate, unsigned seed) {
    Noise chance(seed);
    double nextSlip = 0;
    return Sound::of(seconds, [&](double time) {
        // A slip is a single nonzero sample, the first at time 0, with silence until the next is
        // due. At a rate of 50 the gap is 17.6 to 22.4 ms. The rate has to stay above 0, as it
        // divides.
        if (time < nextSlip) return 0.0;
        const double rate = std::lerp(fromRate, toRate, time / seconds);
        nextSlip = time + chance.between(0.88, 1.12) / rate;
        return chance.between(0.6, 1.4);
    });
}

Sound musicBox(double pitch) {
    return struck(pitch, {{1, 1, 0.6}, {2, 0.12, 0.3}, {3, 0.06, 0.15}, {6.27, 0.12, 0.04}});
}

Sound piano(double pitch) {
    // The first two partials lie 0.2% apart and beat slowly, 0.88 times a second at 440 Hz; the
    // upper ones are stretched slightly sharp.
    return struck(pitch, {{1, 0.6, 1.0},
                          {1.002, 0.4, 0.7},
                          {2.002, 0.42, 0.6},
                          {3.006, 0.18, 0.4},
                          {4.014, 0.09, 0.25},
                          {5.03, 0.04, 0.15}});
}

Sound bell(double pitch) {
    return struck(pitch, {{0.5, 0.4, 1.0},
                          {1, 0.7, 0.8},
                          {1.19, 0.45, 0.6},
                          {1.5, 0.2, 0.5},
                          {2, 0.5, 0.4},
                          {2.66, 0.15, 0.25},
                          {4.07, 0.1, 0.12}});
}

Sound plucked(double pitch) {
    return struck(pitch, {{1, 1, 0.16}, {2, 0.7, 0.11}, {3, 0.45, 0.07}, {4, 0.25, 0.04}});
}

Sound wood(double pitch) {
    return struck(pitch, {{1, 1, 0.022}, {2.3, 0.6, 0.014}, {3.9, 0.4, 0.008}, {6.1, 0.2, 0.005}});
}

Sound glass(double pitch) {
    return struck(pitch, {{1, 1, 0.09}, {2.32, 0.5, 0.05}, {4.25, 0.25, 0.025}});
}

Sound metal(double pitch) {
    return struck(pitch, {{1, 0.8, 0.05}, {1.47, 0.7, 0.04}, {2.09, 0.6, 0.03}, {3.41, 0.4, 0.02}});
}

Sound drum(double pitch) {
    // drum(80) falls from 120 to 40 Hz, but is still near 100 Hz after 0.1 s, when the decay has
    // taken it to about a third. Most of the fall is thus heard only faintly.
    return glide(0.6, 1.5 * pitch, 0.5 * pitch).decaying(0.1).faded(0.003, 0.1);
}

Sound tune(Instrument instrument, double step, std::string_view notes) {
    Sound sound;
    double start = 0;
    for (const std::string& note : stepsOf(notes)) {
        // A note rings for its instrument's full length and overlaps the next ones. A rest only
        // moves `start`, so rests at the end add no length.
        if (note != "-") sound.add(instrument(pitchOf(note)), start);
        start += step;
    }
    return sound;
}

Sound strings(double seconds, std::string_view notes) {
    Sound sound;
    for (const std::string& note : stepsOf(notes)) {
        // Three players a hair apart, whose beating keeps the chord alive.
        for (const double detuning : {0.9968, 1.0, 1.0041}) {
            // At 440 Hz the three voices play 438.6, 440 and 441.8 Hz.
            sound.add(bowed(seconds, pitchOf(note) * detuning));
        }
    }
    // The peak is set last, so a chord comes out equally loud however many notes it has.
    return sound.lowPassed(1100).faded(seconds * 0.4, seconds * 0.4).withPeak(1);
}

}  // namespace tolven::sounds
