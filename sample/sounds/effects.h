#pragma once

#include "sounds/sound.h"

// The noises of the house. Each peaks at 1; whoever uses one sets its loudness.

namespace tolven::sounds {

// The interface.
Sound tap();
Sound latch();
Sound lowTick();
Sound highTick();
Sound shimmer();
Sound toll();

// Things that are handled.
Sound footsteps();
Sound stoneFootsteps();
Sound door();
Sound rattle();
Sound unlock();
Sound knocks();
Sound slam();
Sound drawer();
Sound heavyDoor();
Sound bottleIn();
Sound bottleOut();
Sound blockSet();
Sound flame();
Sound pickUp();
Sound paper();
Sound cuckoo();

// The puzzles' answers.
Sound beep();
Sound accepted();
Sound refused();
Sound solved();
Sound chime();

// Danger.
Sound axeSwing();
Sound gunshot();
Sound wound();
Sound heartbeat();
Sound whisper();

// Weather and machines.
Sound thunder();
Sound wind(double seconds);
Sound rain(double seconds);
Sound steam(double seconds);
Sound rumble(double seconds);
/// A loop.
Sound dizziness();

}  // namespace tolven::sounds
