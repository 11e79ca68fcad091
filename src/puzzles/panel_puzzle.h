#pragma once

#include <cstddef>
#include <optional>

#include "media/input_devices.h"
#include "puzzles/scene.h"

namespace tolven {

/// A puzzle of push buttons. Once it is solved it stays on screen for some passes, so that the
/// player sees what he has done.
class PanelPuzzle : public Scene {
public:
    SceneResult update() final {
        if (passesToWait_) return (*passesToWait_)-- > 0 ? SceneResult::GoOn : SceneResult::Solved;
        readMouse();
        return left_ ? SceneResult::Left : SceneResult::GoOn;
    }

protected:
    /// The first button whose `area` holds the corner of the cursor's picture, not its tip.
    template <class Button, std::size_t Count>
    static const Button* hitTest(const Button (&buttons)[Count]) {
        const auto hit = spotAt(buttons, inputDevices->mousePosition());
        return hit ? &buttons[*hit] : nullptr;
    }

    void leave() { left_ = true; }
    void solveAfter(int passes) { passesToWait_ = passes; }

private:
    virtual void readMouse() = 0;

    bool left_ = false;
    std::optional<int> passesToWait_;
};

}  // namespace tolven
