/*
 * Lets the player carry pieces, one at a time, between slots and holders until each holder has the
 * colour that the answer asks for. The state is only what the hand holds and what each holder
 * carries; whether a piece stands in its slot is worked out from these two. Each update acts on
 * the one spot under the pointer and then checks for the solution. Pictures, areas and answer come
 * from a layout, so the same code serves other sets of pieces.
 */
#include "puzzles/candle_puzzle.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "media/input_devices.h"
#include "media/sound_manager.h"
#include "ui/cursor_images.h"
#include "ui/cursor_manager.h"

namespace tolven {
namespace {

// The index in this table is the piece's number, which placed_ and held_ keep.
constexpr CandlePuzzle::Slot kCandles[] = {
    {Hue::Red, "IRedCandle", "RedCandle", {459, 291, 484, 383}},
    {Hue::Blue, "IBlueCandle", "BlueCandle", {488, 291, 513, 383}},
    {Hue::Yellow, "IYellowCandle", "YellowCandle", {517, 291, 542, 383}},
    {Hue::White, "IWhiteCandle", "WhiteCandle", {546, 291, 571, 383}},
    {Hue::Green, "IGreenCandle", "GreenCandle", {575, 291, 600, 383}},
};

constexpr CandlePuzzle::Holder kCandleHolders[] = {
    {{227, 173, 280, 224}, {231, 104}}, {{348, 155, 392, 193}, {353, 94}},
    {{313, 199, 355, 251}, {319, 114}}, {{255, 254, 315, 308}, {262, 165}},
    {{405, 216, 459, 280}, {417, 142}},
};

constexpr CandlePuzzle::Layout kCandleLayout{
    .background = "Candle(back)",
    .exit = {0, 306, 171, 385},
    .slots = kCandles,
    .holders = kCandleHolders,
    .answer = kCandleOrder,
};

}  // namespace

CandlePuzzle::CandlePuzzle() : CandlePuzzle(kCandleLayout) {}

// Keeps a reference, so the layout must outlive the puzzle. The round brackets give one empty
// place for each holder; braces would make a single place that already holds that number.
CandlePuzzle::CandlePuzzle(const Layout& layout)
    : layout_(layout), placed_(layout.holders.size()) {}

SceneResult CandlePuzzle::update() {
    cursorManager->setKind(CursorKind::Arrow);
    // The way out comes first, so a right click there leaves the puzzle even with a piece in the
    // hand.
    if (layout_.exit.contains(game->pointerPosition())) {
        if (inputDevices->leftClicked() || inputDevices->rightClicked()) return SceneResult::Left;
        cursorManager->setKind(CursorKind::GoBack);
    } else if (inputDevices->rightClicked()) {
        if (held_) letGo();
    } else if (const auto slot = spotAt(layout_.slots, game->pointerPosition())) {
        pointAtSlot(*slot);
    } else if (const auto holder = spotAt(layout_.holders, game->pointerPosition())) {
        pointAtHolder(*holder);
    }
    return isSolved() ? SceneResult::Solved : SceneResult::GoOn;
}

void CandlePuzzle::pointAtSlot(Piece piece) {
    if (held_ || !isInSlot(piece)) return;
    if (inputDevices->leftClicked()) take(piece);
    else cursorManager->setKind(CursorKind::Take);
}

void CandlePuzzle::pointAtHolder(std::size_t holder) {
    std::optional<Piece>& onHolder = placed_[holder];
    if (!inputDevices->leftClicked()) {
        if (onHolder && !held_) cursorManager->setKind(CursorKind::Take);
    } else if (held_) {
        // Sounds on an occupied holder too, where the piece then stays in the hand.
        if (layout_.putSound) soundManager->playEffect(layout_.putSound);
        if (onHolder) return;
        // Stored before letGo empties the hand, or the piece would be back in its slot.
        onHolder = held_;
        letGo();
    } else if (onHolder) {
        take(*std::exchange(onHolder, std::nullopt));
    }
}

void CandlePuzzle::take(Piece piece) {
    held_ = piece;
    cursorImages->select(layout_.slots[piece].cursorImage);
}

/// A piece that is neither in the hand nor on a holder is back in its slot.
void CandlePuzzle::letGo() {
    held_.reset();
    cursorManager->reset();
}

bool CandlePuzzle::isInSlot(Piece piece) const {
    return held_ != piece && std::ranges::count(placed_, std::optional(piece)) == 0;
}

// Pairs holders and answer by position, and an empty holder fails. The candles are solved when
// placed_ is 3, 0, 4, 2, 1, the slots of white, red, green, yellow and blue.
bool CandlePuzzle::isSolved() const {
    return std::ranges::equal(placed_, layout_.answer, [this](std::optional<Piece> piece, Hue hue) {
        return piece && layout_.slots[*piece].piece == hue;
    });
}

/// Every frame, the first one too, shows each piece where it is, rather than pictures that are
/// turned on and off. The first frame may come after the player has already taken a piece, which
/// must not stand in its slot as well.
void CandlePuzzle::draw() {
    pictures_.drawBackground(layout_.background);
    for (Piece piece = 0; piece < layout_.slots.size(); ++piece) {
        if (!isInSlot(piece)) continue;
        pictures_.drawSprite(shelfSpriteName(piece), layout_.slots[piece].area.topLeft());
    }
    for (std::size_t holder = 0; holder < placed_.size(); ++holder) {
        if (!placed_[holder]) continue;
        // The green candle on the third holder is drawn as GreenCandle3.
        pictures_.drawSprite(shelfSpriteName(*placed_[holder]) + std::to_string(holder + 1),
                             layout_.holders[holder].position);
    }
}

}  // namespace tolven
