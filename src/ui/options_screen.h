#pragma once

#include <optional>

#include "ui/menu_screen_state.h"
#include "ui/sprite_sheet.h"

namespace tolven {

/// Sets the move type, the brightness and the volume. Each counts at once and lasts for the run.
class OptionsScreen {
public:
    enum class Choice { NormalMove, FastMove, Darker, Brighter, Quieter, Louder };

    /// The bars are drawn without colour key.
    static void prepare(SpriteSheet& sprites);
    /// One pass. Answers the state that follows.
    MenuScreenState update();
    void draw(SpriteSheet& sprites) const;

private:
    static std::optional<Choice> hitTest(Point pointer);
    void apply(Choice choice);
    void setMosaicOnMove(bool mosaic);
    void stepBrightness(int step);
    void stepVolume(int step);

    std::optional<Choice> hovered_;
    bool mosaicOnMove_ = true;
    int brightnessLevel_ = 0;
    int volumeLevel_ = 0;
};

}  // namespace tolven
