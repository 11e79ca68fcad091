/*
 * Supplies the layout of four keys and four targets that CandlePuzzle runs on, with a sound for
 * each click on a target while a key is in the hand.
 */
#include "puzzles/key_block_puzzle.h"

namespace tolven {
namespace {

constexpr CandlePuzzle::Slot kKeys[] = {
    {Hue::Red, "IRedKey", "RedKey", {520, 8, 612, 100}},
    {Hue::Blue, "IBlueKey", "BlueKey", {520, 100, 612, 192}},
    {Hue::Yellow, "IYellowKey", "YellowKey", {520, 192, 612, 284}},
    {Hue::Green, "IGreenKey", "GreenKey", {520, 284, 612, 376}},
};

constexpr CandlePuzzle::Holder kTargets[] = {
    {{256, 248, 365, 326}, {125, 180}},
    {{171, 138, 255, 247}, {122, 16}},
    {{254, 57, 365, 134}, {133, 13}},
    {{359, 138, 437, 240}, {299, 18}},
};

// Solved when placed_ is 2, 0, 3, 1, the indices in kKeys of yellow, red, green and blue.
constexpr CandlePuzzle::Layout kKeyBlockLayout{
    .background = "Key(back)",
    .exit = {0, 282, 111, 383},
    .slots = kKeys,
    .holders = kTargets,
    .answer = kKeyBlockOrder,
    .putSound = "blockpuzzle",
};

}  // namespace

KeyBlockPuzzle::KeyBlockPuzzle() : CandlePuzzle(kKeyBlockLayout) {}

}  // namespace tolven
