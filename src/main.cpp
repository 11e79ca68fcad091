/*
 * Makes the desktop machine and keeps it alive until the program has returned its exit status.
 */
#include "core/shell.h"
#include "platform/desktop/desktop_platform.h"

int main() {
    const auto desktop = tolven::makeDesktopPlatform();
    return tolven::runProgram(*desktop);
}
