#pragma once

#include "ui/button.h"
#include "ui/menu_screen_state.h"

namespace tolven {

/// Sets the move type, the brightness and the volume. Each counts at once and lasts for the run.
class OptionsScreen {
public:
    enum class Choice { NormalMove, FastMove, Darker, Brighter, Quieter, Louder };

    OptionsScreen();

    /// One pass. Answers the state that follows.
    MenuScreenState update();
    void draw(SpriteSheet& sprites) const;

private:
    void apply(Choice choice);
    void setMosaicOnMove(bool mosaic);
    void stepBrightness(int step);
    void stepVolume(int step);

    ButtonGroup<Choice> hotSpots_;
    bool mosaicOnMove_ = true;
    int brightnessLevel_ = 0;
    int volumeLevel_ = 0;
};

}  // namespace tolven
