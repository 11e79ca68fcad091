#pragma once

#include "puzzles/answers.h"
#include "puzzles/panel_puzzle.h"

namespace tolven {

/// The boiler's dial: three buttons that add 4, add 7 and take 9 away must reach one temperature.
class TemperaturePuzzle : public PanelPuzzle {
public:
    void draw() override;

private:
    void readMouse() override;
    void applyCode(int change);

    int value_ = kDialStart;
};

}  // namespace tolven
