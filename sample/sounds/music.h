#pragma once

#include "sounds/sound.h"

// The music. Each piece peaks at 1, and all but the last are loops.

namespace tolven::sounds {

/// A music box's waltz, the house's own tune.
Sound titleMusic();
/// A few piano notes with long silences, to think by.
Sound hallMusic();
/// Low strings and dripping water.
Sound cellarMusic();
/// A slow hymn under a far bell.
Sound chapelMusic();
/// A pulse, for when time is running out.
Sound depthsMusic();
/// The house's tune turned to the major.
Sound dawnMusic();

}  // namespace tolven::sounds
