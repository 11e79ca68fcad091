/*
 * Plays the hero's face as a state machine over numbered animations, each a range of frames.
 * setAnimation() takes requests from outside, and update() advances the running animation in every
 * second call and draws. An animation that ends goes to kIdle, which lasts a single step:
 * stepIdle() at once picks a look, a gesture or a rest. Requests that may not interrupt wait in
 * parkedRequest_ until a rest has reached its last frame and set mayChange_.
 */
#include "ui/hero_portrait.h"

#include <cstdint>
#include <iterator>
#include <utility>

#include "core/services.h"
#include "rooms/hero_state.h"
#include "ui/cursor_manager.h"

namespace tolven {
namespace {

enum class Motion { Idle, Swing, SwingWithHold, Once, WhileStatusLasts, Look, LookBack, Rest };

struct Animation {
    Motion motion;
    int first;
    int last;

    constexpr bool holds(int frame) const { return frame >= first && frame <= last; }
};

/// By number, which for the scenario is the hero's status.
constexpr Animation kAnimations[] = {
    {Motion::Idle, 0, 0},                 // 0
    {Motion::Swing, 120, 124},            // 1
    {Motion::Swing, 125, 129},            // 2
    {Motion::Swing, 130, 134},            // 3
    {Motion::Look, 5, 9},                 // 4
    {Motion::LookBack, 5, 9},             // 5
    {Motion::Look, 10, 14},               // 6
    {Motion::LookBack, 10, 14},           // 7
    {Motion::SwingWithHold, 25, 29},      // 8
    {Motion::SwingWithHold, 30, 34},      // 9
    {Motion::SwingWithHold, 35, 39},      // 10
    {Motion::SwingWithHold, 40, 44},      // 11
    {Motion::SwingWithHold, 45, 49},      // 12
    {Motion::Once, 50, 69},               // 13
    {Motion::Swing, 70, 74},              // 14
    {Motion::Swing, 75, 79},              // 15
    {Motion::Swing, 80, 84},              // 16
    {Motion::WhileStatusLasts, 90, 109},  // 17
    {Motion::Rest, 110, 119},             // 18
    {Motion::Swing, 135, 139},            // 19
    {Motion::Swing, 85, 89},              // 20
    {Motion::Rest, 140, 159},             // 21
};

// Like the two below, an index into kAnimations.
constexpr int kNeverCutShort = 9;
constexpr int kResting = 18;
constexpr int kChewing = 21;

constexpr int kBasicGestures[] = {1, 2, 3};
constexpr int kRareGesture = 19;
/// The basic gestures, the rare one, and three blanks.
constexpr int kGestureLots = 7;

constexpr std::uint32_t kHoldMs = 3000;
constexpr std::uint32_t kGestureIntervalMs = 10000;

constexpr bool isLook(int animation) {
    return kAnimations[animation].motion == Motion::Look;
}

constexpr int lookBackFrom(int look) {
    return look == HeroPortrait::kLookLeft ? HeroPortrait::kLookBackFromLeft
                                           : HeroPortrait::kLookBackFromRight;
}

}  // namespace

void HeroPortrait::setAnimation(int animation) {
    if (animation < 0 || animation >= std::ssize(kAnimations) || animation == animation_) return;

    // During a look, any other request only turns the head back and is not itself kept.
    if (isLook(animation_)) animation_ = lookBackFrom(animation_);
    else if (!mustFinish()) start(animation);
    else if (isLook(animation) && lookBackFrom(animation) == animation_) resumeLook(animation);
    else if (animation != kIdle) parkedRequest_ = animation;
}

void HeroPortrait::resetIdleTimer() {
    lastGestureTime_ = now();
}

void HeroPortrait::startChewing() {
    // The request may be parked or only end a look. The flag makes sure of the chewing all the
    // same, because restAnimation() then picks it for the coming rests.
    setAnimation(kChewing);
    chewing_ = true;
}

void HeroPortrait::update() {
    // begin() leaves mayChange_ set, so the parked animation can itself be interrupted, whatever
    // its number.
    if (mayChange_ && parkedRequest_ != kIdle) begin(std::exchange(parkedRequest_, kIdle));
    stepsThisFrame_ = !stepsThisFrame_;
    if (stepsThisFrame_) step();
    drawOpaqueFrameAt(frame_);
}

bool HeroPortrait::mustFinish() const {
    if (mayChange_) return false;
    return kAnimations[animation_].motion == Motion::LookBack || animation_ == kNeverCutShort;
}

/// His head turns again from where it is.
void HeroPortrait::resumeLook(int look) {
    // With the head on its way back at frame 7 of 5 to 9, the look goes on with 8 instead of
    // jumping to 5.
    if (kAnimations[look].holds(frame_)) animation_ = look;
    else start(look);
}

void HeroPortrait::begin(int animation) {
    animation_ = animation;
    // A look-back counts down from the frame that the look had reached, so that frame is kept.
    if (kAnimations[animation].motion != Motion::LookBack) frame_ = kAnimations[animation].first;
}

void HeroPortrait::start(int animation) {
    begin(animation);
    mayChange_ = false;
    if (animation == kIdle) {
        // The plain rest does not set the flag, so the ten seconds run on through one rest after
        // another. Other animations, chewing included, make them start afresh on the return to
        // idle.
        if (std::exchange(restartIdleTimer_, false)) resetIdleTimer();
    } else if (animation != kResting) {
        restartIdleTimer_ = true;
    }
}

void HeroPortrait::step() {
    switch (kAnimations[animation_].motion) {
    case Motion::Idle: stepIdle(); break;
    case Motion::Swing: stepSwing(false); break;
    case Motion::SwingWithHold: stepSwing(true); break;
    case Motion::Once:
        if (!rise()) start(kIdle);
        break;
    case Motion::WhileStatusLasts:
        if (rise()) break;
        // The animation repeats from its first frame for as long as the hero's status is still its
        // number.
        if (heroState->status() == animation_) begin(animation_);
        else start(kIdle);
        break;
    case Motion::Look:
        // The last frame is held until the cursor is a normal arrow again.
        if (!rise() && cursorManager->cursorSprite().isNormalArrow()) {
            animation_ = lookBackFrom(animation_);
        }
        break;
    case Motion::LookBack: stepLookBack(); break;
    case Motion::Rest: stepRest(); break;
    }
}

/// False at the last frame.
bool HeroPortrait::rise() {
    if (frame_ >= kAnimations[animation_].last) return false;
    ++frame_;
    return true;
}

void HeroPortrait::stepIdle() {
    const CursorSprite& cursor = cursorManager->cursorSprite();
    if (cursor.isKindZero()) start(kLookLeft);
    else if (cursor.isKindOne()) start(kLookRight);
    else if (millisecondsSince(lastGestureTime_) > kGestureIntervalMs) start(pickGesture());
    else start(restAnimation());
}

void HeroPortrait::stepSwing(bool holdsAtTop) {
    if (!falling_) {
        // Each step up renews the time, so the hold counts from the arrival at the top.
        if (rise()) holdStart_ = now();
        else falling_ = !holdsAtTop || millisecondsSince(holdStart_) > kHoldMs;
        // Without a hold the way down begins in the same step: 120 to 124 is followed directly by
        // 123, and one step after 120 is reached again the swing ends.
        if (!falling_) return;
    }

    if (frame_ > kAnimations[animation_].first) {
        --frame_;
    } else {
        falling_ = false;
        start(kIdle);
    }
}

void HeroPortrait::stepLookBack() {
    // When he was not looking that way there is nothing to take back, and counting down from some
    // other animation's frame would run through all of his faces.
    const Animation& look = kAnimations[animation_];
    if (look.holds(frame_) && frame_ > look.first) --frame_;
    else start(kIdle);
}

void HeroPortrait::stepRest() {
    if (rise()) return;
    mayChange_ = true;
    // Ends of rests lie more than three seconds apart. If the last one was at 10000 ms and the
    // frames run out at 11000, the last frame stays until after 13000, and requests can come in
    // meanwhile.
    if (millisecondsSince(lastRestEnd_) <= kHoldMs) return;
    lastRestEnd_ = now();
    start(kIdle);
}

/// Each draw without a basic gesture takes a lot out of the hat, so that one must come soon.
int HeroPortrait::pickGesture() {
    resetIdleTimer();
    // Lots 0 to 2 are the basic gestures, 3 is the rare one and the others are blanks. After four
    // draws without a basic gesture only 7 - 4 = 3 lots are left, so the fifth must give one and
    // the count never passes 4.
    const int lot = randomBelow(kGestureLots - gestureCount_);
    if (lot < std::ssize(kBasicGestures)) {
        gestureCount_ = 0;
        return kBasicGestures[lot];
    }
    ++gestureCount_;
    return lot == std::ssize(kBasicGestures) ? kRareGesture : restAnimation();
}

int HeroPortrait::restAnimation() const {
    return chewing_ ? kChewing : kResting;
}

}  // namespace tolven
