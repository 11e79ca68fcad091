#pragma once

#include "platform/interface.h"
#include "platform/pixels.h"

namespace tolven {

enum class InputResult { Ok, InputLost, Failed };

struct MouseState {
    Point motion;  ///< Summed since the last read.
    bool leftDown = false;
    bool rightDown = false;
};

/// The system mouse, read as relative motion.
class Mouse : public Interface {
public:
    // Start-up, in this order.
    virtual InputResult startInput() = 0;
    virtual InputResult open() = 0;
    /// Also the answer to InputLost.
    virtual InputResult acquire() = 0;

    /// Each read delivers at most one change per button, so no click is swallowed. Reads are at
    /// least a millisecond apart: this is the pace of the main loop, which itself never sleeps.
    virtual InputResult read(MouseState& state) = 0;
};

}  // namespace tolven
