/*
 * Converts a movie's decoded frames to the screen's size and 16-bit pixel layout, and keeps the
 * last one so that it can be copied out at any time. show() writes the kept picture through an
 * FFmpeg scaler, which is made anew only when the kind of input changes; copyTo() reads it.
 */
#include "platform/desktop/movie_picture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tolven {
namespace {

/// FFmpeg converts whole vectors of pixels, also past the end of a row.
constexpr int kRowAlignment = 64;

}  // namespace

// Rows get at least 65 spare pixels, and one more row follows the last, to take what FFmpeg writes
// too far: a width of 640 gives a pitch of (10 + 2) * 64 = 768.
MoviePicture::MoviePicture(Size size, PixelLayout layout)
    : size_(size),
      pitch_((size.width / kRowAlignment + 2) * kRowAlignment),
      format_(layout == PixelLayout::Rgb555 ? AV_PIX_FMT_RGB555 : AV_PIX_FMT_RGB565),
      pixels_(pitch_ * (size.height + 1)) {}

void MoviePicture::show(const AVFrame& frame) {
    const std::tuple input(frame.format, frame.width, frame.height);
    // The new input is remembered even if no scaler can be had for it, so a format that failed is
    // not tried again for every frame.
    if (std::exchange(scalerInput_, input) != input) {
        scaler_.reset(sws_getContext(
            frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), size_.width,
            size_.height, format_, SWS_BILINEAR, nullptr, nullptr, nullptr));
    }
    if (!scaler_) return;
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(pixels_.data())};
    const int pitchesInBytes[4] = {pitch_ * static_cast<int>(sizeof(Pixel))};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, pitchesInBytes);
}

void MoviePicture::copyTo(PixelView target) const {
    // Microsoft Video 1 leaves flags of its own in the bit that 5-5-5 does not use.
    const Pixel colourBits = format_ == AV_PIX_FMT_RGB555 ? 0x7FFF : 0xFFFF;
    const int width = std::min(size_.width, target.width);
    for (int y = 0; y < std::min(size_.height, target.height); ++y) {
        const Pixel* row = &pixels_[y * pitch_];
        std::transform(row, row + width, target.row(y),
                       [colourBits](Pixel pixel) { return pixel & colourBits; });
    }
}

}  // namespace tolven
