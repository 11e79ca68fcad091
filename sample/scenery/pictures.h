#pragma once

#include <string_view>

#include "paint/canvas.h"

/// The flat pictures within the rooms: what hangs on walls and shows through windows.
namespace tolven::scenery {

Canvas nightSky();
/// The same in a flash of lightning, with someone outside.
Canvas lightningSky();
/// Clear outside its pointed arch.
Canvas stainedGlass();
Canvas landscape(std::uint32_t seed);
Canvas photograph();
/// The uncle with a doll in his arms, 640 by 770.
Canvas unclesPortrait();

/// Round, with a hand that points `degrees` clockwise from the top.
Canvas dialFace(int marks, double degrees);
Canvas clockFace();
Canvas label(std::string_view text, Size size, Tint ground, Tint ink);
/// A page of handwriting too small to read.
Canvas scribbledPage();
/// The order of the bottles, on a clear ground.
Canvas chalkDrawing();
/// Hangs from the top left corner.
Canvas cobweb();

/// Wraps around a head, with the face in the middle.
Canvas dollFace(bool thirdEye);
/// The round barrier and what it holds.
Canvas shadowInBarrier();

}  // namespace tolven::scenery
