#pragma once

#include "paint/canvas.h"

namespace tolven::interface {

/// How far each part of the hero's face is from rest. 1 is about as far as it goes.
struct Expression {
    double turn = 0;  ///< To the right of the screen.
    double nod = 0;   ///< Downwards.
    double tilt = 0;  ///< Clockwise.
    double gazeAcross = 0;
    double gazeDown = 0;
    double lids = 0;   ///< 1 is shut; below 0 the eyes are wide.
    double brows = 0;  ///< Raised.
    double frown = 0;  ///< Below 0 the brows slope with worry.
    double smile = 0;
    double gape = 0;
    double jaw = 0;  ///< Pushed to one side.
    double pallor = 0;
    double bubble = 0;  ///< Of gum.
};

/// The hero's head and shoulders, as large as his frame in the bar.
Canvas heroFace(const Expression& expression);

}  // namespace tolven::interface
