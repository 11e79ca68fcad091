#pragma once

#include "writers/picture_writer.h"

namespace tolven::scenes {

/// The contents of a scene's two files.
struct ScenePictures {
    PictureWriter stills;
    PictureWriter animations;
};

ScenePictures wineRack();
ScenePictures dial();
ScenePictures doll();
ScenePictures keyBlocks();
ScenePictures candles();
ScenePictures keypad();
ScenePictures axeDodge();
ScenePictures duel();

}  // namespace tolven::scenes
