/*
 * Starts the platform's mouse input before opening the mouse, and turns each poll into the point
 * for hit tests.
 */
#include "media/input_devices.h"

#include "core/services.h"

namespace tolven {

Global<InputDevices> inputDevices;

InputResult InputDevices::init() {
    mouse_ = {};
    const InputResult result = platform->mouse().startInput();
    return result == InputResult::Ok ? mouse_.create() : result;
}

Point InputDevices::pollPointer() {
    mouse_.poll();
    return mouse_.position() + kCursorHotSpot;
}

}  // namespace tolven
