#pragma once

#include "interface/interface.h"
#include "paint/canvas.h"

namespace tolven::interface {

/// Writes the heading, lines, sketch and signature in ink, in the middle of `area`.
void writePage(Canvas& canvas, const DocumentPage& page, Box area, Lettering hand);

}  // namespace tolven::interface
