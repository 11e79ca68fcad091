#pragma once

#include <cstddef>
#include <vector>

#include "platform/pixels.h"

namespace tolven {

/// A rectangle of pixels with its own memory; black when made.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(Size size)
        : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {}

    Size size() const { return size_; }
    bool empty() const { return pixels_.empty(); }

    PixelView view() { return {pixels_.data(), size_.width, size_.height, size_.width}; }
    ConstPixelView view() const { return {pixels_.data(), size_.width, size_.height, size_.width}; }

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

}  // namespace tolven
