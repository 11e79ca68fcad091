#pragma once

#include <string>

#include "puzzles/panel_puzzle.h"

namespace tolven {

/// A door's keypad: four digits, shown as stars, and an enter key.
class KeypadPuzzle : public PanelPuzzle {
public:
    void draw() override;

private:
    void readMouse() override;
    void pressKey(char key);
    void compareCode();

    std::string typed_;
};

}  // namespace tolven
