/*
 * Keeps a picture at full size and in ever smaller halves, so that a far surface reads one
 * averaged dot instead of skipping over many. Which dots are clear is kept at full size only.
 */
#include "scenery/stage/texture.h"

namespace tolven::scenery {

Texture::Texture(const Canvas& canvas) {
    Level full{canvas.size(), {}};
    for (const std::uint32_t pixel : canvas.pixels()) {
        full.dots.push_back(spectrum(pixel));
        clear_.push_back(pixel >> 24 < 0x80);
    }
    levels_.push_back(std::move(full));
    // Level::at blends two by two dots, so no side may fall below 2: 16 by 8 goes to 8 by 4 and 4
    // by 2, then stops.
    while (std::min(levels_.back().size.width, levels_.back().size.height) >= 4) {
        levels_.push_back(levels_.back().halved());
    }
}

Texture::Level Texture::Level::halved() const {
    Level half{{size.width / 2, size.height / 2}, {}};
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            const Spectrum* first = &dots[2 * y * size.width + 2 * x];
            half.dots.push_back((first[0] + first[1] + first[size.width] + first[size.width + 1]) /
                                4);
        }
    }
    return half;
}

Spectrum Texture::Level::at(float across, float down) const {
    // Dropping the whole part repeats the texture: 1.25 and 0.25 read the same dot. The clamp
    // below keeps `column + 1` inside the row.
    const float x = (across - std::floor(across)) * (size.width - 1);
    const float y = (down - std::floor(down)) * (size.height - 1);
    const int column = std::clamp<int>(x, 0, size.width - 2);
    const int row = std::clamp<int>(y, 0, size.height - 2);
    const Spectrum* above = &dots[row * size.width + column];
    const Spectrum* below = above + size.width;
    return mix(mix(above[0], above[1], x - column), mix(below[0], below[1], x - column), y - row);
}

Spectrum Texture::at(float across, float down, float spread) const {
    constexpr float kMostDotsToAPixel = 2;
    const Level* level = levels_.data();
    while (level != &levels_.back() && spread * level->size.width > kMostDotsToAPixel) ++level;
    // With a spread of 0.01, widths of 1024, 512 and 256 put more than 2 dots to a pixel, so 128
    // is read.
    return level->at(across, down);
}

bool Texture::isClearAt(float across, float down) const {
    const Size size = levels_[0].size;
    const int column = std::clamp<int>(across * size.width, 0, size.width - 1);
    const int row = std::clamp<int>(down * size.height, 0, size.height - 1);
    return clear_[row * size.width + column];
}

}  // namespace tolven::scenery
