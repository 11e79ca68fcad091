/*
 * Holds a strip of surfaces and runs through it by counting draws, not time. The draws that follow
 * the strip's own pace ask `dueFrame` for the surface, which first moves on if the hold is over,
 * and raise the counter afterwards. Drawing a chosen frame uses the same counter but leaves the
 * current frame alone.
 */
#include "media/frame_animation.h"

namespace tolven {
namespace {

constexpr int kDrawsPerFrame = 3;

}  // namespace

void FrameAnimation::load(const Picture& picture) {
    *this = {};
    frames_.resize(picture.frameCount);
    for (int frame = 0; frame < frameCount(); ++frame) {
        if (frames_[frame].loadIndexedImage(picture.frame(frame)) != DrawResult::Ok) break;
    }
}

// Empties the surfaces but keeps their number, so `frameCount` does not change.
void FrameAnimation::clear() {
    for (Surface& frame : frames_) frame.clear();
}

void FrameAnimation::drawFrame(Point at, int frame, Surface& target, bool colourKeyed) {
    if (frame < 0 || frame >= frameCount()) return;
    if (holdCounter_ > kDrawsPerFrame) holdCounter_ = 1;
    if (frames_[frame].draw(at, target, colourKeyed) == DrawResult::Ok) ++holdCounter_;
}

void FrameAnimation::drawNext(Point at, Surface& target, bool colourKeyed) {
    if (frames_.empty()) return;
    // A failed draw is not counted, so the frame does not lose a turn.
    if (dueFrame(1).draw(at, target, colourKeyed) == DrawResult::Ok) ++holdCounter_;
}

void FrameAnimation::drawLightMask(Point at, Surface& target) {
    if (frames_.empty()) return;
    // The beam flickers more slowly than a picture moves: each frame is held for one more draw.
    dueFrame(0).drawLightMask(target, at);
    ++holdCounter_;
}

void FrameAnimation::drawTranslucent(Point at, Surface& target, int level, bool colourKeyed) {
    if (frames_.empty()) return;
    dueFrame(1).drawTranslucent(target, at, level, colourKeyed);
    ++holdCounter_;
}

void FrameAnimation::skipToLastFrame() {
    currentFrame_ = frameCount() - 1;
    holdCounter_ = 1;
}

// Restarting at 1 gives a frame three draws, at 0 four. After the last frame comes the first.
Surface& FrameAnimation::dueFrame(int restartHoldAt) {
    if (holdCounter_ > kDrawsPerFrame) {
        holdCounter_ = restartHoldAt;
        currentFrame_ = (currentFrame_ + 1) % frameCount();
    }
    return frames_[currentFrame_];
}

}  // namespace tolven
