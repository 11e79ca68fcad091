/*
 * Collects up to four typed digits and compares them when enter is pressed. The right code starts
 * the waiting time of PanelPuzzle, with the stars still on screen; a wrong one clears the digits,
 * so that typing starts again.
 */
#include "puzzles/keypad_puzzle.h"

#include "media/decimal.h"
#include "media/sound_manager.h"
#include "puzzles/answers.h"
#include "ui/cursor_manager.h"

namespace tolven {
namespace {

constexpr char kEnter = 'E';
constexpr char kCancel = 'C';

struct KeypadKey {
    Rect area;
    char key;
};

constexpr KeypadKey kKeys[] = {
    {{243, 185, 270, 208}, '1'}, {{284, 185, 311, 208}, '2'},    {{325, 185, 352, 208}, '3'},
    {{243, 222, 270, 245}, '4'}, {{284, 222, 311, 245}, '5'},    {{325, 222, 352, 245}, '6'},
    {{243, 259, 270, 282}, '7'}, {{284, 259, 311, 282}, '8'},    {{325, 259, 352, 282}, '9'},
    {{243, 295, 270, 318}, '0'}, {{284, 295, 352, 318}, kEnter}, {{10, 340, 230, 384}, kCancel},
};

constexpr std::size_t kCodeLength = 4;
constexpr Point kFirstStar{260, 108};
constexpr int kStarSpacing = 20;
constexpr int kSolvedPasses = 300;

}  // namespace

void KeypadPuzzle::readMouse() {
    const KeypadKey* hit = hitTest(kKeys);
    if (!hit) return;
    if (inputDevices->leftClicked()) {
        soundManager->playEffect("button");
        pressKey(hit->key);
    } else if (!inputDevices->leftHeld()) {
        cursorManager->setKind(CursorKind::Arrow);
    }
}

void KeypadPuzzle::pressKey(char key) {
    // Tested before the length, since a full code still has to be entered.
    if (key == kEnter) return compareCode();
    if (typed_.size() == kCodeLength) return;  // Now only enter counts, not even the way out.
    if (key == kCancel) leave();
    else typed_ += key;
}

void KeypadPuzzle::compareCode() {
    // Enter works at any length, so three digits such as 639 fail here like any other wrong code.
    if (leadingNumber(typed_) == kKeypadCode) return solveAfter(kSolvedPasses);
    typed_.clear();
    soundManager->playEffect("Enoallow");
}

void KeypadPuzzle::draw() {
    pictures_.drawBackground("back");
    for (int i = 0; i < std::ssize(typed_); ++i) {
        // Four digits put stars at x 260, 280, 300 and 320.
        pictures_.drawSprite("star", kFirstStar + Point{i * kStarSpacing, 0});
    }
}

}  // namespace tolven
