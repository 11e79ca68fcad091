#pragma once

#include <tuple>
#include <vector>

#include "platform/desktop/ffmpeg.h"
#include "platform/pixels.h"

namespace tolven {

/// The picture that a movie shows right now, in the screen's pixels. It starts black.
class MoviePicture {
public:
    MoviePicture(Size size, PixelLayout layout);

    /// A frame that cannot be converted leaves the picture as it was.
    void show(const AVFrame& frame);
    void copyTo(PixelView target) const;

private:
    Size size_;
    int pitch_;
    AVPixelFormat format_;
    std::vector<Pixel> pixels_;
    Owned<SwsContext, sws_freeContext> scaler_;
    std::tuple<int, int, int> scalerInput_;  ///< Pixel format, width and height.
};

}  // namespace tolven
