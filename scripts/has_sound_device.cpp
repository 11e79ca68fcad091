// Tells scripts/play by its exit status whether the game would find a sound device.

#include <cstdlib>

#include "platform/audio.h"
#include "platform/desktop/desktop_platform.h"

int main() {
    return tolven::makeDesktopPlatform()->audio().open() ? EXIT_SUCCESS : EXIT_FAILURE;
}
