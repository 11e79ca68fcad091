#pragma once

#include <memory>

#include "platform/platform.h"

namespace tolven {

/// The real machine. Its game folder is the current directory. Only one may exist at a time.
std::unique_ptr<Platform> makeDesktopPlatform();

}  // namespace tolven
