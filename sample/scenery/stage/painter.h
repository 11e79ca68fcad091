#pragma once

#include "paint/canvas.h"
#include "scenery/stage/camera.h"

namespace tolven::scenery {

/// The stage as the camera sees it, with light, shadow and darkened corners.
Canvas paintStage(const Stage& stage, const Camera& camera);

/// A part of that picture, at a part of the cost.
Canvas paintStage(const Stage& stage, const Camera& camera, Bounds part);

}  // namespace tolven::scenery
