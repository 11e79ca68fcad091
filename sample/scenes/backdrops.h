#pragma once

#include "paint/canvas.h"

// The places under the house where the action scenes and the movies play.

namespace tolven::scenes {

/// A torch-lit stone tunnel, looking into the dark.
Canvas tunnel(Size size);
/// A smoky cave passage.
Canvas cave(Size size);
/// Stone stairs, from the top.
Canvas stairwell(Size size);

}  // namespace tolven::scenes
