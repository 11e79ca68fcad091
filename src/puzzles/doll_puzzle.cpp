/*
 * Shows a doll whose buttons each flip their own light and two of the eyes, and is solved once all
 * three eyes are set. Since eyes flip in pairs, the number that are set stays odd from the single
 * one at the start. PanelPuzzle calls readMouse on each update until the solution, after which
 * clicks change nothing.
 */
#include "puzzles/doll_puzzle.h"

#include "core/game.h"
#include "media/sound_manager.h"
#include "ui/cursor_manager.h"

namespace tolven {
namespace {

struct Eye {
    const char* picture;
    Point position;
};

constexpr Eye kEyes[] = {
    {"lefteyeoff", {200, 80}},
    {"centereyeoff", {278, 151}},
    {"righteyeoff", {358, 76}},
};

constexpr unsigned kLeftEye = 1;
constexpr unsigned kCentreEye = 2;
constexpr unsigned kRightEye = 4;

struct DollButton {
    Rect area;
    const char* litPicture = nullptr;  ///< None for the way out.
    unsigned eyes = 0;
};

// The way out must stay last: the first three entries share their index with litButtons_, and draw
// looks no further.
constexpr DollButton kButtons[] = {
    {{134, 243, 162, 268}, "Fbuttonon", kLeftEye | kRightEye},
    {{133, 285, 161, 310}, "Sbuttonon", kCentreEye | kRightEye},
    {{134, 330, 162, 355}, "Tbuttonon", kLeftEye | kRightEye},
    {{195, 340, 472, 385}},
};

constexpr int kSolvedPasses = 500;

}  // namespace

DollPuzzle::DollPuzzle() : eyes_(kLeftEye) {
    litButtons_.set();
}

void DollPuzzle::readMouse() {
    const DollButton* button = hitTest(kButtons);
    if (!button) return;
    const bool clicked = inputDevices->leftClicked();
    // A right click over a button is not even a hover.
    if (!clicked && inputDevices->rightClicked()) return;
    // hitTest went by the cursor's corner, so a press needs both the corner and the tip inside the
    // button.
    const bool tipIsOnIt = button->area.contains(game->pointerPosition());
    cursorManager->setKind(tipIsOnIt ? CursorKind::Take : CursorKind::Arrow);
    if (!tipIsOnIt || !clicked) return;

    soundManager->playEffect("buttonclick");
    if (button->litPicture) applyButton(button - kButtons);
    else leave();
}

void DollPuzzle::applyButton(std::size_t button) {
    litButtons_.flip(button);
    // From the left eye alone, 1, the second button's 6 makes 7, which is all three eyes.
    eyes_ ^= kButtons[button].eyes;
    if (eyes_.all()) solveAfter(kSolvedPasses);
}

void DollPuzzle::draw() {
    pictures_.drawBackground("Doll(back)");
    for (std::size_t i = 0; i < litButtons_.size(); ++i) {
        const DollButton& button = kButtons[i];
        if (litButtons_[i])
            pictures_.drawSprite(button.litPicture, {button.area.left, button.area.top});
    }
    for (std::size_t i = 0; i < eyes_.size(); ++i) {
        if (eyes_[i]) pictures_.drawSprite(kEyes[i].picture, kEyes[i].position);
    }
}

}  // namespace tolven
