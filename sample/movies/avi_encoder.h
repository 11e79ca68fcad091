#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "paint/canvas.h"

namespace tolven::movies {

constexpr Size kFrameSize{480, 240};
constexpr int kFramesPerSecond = 20;

/// An AVI file of Motion JPEG frames that lasts as long as its 16-bit mono sound. `frameAt` is
/// given the seconds since the start. Throws when FFmpeg refuses.
std::string encodeAvi(const std::function<Canvas(double)>& frameAt,
                      std::span<const std::int16_t> samples, int samplesPerSecond);

}  // namespace tolven::movies
