#pragma once

#include "platform/display.h"

// Each shows the name of a failure in a message box, or nothing when it knows no name for it.

namespace tolven {

/// The display could not be started.
void showDirectDrawError(DrawResult result);

/// A picture's surface could not be made.
void showSurfaceError(DrawResult result);

}  // namespace tolven
