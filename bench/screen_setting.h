#pragma once

#include <string>

#include "platform/pixels.h"

namespace tolven {

/// A screen that players have, and whether SDL is told to use its software renderer or left to
/// choose its own. Without a graphics card SDL's choice is let go too, and its frames also go
/// to the window's own surface.
struct ScreenSetting {
    Size size;
    bool softwareRenderer = false;

    /// As in "title 1366 by 768, SDL's choice".
    std::string named(const char* scene) const {
        return std::string(scene) + ' ' + std::to_string(size.width) + " by " +
               std::to_string(size.height) + (softwareRenderer ? ", software" : ", SDL's choice");
    }
};

/// The first is what the others are measured against: the screen that the game was made for.
constexpr ScreenSetting kScreenSettings[] = {
    {{640, 480}, true},   {{640, 480}, false},  {{1366, 768}, true},
    {{1366, 768}, false}, {{1920, 1080}, true}, {{1920, 1080}, false},
};

/// What the real program shows while its cost is taken, and how much dearer than on the first
/// screen it may be anywhere. A movie shows more change in every frame than a room does.
struct ProgramScene {
    const char* name;
    double limit;
};

constexpr ProgramScene kTitle{"title", 1.5};
constexpr ProgramScene kMovie{"movie", 2};
constexpr ProgramScene kQuietRoom{"quiet hall", 1.5};
constexpr ProgramScene kProgramScenes[] = {kTitle, kMovie, kQuietRoom};

}  // namespace tolven
