#pragma once

#include <vector>

#include "media/picture_file.h"
#include "media/surface.h"
#include "platform/pixels.h"

namespace tolven {

/// A strip of frames. It can be told which one to draw, or run round at its own pace.
class FrameAnimation {
public:
    /// From the first frame that cannot be made on, the frames stay empty.
    void load(const Picture& picture);
    int frameCount() const { return static_cast<int>(frames_.size()); }
    void clear();

    /// A frame number outside the strip draws nothing.
    void drawFrame(Point at, int frame, Surface& target, bool colourKeyed);

    // These draw the strip's own current frame, and move on when it has been held long enough.
    void drawNext(Point at, Surface& target, bool colourKeyed);
    void drawLightMask(Point at, Surface& target);
    void drawTranslucent(Point at, Surface& target, int level, bool colourKeyed);
    /// Makes the last frame the one that these draw next.
    void skipToLastFrame();

private:
    Surface& dueFrame(int restartHoldAt);

    std::vector<Surface> frames_;
    int currentFrame_ = 0;
    int holdCounter_ = 1;
};

}  // namespace tolven
