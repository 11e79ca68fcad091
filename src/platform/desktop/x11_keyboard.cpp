/*
 * Looks a key up in the X server's map of held keys, which has one bit for each keycode.
 */
#include "platform/desktop/x11_keyboard.h"

#include <SDL_syswm.h>
#include <X11/keysym.h>

namespace tolven {

bool isKeyHeldOnX11(SDL_Window* window, Key key) {
    SDL_SysWMinfo system{};
    // SDL refuses the question unless the version is filled in first.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return false;

    ::Display* server = system.info.x11.display;
    const KeyCode code = XKeysymToKeycode(server, key == Key::Escape ? XK_Escape : XK_Down);
    char heldBits[32]{};
    XQueryKeymap(server, heldBits);
    // Keycode 116 is bit 4 of byte 14.
    return (heldBits[code / 8] >> code % 8 & 1) != 0;
}

}  // namespace tolven
