#pragma once

#include <string_view>

#include "ui/sprite_sheet.h"

namespace tolven {

/// The picture that stays on the screen while a new game is prepared.
class LoadingIndicator {
public:
    static constexpr std::string_view kSpriteName = "loading";

    static void draw(SpriteSheet& sprites) { sprites.draw(kSpriteName); }
};

}  // namespace tolven
