/*
 * Keeps one value from 0 to 99, changes it by the button clicked and draws it as two digit
 * sprites; reaching the target hands over to solveAfter.
 */
#include "puzzles/temperature_puzzle.h"

#include <algorithm>

#include "media/sound_manager.h"
#include "ui/cursor_manager.h"

namespace tolven {
namespace {

struct DialButton {
    Rect area;
    std::optional<int> change;  ///< None for the way out.
};

constexpr DialButton kButtons[] = {
    {{283, 230, 319, 255}, +4},
    {{285, 264, 318, 290}, +7},
    {{369, 266, 410, 291}, -9},
    {{435, 300, 480, 350}, std::nullopt},
};

constexpr Point kTensPosition{315, 65};
constexpr Point kOnesPosition{331, 65};
constexpr int kHighestValue = 99;
constexpr int kSolvedPasses = 700;

std::string digitSprite(int digit) {
    return "t0" + std::to_string(digit);
}

}  // namespace

void TemperaturePuzzle::readMouse() {
    const DialButton* button = hitTest(kButtons);
    if (!button) return;
    const bool clicked = inputDevices->leftClicked();
    // A right click over a button is not even a hover.
    if (!clicked && inputDevices->rightClicked()) return;
    cursorManager->setKind(CursorKind::Take);
    if (!clicked) return;

    soundManager->playEffect("button");
    // What is tested is whether a change is there, not whether it differs from zero.
    if (button->change) applyCode(*button->change);
    else leave();
}

// The value stops at the ends instead of wrapping: 97 and +4 give 99, 5 and -9 give 0. This also
// keeps draw to two digits.
void TemperaturePuzzle::applyCode(int change) {
    value_ = std::clamp(value_ + change, 0, kHighestValue);
    if (value_ == kDialTarget) solveAfter(kSolvedPasses);
}

void TemperaturePuzzle::draw() {
    pictures_.drawBackground("Temperature");
    // A value of 7 is drawn as "t00" and "t07".
    pictures_.drawSprite(digitSprite(value_ / 10), kTensPosition);
    pictures_.drawSprite(digitSprite(value_ % 10), kOnesPosition);
}

}  // namespace tolven
