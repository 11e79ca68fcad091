#pragma once

#include <string>

#include "interface/interface.h"
#include "paint/canvas.h"
#include "writers/picture_writer.h"

// The painters of the interface. Those that return a string return a whole picture file.

namespace tolven::interface {

/// The mansion by moonlight.
Canvas titleScreen();
std::string menuPictures();
std::string discPromptPictures();

std::string mouseAnimations();

/// The screen with nothing on it but the empty bar.
Canvas barScreen();
std::string barPictures(const Canvas& bar);
std::string bagAnimation(const Canvas& bar);
std::string portraitAnimation();

/// The screen with nothing on it but the open bag.
Canvas bagScreen();
std::string bagPictures(const Canvas& bag);
std::string itemPictures(const Canvas& bag);
std::string itemCursors();

std::string chooserPictures();
std::string documentPictures(const Documents& documents);

}  // namespace tolven::interface
