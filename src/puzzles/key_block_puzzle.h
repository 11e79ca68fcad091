#pragma once

#include "puzzles/candle_puzzle.h"

namespace tolven {

/// The candles' puzzle again, with four key blocks and the four sides of a lock.
class KeyBlockPuzzle : public CandlePuzzle {
public:
    KeyBlockPuzzle();
};

}  // namespace tolven
