#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "media/frame_animation.h"
#include "media/picture_file.h"
#include "media/rect.h"
#include "media/slide.h"
#include "media/surface.h"
#include "platform/pixels.h"
#include "platform/platform.h"

namespace tolven {

/// Anything the player sees: a still picture or an animation, at a place on the screen. It is made
/// empty and hidden, and while it has no picture it draws nothing. Its owner, not the object
/// itself, skips it when it is hidden.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(DisplayObject&&) = default;
    DisplayObject& operator=(DisplayObject&&) = default;
    virtual ~DisplayObject() = default;

    /// Takes its picture, size and frame count from a record of a picture file.
    void createSurface(const Picture& picture);
    /// Becomes a black still picture.
    void createBlackSurface(Size size);
    /// Paints the picture, or every frame, black.
    void clear();
    /// Stretches this still picture into a part of another.
    void copyInto(const Bounds& destination, DisplayObject& other) const;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    Size size() const { return size_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void setColourKeyed(bool colourKeyed) { colourKeyed_ = colourKeyed; }
    /// Shows only this part of a still picture.
    void setSourceRect(const Bounds& part) { surface_.setSourceRect(part); }

    /// 0 for a still picture.
    int frameCount() const { return animation_.frameCount(); }
    void setLoop(bool loop) { loop_ = loop; }
    /// How long a loop rests on its last frame.
    void setLoopPause(int milliseconds);
    /// For how many more updates than one each frame is held.
    void setTicksPerFrame(int ticks) { ticksPerFrame_ = ticks; }
    /// Also goes to the frame at which that way of playing begins.
    void setReverse(bool reverse);
    /// Makes the end of the animation or pan known to the hero's record of the block on screen.
    void setNotifyAtEnd(bool notify) { notifyAtEnd_ = notify; }
    void stop() { running_ = false; }
    /// Shows the animation and plays it from its first frame.
    void restart();

    void setSlideDirection(SlideDirection direction) { slideDirection_ = direction; }
    /// Pans across a still picture, one step for each update, and then hides it.
    void startSlide(int steps);
    /// Stays true when the pan has finished.
    bool isSliding() const { return slide_.has_value(); }
    bool isSlideFinished() const { return slide_ && slide_->finished(); }

    /// Once for each rendered frame: steps the animation or the pan, and draws on the back buffer.
    virtual void update();
    /// Draws a frame of the caller's choice on the back buffer, black being transparent.
    void drawFrameAt(int frame);

    // The screen calls one of these in place of `update` when it needs the room somewhere else.
    /// Darkened, onto the room composition.
    void drawTranslucent(int level);
    void drawToComposition();
    void drawToRoomSnapshot();
    /// Starts or stops the ripple of a still picture, and draws it on the back buffer.
    void drawWithRipple(bool ripple);

protected:
    /// Like `drawFrameAt`, but black is drawn too.
    void drawOpaqueFrameAt(int frame);
    /// Lays the animation, at its own pace, onto the room snapshot as the flashlight's beam.
    void drawAsLightMask();

private:
    bool isAnimated() const { return frameCount() > 0; }
    int lastFrame() const { return frameCount() - 1; }
    /// Counts one update of the frame on show. True, and the count starts again, once the frame
    /// has been held long enough.
    bool countTickOfFrame();
    void stepAnimation();
    void stepLoop();
    bool loopPauseIsOver();
    void stepBackwards();
    void stepForwards();
    void advanceOrHide();
    void stepSlide();
    void finish();

    std::string name_;
    Point position_;
    Size size_;
    bool visible_ = false;
    bool colourKeyed_ = false;
    Surface surface_;

    FrameAnimation animation_;
    int frame_ = 0;
    int tick_ = 0;
    int ticksPerFrame_ = 0;
    bool running_ = true;
    bool loop_ = false;
    bool reverse_ = false;
    bool notifyAtEnd_ = false;

    bool loopPauseOn_ = false;
    int loopPauseMs_ = 0;
    std::optional<Tick> pauseStart_;

    SlideDirection slideDirection_ = SlideDirection::Left;
    std::optional<Slide> slide_;
};

}  // namespace tolven
