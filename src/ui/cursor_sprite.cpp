/*
 * Chooses the arrow's frame for each update. Most kinds loop through their run of frames, while
 * Look, Take and Wave swing back and forth.
 */
#include "ui/cursor_sprite.h"

namespace tolven {
namespace {

struct FrameRun {
    int first;
    int last;
};

/// In the order of CursorKind.
constexpr FrameRun kFrameRuns[] = {
    {51, 67}, {34, 50}, {0, 16}, {17, 33}, {93, 96}, {83, 92}, {68, 82}, {68, 82}, {0, 9},
};

constexpr int kUpdatesPerLookStep = 4;

// The kind's number is the index: Look is 4 and gets frames 93 to 96.
constexpr FrameRun framesOf(CursorKind kind) {
    return kFrameRuns[static_cast<int>(kind)];
}

}  // namespace

void CursorSprite::setKind(CursorKind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    // The direction of a swing is kept. If it was falling, the first swing from here only turns it
    // upwards.
    frame_ = framesOf(kind).first;
}

void CursorSprite::settleToArrow() {
    if (kind_ == CursorKind::Question) setKind(CursorKind::Arrow);
}

void CursorSprite::update() {
    step();
    drawFrameAt(frame_);
}

void CursorSprite::step() {
    switch (kind_) {
    case CursorKind::Look:
        lookUpdates_ = (lookUpdates_ + 1) % kUpdatesPerLookStep;
        if (lookUpdates_ == 0) swing(lookFalling_);
        break;
    case CursorKind::Take: swing(takeFalling_); break;
    case CursorKind::Wave: swing(waveFalling_); break;
    default: frame_ = frame_ < framesOf(kind_).last ? frame_ + 1 : framesOf(kind_).first; break;
    }
}

void CursorSprite::swing(bool& falling) {
    const auto [first, last] = framesOf(kind_);
    // Turning takes a step of its own, so the end frames show twice as long: 95, 96, 96, 95.
    if (frame_ == (falling ? first : last)) falling = !falling;
    else frame_ += falling ? -1 : 1;
}

}  // namespace tolven
