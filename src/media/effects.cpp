/*
 * Works on 16-bit pixels in memory to dim, light up, darken or partly copy a picture. The effects
 * that take a point first clip, then cut their views to the same size, so that one x and y serve
 * them all. Lighting and darkening look up each channel in a ready-made map: the light maps are
 * built at compile time for both pixel layouts, the darkening map once per call. The mosaic works
 * out its measures first, draws two line stencils from them and copies whole lines through these.
 */
#include "media/effects.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "media/blit.h"
#include "media/colour_tables.h"

namespace tolven {
namespace {

/// Where red and green begin in a pixel. Of the six green bits of 5-6-5 the top five count.
struct ChannelShifts {
    int red;
    int green;
};

constexpr ChannelShifts shiftsOf(PixelLayout layout) {
    return layout == PixelLayout::Rgb555 ? ChannelShifts{10, 5} : ChannelShifts{11, 6};
}

/// What each value of each channel becomes, already at its place in the pixel.
struct ChannelMap {
    using Channel = std::array<Pixel, kChannelMax + 1>;
    Channel red{};
    Channel green{};
    Channel blue{};

    // Shifts bind tighter than the mask, so each channel is moved down first and then cut to five
    // bits. In 5-6-5 the lowest green bit is neither read nor set, so it comes out as 0.
    Pixel apply(Pixel pixel, ChannelShifts shifts) const {
        return red[pixel >> shifts.red & kChannelMax] | green[pixel >> shifts.green & kChannelMax] |
               blue[pixel & kChannelMax];
    }
};

/// How much the mask levels from `lowestLevel` up to the next band brighten the room, in tenths.
struct LightBand {
    int lowestLevel;
    int redAndBlue;
    int green;
};

// Rows must rise by level, as the table builder lets later rows overwrite earlier ones. Mask level
// 9 falls in the row of 8: red and blue are multiplied by 1.6 and green by 1.7.
constexpr LightBand kLightBands565[] = {
    {4, 12, 12},  {6, 13, 13},  {8, 16, 17},  {10, 17, 18}, {12, 18, 19},
    {14, 19, 20}, {16, 20, 21}, {18, 21, 22}, {20, 22, 23}, {22, 23, 24},
    {24, 24, 25}, {26, 26, 27}, {28, 28, 29},
};

constexpr LightBand kLightBands555[] = {
    {8, 16, 17},  {10, 17, 18}, {12, 18, 19}, {14, 19, 20}, {16, 20, 21}, {18, 21, 22},
    {20, 22, 23}, {22, 23, 24}, {24, 24, 25}, {26, 40, 40}, {28, 48, 49},
};

// Maps below `lowestLevel` stay all zero and would paint black, so callers must compare the level
// before they use one.
struct LightTable {
    int lowestLevel = 0;
    std::array<ChannelMap, kChannelMax + 1> byLevel{};
};

// The product is capped before it is used as an index: 10 at 16 tenths gives 16, while 20 gives 32
// and is cut to 31.
constexpr int brighten(int value, int tenths) {
    return channelScaleTable[std::min(value * tenths / 10, kChannelMax)][kChannelMax];
}

constexpr LightTable buildLightTable(std::span<const LightBand> bands, PixelLayout layout) {
    LightTable table{.lowestLevel = bands.front().lowestLevel};
    for (const LightBand& band : bands) {
        ChannelMap map;
        for (int value = 0; value <= kChannelMax; ++value) {
            map.red[value] = brighten(value, band.redAndBlue) << shiftsOf(layout).red;
            map.green[value] = brighten(value, band.green) << shiftsOf(layout).green;
            map.blue[value] = brighten(value, band.redAndBlue);
        }
        // Fills up to the top level, and the next band then overwrites its own part. In 5-6-5,
        // level 7 is written by the bands of 4 and 6 and keeps the 13 tenths of the latter.
        std::fill(table.byLevel.begin() + band.lowestLevel, table.byLevel.end(), map);
    }
    return table;
}

constexpr LightTable kLight565 = buildLightTable(kLightBands565, PixelLayout::Rgb565);
constexpr LightTable kLight555 = buildLightTable(kLightBands555, PixelLayout::Rgb555);

ChannelMap darkeningMap(int level, ChannelShifts shifts) {
    constexpr int kBlueCast = 7;
    // Leaves room for the blue cast, whose index is 7 higher: a level of 31 becomes 24, and blue
    // then uses 31, the last column.
    level = std::clamp(level, 0, kChannelMax - kBlueCast);
    ChannelMap map;
    for (int value = 0; value <= kChannelMax; ++value) {
        map.red[value] = channelScaleTable[value][level] << shifts.red;
        map.green[value] = channelScaleTable[value][level] << shifts.green;
        map.blue[value] = channelScaleTable[value][level + kBlueCast];
    }
    return map;
}

/// The measures of a mosaic, in single precision as the pattern depends on how they round.
struct MosaicLattice {
    static constexpr int kBlocks = 20;
    static constexpr float kRunsPerBlock = 10;

    // Run sizes come from the whole picture, but block positions from its visible part, so
    // clipping moves the blocks together without shrinking the runs. For 640 by 480 unclipped and
    // 10 steps, a block is 32 by 24, runs are 3.2 long and 2 lines high, and they start 3.2 apart
    // across and 2.4 apart down.
    MosaicLattice(Size whole, Size visible, int stepCount) : steps(stepCount) {
        const Size block{whole.width / kBlocks, whole.height / kBlocks};
        runLength = block.width / kRunsPerBlock;
        runLines = static_cast<int>(block.height / kRunsPerBlock);
        runSpacing = static_cast<float>(block.width) / steps;
        stepSpacing = static_cast<float>(block.height) / steps;
        blockWidth = static_cast<float>(visible.width) / kBlocks;
        blockHeight = visible.height / kBlocks;
    }

    /// One line of runs across all blocks, with every bit set where a run lies. The last run of a
    /// shifted line reaches past the edge.
    std::vector<Pixel> stencil(int width, bool shifted) const {
        std::vector<Pixel> line(width);
        for (int block = 0; block < kBlocks; ++block) {
            // The shift is added before rounding down: block 1 of a 640 wide picture starts at 32,
            // or at 35 when shifted by 3.2.
            const int blockLeft = static_cast<int>(block * blockWidth + (shifted ? runLength : 0));
            for (int run = 0; run < steps; ++run) {
                const int left = blockLeft + static_cast<int>(run * runSpacing);
                // Cut to the line's width so that nothing is written past the end of the vector. A
                // start beyond the edge leaves the loop below without a pass.
                const int right = std::min(left + static_cast<int>(runLength), width);
                for (int x = left; x < right; ++x) line[x] = 0xFFFF;
            }
        }
        return line;
    }

    int steps;
    float runLength;
    int runLines;
    float runSpacing;
    float stepSpacing;
    float blockWidth;
    int blockHeight;
};

/// Passing over the whole line vectorises, and is several times as fast as hopping from run to run.
void copyThroughStencil(std::span<const Pixel> stencil, const Pixel* from, Pixel* to) {
    // A set stencil keeps the source pixel and a zero one puts the target's own pixel back, so no
    // branch is needed. Both rows must be at least as long as the stencil.
    for (std::size_t x = 0; x < stencil.size(); ++x) {
        to[x] = (from[x] & stencil[x]) | (to[x] & ~stencil[x]);
    }
}

}  // namespace

void dimPixels(ConstPixelView source, PixelView target, PixelLayout layout) {
    // Drops the two bits that the shift carries from each channel into the next.
    const Pixel keptBits = layout == PixelLayout::Rgb555 ? 0x1CE7 : 0x39E7;
    for (int y = 0; y < source.height; ++y) {
        const Pixel* from = source.row(y);
        Pixel* to = target.row(y);
        // White in 5-6-5 turns from 31, 63, 31 into 7, 15, 7. There is no clipping here, so the
        // target must be at least as large as the source.
        for (int x = 0; x < source.width; ++x) to[x] = from[x] >> 2 & keptBits;
    }
}

void applyLightMask(ConstPixelView mask, Point at, ConstPixelView scene, PixelView target,
                    PixelLayout layout) {
    const auto overlap = clipTo(target.size(), mask.size(), at);
    if (!overlap) return;
    mask = mask.part(overlap->sourceCorner, overlap->size);
    // The scene is cut at the target's corner, not the mask's, because it shares the target's
    // coordinates.
    scene = scene.part(overlap->targetCorner, overlap->size);
    target = target.part(overlap->targetCorner, overlap->size);

    const LightTable& light = layout == PixelLayout::Rgb555 ? kLight555 : kLight565;
    const ChannelShifts shifts = shiftsOf(layout);
    for (int y = 0; y < mask.height; ++y) {
        const Pixel* beam = mask.row(y);
        const Pixel* from = scene.row(y);
        Pixel* to = target.row(y);
        for (int x = 0; x < mask.width; ++x) {
            const int level = beam[x] & kChannelMax;
            // Each pixel is read just before the same place is written and is not needed again,
            // which is why scene and target may be one picture.
            if (level >= light.lowestLevel) to[x] = light.byLevel[level].apply(from[x], shifts);
        }
    }
}

void copyDarkened(ConstPixelView source, Point at, PixelView target, int level, bool colourKeyed,
                  PixelLayout layout) {
    const auto overlap = clipTo(target.size(), source.size(), at);
    if (!overlap) return;
    source = source.part(overlap->sourceCorner, overlap->size);
    target = target.part(overlap->targetCorner, overlap->size);

    const ChannelShifts shifts = shiftsOf(layout);
    const ChannelMap darken = darkeningMap(level, shifts);
    for (int y = 0; y < source.height; ++y) {
        const Pixel* from = source.row(y);
        Pixel* to = target.row(y);
        for (int x = 0; x < source.width; ++x) {
            // With a colour key, pixels of value 0 are transparent and leave the target as it was.
            if (from[x] || !colourKeyed) to[x] = darken.apply(from[x], shifts);
        }
    }
}

void copyMosaic(ConstPixelView source, Point at, PixelView target, int steps) {
    const auto overlap = clipTo(target.size(), source.size(), at);
    if (!overlap || steps <= 0) return;
    // Must come before the source is cut, as the lattice needs the size of the whole picture. The
    // check above keeps the division by `steps` from meeting zero.
    const MosaicLattice lattice(source.size(), overlap->size, steps);
    source = source.part(overlap->sourceCorner, overlap->size);
    target = target.part(overlap->targetCorner, overlap->size);

    const std::vector<Pixel> stencils[] = {lattice.stencil(source.width, false),
                                           lattice.stencil(source.width, true)};
    for (int step = 0; step < steps; ++step) {
        const int stepTop = static_cast<int>(step * lattice.stepSpacing);
        for (int block = 0; block < MosaicLattice::kBlocks; ++block) {
            const int top = stepTop + block * lattice.blockHeight;
            const int bottom = std::min(top + lattice.runLines, source.height);
            for (int y = top; y < bottom; ++y) {
                copyThroughStencil(stencils[step % 2], source.row(y), target.row(y));
            }
        }
    }
}

}  // namespace tolven
