#pragma once

#include "platform/window.h"

struct SDL_Window;

namespace tolven {

/// Asks the X server itself, since SDL knows nothing of a key that went down before the window had
/// the focus. False on any other window system.
bool isKeyHeldOnX11(SDL_Window* window, Key key);

}  // namespace tolven
