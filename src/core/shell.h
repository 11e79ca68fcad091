#pragma once

#include "platform/platform.h"
#include "platform/window.h"

// What turns the process into the game's window and gets the devices going.

namespace tolven {

/// The whole program on the given machine. Answers its exit status.
int runProgram(Platform& machine);

/// The window, then the devices. False after the first failure; a device's is shown to the player.
bool openWindowAndMedia();

/// Handles at most one waiting window message.
void pumpMessages();

/// Whether the key is held, or was tapped since it was last asked about.
bool keyState(Key key);

}  // namespace tolven
