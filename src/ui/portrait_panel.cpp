/*
 * Turns changes of the cursor into head movements: setState chooses by the state being left, and
 * only from a neutral one goes on to enterState, which chooses by the new state.
 */
#include "ui/portrait_panel.h"

#include <utility>

#include "core/services.h"

namespace tolven {

Global<PortraitPanel> portraitPanel;

HeroPortrait& PortraitPanel::createPortrait() {
    seedRandom();
    // Assigned in place, so references given out earlier see the new portrait.
    return portrait_ = {};
}

void PortraitPanel::setState(CursorKind state) {
    if (state == state_) return;

    // Straight from one way out to another he only looks back; once idle he follows the cursor.
    switch (std::exchange(state_, state)) {
    case CursorKind::GoLeft: portrait_.setAnimation(HeroPortrait::kLookBackFromLeft); break;
    case CursorKind::GoRight: portrait_.setAnimation(HeroPortrait::kLookBackFromRight); break;
    case CursorKind::GoForward:
    case CursorKind::GoBack: portrait_.setAnimation(HeroPortrait::kIdle); break;
    default: enterState(); break;
    }
}

void PortraitPanel::enterState() {
    switch (state_) {
    case CursorKind::GoLeft: portrait_.setAnimation(HeroPortrait::kLookLeft); break;
    case CursorKind::GoRight: portrait_.setAnimation(HeroPortrait::kLookRight); break;
    default:
        portrait_.setAnimation(HeroPortrait::kIdle);
        portrait_.resetIdleTimer();
        break;
    }
}

}  // namespace tolven
