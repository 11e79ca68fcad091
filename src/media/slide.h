#pragma once

#include "media/rect.h"
#include "platform/pixels.h"

namespace tolven {

/// The way the window moves. The numbers are those of the scenario.
enum class SlideDirection { Left, Right, Up, Down };

/// A pan: a window of the room view's size that moves across a larger picture.
class Slide {
public:
    Slide(Size picture, SlideDirection direction, int steps);

    /// Moves the window, except on the last step: the pan ends one step short of the far edge.
    void step();
    bool finished() const { return stepsLeft_ <= 0; }
    Bounds window() const;

private:
    int stepsLeft_;
    Size size_ = kRoomViewSize;
    float left_ = 0;
    float top_ = 0;
    float stepX_ = 0;
    float stepY_ = 0;
};

}  // namespace tolven
