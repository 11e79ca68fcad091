#pragma once

#include "media/display_object.h"
#include "platform/platform.h"

namespace tolven {

/// The hero's face in the interface bar. It is never still: he rests, makes a gesture now and then,
/// looks where the pointer leads, chews, and shows how he feels.
class HeroPortrait : public DisplayObject {
public:
    // The animations that the game itself asks for; the scenario's statuses name any of them.
    static constexpr int kIdle = 0;
    static constexpr int kLookLeft = 4;
    static constexpr int kLookBackFromLeft = 5;
    static constexpr int kLookRight = 6;
    static constexpr int kLookBackFromRight = 7;

    /// Asks for an animation; a look is finished first. A number that names none is ignored.
    void setAnimation(int animation);
    /// The next gesture comes ten seconds from now.
    void resetIdleTimer();
    void startChewing();
    void stopChewing() { chewing_ = false; }

    /// Moves on in every second frame.
    void update() override;

private:
    bool mustFinish() const;
    void resumeLook(int look);
    void begin(int animation);
    void start(int animation);

    void step();
    bool rise();
    void stepIdle();
    void stepSwing(bool holdsAtTop);
    void stepLookBack();
    void stepRest();
    int pickGesture();
    int restAnimation() const;

    int animation_ = kIdle;
    int frame_ = 0;
    int parkedRequest_ = kIdle;  ///< A request to be idle is never parked.
    bool mayChange_ = false;
    bool falling_ = false;
    bool chewing_ = false;
    bool stepsThisFrame_ = false;
    bool restartIdleTimer_ = true;
    int gestureCount_ = 0;
    Tick holdStart_ = 0;
    Tick lastRestEnd_ = 0;
    Tick lastGestureTime_ = 0;
};

}  // namespace tolven
