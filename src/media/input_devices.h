#pragma once

#include "core/global.h"
#include "media/mouse_device.h"
#include "platform/mouse.h"
#include "platform/pixels.h"

namespace tolven {

/// From the top left corner of the cursor's picture to the point that it points at.
constexpr Point kCursorHotSpot{11, 7};

/// What the player does with the mouse. Between two polls every question gets the same answer.
class InputDevices {
public:
    InputResult init();

    /// Reads the mouse, and answers the point that hit tests use.
    Point pollPointer();
    /// The top left corner of the cursor's picture.
    Point mousePosition() const { return mouse_.position(); }

    bool leftHeld() const { return mouse_.leftHeld(); }
    bool rightHeld() const { return mouse_.rightHeld(); }
    bool leftClicked() const { return mouse_.leftClicked(); }
    bool rightClicked() const { return mouse_.rightClicked(); }

    /// While set, a left click is not seen by `leftClicked` but waits for `takeLeftClick`.
    void setClickSuppressed(bool suppressed) { mouse_.setClickSuppressed(suppressed); }
    /// True once for each click that waits.
    bool takeLeftClick() { return mouse_.takeLeftClick(); }

    MouseDevice& mouse() { return mouse_; }

private:
    MouseDevice mouse_;
};

extern Global<InputDevices> inputDevices;

}  // namespace tolven
