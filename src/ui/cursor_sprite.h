#pragma once

#include "media/display_object.h"

namespace tolven {

/// What the arrow says a click would do. The numbers are those of the scenario.
enum class CursorKind { GoLeft, GoRight, GoForward, GoBack, Look, Take, Question, Arrow, Wave };

/// The arrow, which plays one run of its frames for each kind; or the flashlight's beam.
class CursorSprite : public DisplayObject {
public:
    /// The kind that it has already plays on undisturbed.
    void setKind(CursorKind kind);
    CursorKind kind() const { return kind_; }
    /// Makes the arrow of a question the normal one.
    void settleToArrow();

    bool isNormalArrow() const { return kind_ == CursorKind::Arrow; }
    bool isKindZero() const { return kind_ == CursorKind::GoLeft; }
    bool isKindOne() const { return kind_ == CursorKind::GoRight; }

    void update() override;
    void drawLight() { drawAsLightMask(); }

private:
    void step();
    void swing(bool& falling);

    CursorKind kind_ = CursorKind::Question;
    int frame_ = 0;
    // A kind that swings goes on the way it was going when it was last shown.
    bool lookFalling_ = false;
    bool takeFalling_ = false;
    bool waveFalling_ = false;
    int lookUpdates_ = 0;
};

}  // namespace tolven
