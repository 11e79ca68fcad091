#pragma once

#include "platform/pixels.h"

// Where a player finds the buttons, measured on the screen and not taken from the game's tables.

namespace tolven::place {

constexpr Point kNowhere{320, 390};  ///< On the bar, off all its icons.

constexpr Point kNewGame{80, 440};
constexpr Point kLoadFromTitle{250, 440};
constexpr Point kExit{590, 440};

constexpr Point kSave{250, 155};
constexpr Point kLoad{250, 200};
constexpr Point kOptions{250, 250};
constexpr Point kBackToGame{250, 300};
constexpr Point kQuitToTitle{210, 380};

/// The picture of slot 1, 2 or 3.
constexpr Point slot(int number) {
    return {445, 78 + 101 * number};
}

constexpr Point kBag{500, 430};
constexpr Point kDocuments{600, 445};
constexpr Point kPortrait{55, 430};
constexpr Point kTakeYes{375, 453};
constexpr Point kTakeNo{414, 453};

constexpr Point kUse{420, 75};
constexpr Point kView{420, 112};
constexpr Point kDrop{420, 150};
constexpr Point kCombine{420, 187};
constexpr Point kSystemMenu{420, 225};
constexpr Point kPreviousItem{205, 215};
constexpr Point kNextItem{334, 214};
constexpr Point kBagYes{414, 305};
constexpr Point kBagNo{438, 305};

}  // namespace tolven::place
