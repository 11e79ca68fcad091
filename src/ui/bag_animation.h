#pragma once

#include "media/display_object.h"

namespace tolven {

/// The bag in the interface bar. It plays forwards to open the item window, and backwards to return
/// to the room. Without its pictures it opens and closes in one frame.
class BagAnimation : public DisplayObject {
public:
    /// Begins to open a closed bag or to close an open one.
    void start();
    bool isPlaying() const { return state_ == State::Opening || state_ == State::Closing; }
    /// From the start of an opening until the start of the next closing.
    bool isOpen() const { return state_ == State::Opening || state_ == State::Open; }
    /// Closes the bag at once, and takes down all of the screen's overlays.
    void reset();

    void update() override;

private:
    enum class State { Closed, Opening, Open, Closing };

    void stepOpening();
    void stepClosing();

    State state_ = State::Closed;
    int frame_ = 0;
};

}  // namespace tolven
