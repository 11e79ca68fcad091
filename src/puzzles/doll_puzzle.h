#pragma once

#include <bitset>
#include <cstddef>

#include "puzzles/panel_puzzle.h"

namespace tolven {

/// A doll with three eyes, and three buttons that each switch two of them. All three must be set.
class DollPuzzle : public PanelPuzzle {
public:
    DollPuzzle();

    void draw() override;

private:
    void readMouse() override;
    void applyButton(std::size_t button);

    std::bitset<3> litButtons_;
    std::bitset<3> eyes_;
};

}  // namespace tolven
