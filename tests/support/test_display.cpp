/*
 * Keeps the presented frame in memory, together with the texts drawn for it. Drawing a text fills
 * blocks in the caller's pixels and notes the text as unshown; a present that succeeds copies the
 * frame and turns those notes into its texts. Blits and presents pass through admit(), which
 * refuses them from a loss until restore() succeeds.
 */
#include "support/test_display.h"

#include <algorithm>

#include "media/blit.h"
#include "support/record.h"

namespace tolven {

namespace {

void fillBlock(PixelView target, Point corner, Size size, Pixel pixel) {
    const auto overlap = clipTo(target.size(), size, corner);
    if (!overlap) return;
    const PixelView block = target.part(overlap->targetCorner, overlap->size);
    for (int y = 0; y < block.height; ++y) std::fill_n(block.row(y), block.width, pixel);
}

}  // namespace

DrawResult TestDisplay::setMode(Size size, int bitsPerPixel) {
    const DrawResult result = faults_.drawResult(Call::SetMode);
    return size == kScreenSize && bitsPerPixel == 16 ? result : DrawResult::UnsupportedMode;
}

DrawResult TestDisplay::restore() {
    const DrawResult result = faults_.drawResult(Call::RestoreDisplay);
    if (result == DrawResult::Ok) lost_ = false;
    return result;
}

void TestDisplay::drawText(PixelView target, Point corner, int height, Colour colour,
                           std::string_view text) {
    if (text.empty()) return;
    // A text drawn over another at the same corner replaces it and moves to the end of the order.
    std::erase_if(unshownTexts_, [&](const DrawnText& drawn) { return drawn.corner == corner; });
    addToRecord(unshownTexts_, {std::string(text), corner, height, colour});

    // At height 16 a cell is 8 wide and its block 6 by 14, which leaves a gap of one pixel all
    // round.
    const int cellWidth = height / 2;
    Point block = corner + Point{1, 1};
    for (const char byte : text) {
        if (byte != ' ') {
            fillBlock(target, block, {cellWidth - 2, height - 2}, packPixel(layout, colour));
        }
        block.x += cellWidth;
    }
}

DrawResult TestDisplay::admit(Call call) {
    const DrawResult result = faults_.drawResult(call);
    return lost_ ? DrawResult::SurfaceLost : result;
}

DrawResult TestDisplay::show(Call call, ConstPixelView frame) {
    if (const DrawResult result = admit(call); result != DrawResult::Ok) return result;
    if (frame.size() != frame_.size()) return DrawResult::InvalidRect;
    copyPixels(frame, frame_.view());
    ++framesPresented_;
    // After the swap the unshown list holds the previous frame's texts, so it must be emptied.
    texts_.swap(unshownTexts_);
    forgetUnshownTexts();
    return DrawResult::Ok;
}

}  // namespace tolven
