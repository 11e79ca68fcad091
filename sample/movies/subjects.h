#pragma once

#include "paint/canvas.h"

// What more than one film shows.

namespace tolven::movies {

/// The house on its hill, in a picture of a frame's shape. `daylight` is 0 at night and 1 at dawn.
Canvas mansion(double daylight);
/// Where its door is, in shares of the picture.
constexpr Vec kMansionDoor{0.5, 0.72};

/// `crossing` is where the arms meet, and where the ruby belongs.
void paintCross(Canvas& frame, Vec crossing, double scale);
void paintRuby(Canvas& frame, Vec centre, double scale);
/// Both together, giving `radiance` from 0 to 1.
void paintHolyCross(Canvas& frame, Vec crossing, double scale, double radiance, double time);

/// The thing under the house: writhing smoke with two eyes.
void paintTheShadow(Canvas& frame, Vec eyes, double scale, double opacity, double time);

/// The boiler, cold, in a picture the size of a frame.
Canvas boilerRoom();
/// Its gauge, and steam that is at its usual worst when `leak` is 1.
void paintBoilerHeat(Canvas& frame, int degrees, double leak, double time);

/// Specks of light that float upwards.
void paintMotes(Canvas& frame, Tint tint, double time);

}  // namespace tolven::movies
