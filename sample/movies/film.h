#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "movies/avi_encoder.h"
#include "paint/canvas.h"
#include "sounds/sound.h"

namespace tolven::movies {

/// A stretch of a film's time, in seconds.
struct Spell {
    double from = 0;
    double to = 0;

    /// From 0 before it to 1 after it, starting and stopping gently.
    double progress(double time) const;
    /// 1 within it and 0 outside it, with soft ends.
    double presence(double time) const;
};

struct Caption {
    Spell spell;
    std::string_view text;
};

/// One movie. Its picture and sound are faded in and out for it.
struct Film {
    double seconds = 0;
    /// Paints a frame, which starts out black.
    std::function<void(Canvas& frame, double time)> paint;
    sounds::Sound sound;
    std::vector<Caption> captions{};
};

std::string aviOf(const Film& film);

/// A picture that is painted once and shown in many frames.
using Still = std::shared_ptr<const Canvas>;
Still still(Canvas canvas);

/// Fills the frame with a picture of the same shape, magnified about `focus`, given in shares.
void show(Canvas& frame, const Still& picture, double zoom = 1, Vec focus = {0.5, 0.5});

/// Dies away from 1 at `moment`, and is 0 before it.
double flashAt(double moment, double time);

// The logos.
Film emblem();
Film title();

// The beginning and the end.
Film arrival();
Film dawn();
Film credits();

// Along the way.
Film vision();
Film awakening();
Film boilerCooling();
Film descent();

// The game-overs.
Film deathByAxe();
Film deathByGun();
Film deathBySteam();
Film deathByShadow();

}  // namespace tolven::movies
