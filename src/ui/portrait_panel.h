#pragma once

#include "core/global.h"
#include "ui/cursor_sprite.h"
#include "ui/hero_portrait.h"

namespace tolven {

/// Holds the hero's portrait, and turns his head as the pointer moves over the hot spots.
class PortraitPanel {
public:
    /// An empty portrait in the place of the old one.
    HeroPortrait& createPortrait();
    HeroPortrait& portrait() { return portrait_; }

    /// Where the hot spot under the pointer leads; the normal arrow for nowhere.
    void setState(CursorKind state);
    void draw() { portrait_.update(); }

private:
    void enterState();

    CursorKind state_ = CursorKind::Arrow;
    HeroPortrait portrait_;
};

extern Global<PortraitPanel> portraitPanel;

}  // namespace tolven
