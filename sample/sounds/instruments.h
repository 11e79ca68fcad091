#pragma once

#include <string_view>

#include "sounds/sound.h"

// The raw voices from which the effects and the music are mixed.

namespace tolven::sounds {

/// White noise. The same seed always gives the same noise.
Sound noise(double seconds, unsigned seed);

/// A sine that glides between two pitches.
Sound glide(double seconds, double from, double to);

/// A train of ticks whose rate glides unsteadily: a hinge, a drawer or a stone that sticks and
/// slips. It needs a band-pass to give it a body.
Sound friction(double seconds, double fromRate, double toRate, unsigned seed);

using Instrument = Sound (*)(double pitch);

Sound musicBox(double pitch);
Sound piano(double pitch);
Sound bell(double pitch);
Sound plucked(double pitch);
Sound wood(double pitch);
Sound glass(double pitch);
Sound metal(double pitch);
Sound drum(double pitch);

/// Notes such as "A4", "F#5" or "Bb3", one to a step and parted by blanks; "-" is a rest, and "|"
/// a bar line for the reader.
Sound tune(Instrument instrument, double step, std::string_view notes);

/// The notes held together by soft strings, which swell and die away.
Sound strings(double seconds, std::string_view notes);

}  // namespace tolven::sounds
