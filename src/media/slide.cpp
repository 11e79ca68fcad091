#include "media/slide.h"

#include <algorithm>

namespace tolven {

Slide::Slide(Size picture, SlideDirection direction, int steps) : stepsLeft_(steps) {
    const auto spareWidth = static_cast<float>(picture.width - kRoomViewSize.width);
    const auto spareHeight = static_cast<float>(picture.height - kRoomViewSize.height);
    const auto stepCount = static_cast<float>(std::max(steps, 1));
    switch (direction) {
    case SlideDirection::Left:
        size_.height = picture.height;
        left_ = spareWidth;
        stepX_ = -spareWidth / stepCount;
        break;
    case SlideDirection::Right:
        size_.height = picture.height;
        stepX_ = spareWidth / stepCount;
        break;
    case SlideDirection::Up:
        top_ = spareHeight;
        stepY_ = -spareHeight / stepCount;
        break;
    case SlideDirection::Down: stepY_ = spareHeight / stepCount; break;
    }
}

void Slide::step() {
    if (finished() || --stepsLeft_ == 0) return;
    left_ += stepX_;
    top_ += stepY_;
}

Bounds Slide::window() const {
    // Only the corner is rounded. Far edges that were rounded by themselves would now and then make
    // the window a pixel wider than the screen, and that frame would not be drawn.
    const auto left = static_cast<int>(left_);
    const auto top = static_cast<int>(top_);
    return {left, top, left + size_.width, top + size_.height};
}

}  // namespace tolven
