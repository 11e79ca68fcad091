#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "media/pixel_buffer.h"
#include "platform/pixels.h"

namespace tolven {

/// The room view seen through water into which drops fall.
class Ripple {
public:
    /// Only a picture as wide as the room view, and at least as high, can ripple.
    static bool suits(Size size);

    /// Keeps a copy of the picture, which must suit. The water starts calm.
    explicit Ripple(ConstPixelView picture);

    /// One frame: now and then a drop falls, the picture is drawn and the waves move on.
    void stepRipple(PixelView target);

    /// Raises a round bump of water.
    void dropRipple(Point centre);
    /// Draws the picture as the water bends it now.
    void renderRipple(PixelView target) const;
    void propagateRipple();

    /// Puts the picture back as it was.
    void restore(PixelView target) const;

private:
    PixelBuffer image_;
    std::array<std::int32_t, 2048> cosine_{};  ///< One turn, scaled by 65536.
    std::vector<std::int32_t> heights_;
    std::vector<std::int32_t> earlierHeights_;
};

}  // namespace tolven
