#include "media/ripple.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/services.h"
#include "media/blit.h"
#include "media/rect.h"

namespace tolven {
namespace {

constexpr int kWidth = kRoomViewSize.width;
constexpr int kHeight = kRoomViewSize.height;
constexpr int kCells = kWidth * kHeight;

constexpr int kFramesPerDrop = 15;
constexpr int kDropRadius = 96;
constexpr int kDropDepth = 14400;
/// Brings a drop's raised cosine times its depth down to heights of water: 3599 at its centre.
constexpr int kDropScaleShift = 19;
constexpr int kDampingShift = 4;
constexpr int kRefractionShift = 3;

/// A hair more than two pi. The shape of every drop has this number in it, so it stays.
constexpr double kFullTurn = 6.2839;
constexpr int kCosineOne = 65536;
constexpr int kHalfTurnSteps = 1024;
/// Turns a squared distance into a squared angle: half a turn from a drop's centre to its rim.
constexpr float kSquaredAngleScale =
    1.0 * kHalfTurnSteps * kHalfTurnSteps / (kDropRadius * kDropRadius);

/// Far enough from the edges for the whole drop.
Point randomDropPlace() {
    const int x = randomBelow(kWidth - 2 * kDropRadius - 1) + kDropRadius + 1;
    const int y = randomBelow(kHeight - 2 * kDropRadius - 1) + kDropRadius + 1;
    return {x, y};
}

}  // namespace

bool Ripple::suits(Size size) {
    return size.width == kWidth && size.height >= kHeight;
}

Ripple::Ripple(ConstPixelView picture)
    : image_(kRoomViewSize), heights_(kCells), earlierHeights_(kCells) {
    copyPixels(picture.part({}, kRoomViewSize), image_.view());
    for (std::size_t angle = 0; angle < cosine_.size(); ++angle) {
        cosine_[angle] =
            static_cast<int>(std::cos(angle * kFullTurn / cosine_.size()) * kCosineOne);
    }
}

void Ripple::stepRipple(PixelView target) {
    if (randomBelow(kFramesPerDrop) == 0) dropRipple(randomDropPlace());
    renderRipple(target);
    propagateRipple();
}

void Ripple::dropRipple(Point centre) {
    const Bounds reach{.left = std::max(-kDropRadius, 1 - centre.x),
                       .top = std::max(-kDropRadius, 1 - centre.y),
                       .right = std::min(kDropRadius, kWidth - 1 - centre.x),
                       .bottom = std::min(kDropRadius, kHeight - 1 - centre.y)};
    for (int dy = reach.top; dy < reach.bottom; ++dy) {
        for (int dx = reach.left; dx < reach.right; ++dx) {
            const int squaredDistance = dx * dx + dy * dy;
            if (squaredDistance >= kDropRadius * kDropRadius) continue;
            const auto angle =
                static_cast<std::size_t>(std::sqrt(squaredDistance * double{kSquaredAngleScale}));
            const int raisedCosine = cosine_[angle] + kCosineOne - 1;
            heights_[(centre.y + dy) * kWidth + centre.x + dx] +=
                raisedCosine * kDropDepth >> kDropScaleShift;
        }
    }
}

void Ripple::renderRipple(PixelView target) const {
    // The outermost pixels have no neighbours to give them a slope, and stay as they were.
    restore(target);

    const Pixel* image = image_.view().pixels;
    std::array<int, kWidth> sources{};
    for (int y = 1; y < kHeight - 1; ++y) {
        // Two loops, because the first vectorises and the second cannot.
        const std::int32_t* here = &heights_[y * kWidth];
        for (int x = 1; x < kWidth - 1; ++x) {
            const int down = (here[x] - here[x + kWidth]) >> kRefractionShift;
            const int across = (here[x] - here[x + 1]) >> kRefractionShift;
            sources[x] = std::clamp((y + down) * kWidth + x + across, 0, kCells - 1);
        }
        Pixel* to = target.row(y);
        for (int x = 1; x < kWidth - 1; ++x) to[x] = image[sources[x]];
    }
}

void Ripple::propagateRipple() {
    for (int y = 1; y < kHeight - 1; ++y) {
        const std::int32_t* here = &heights_[y * kWidth];
        const std::int32_t* above = here - kWidth;
        const std::int32_t* below = here + kWidth;
        std::int32_t* next = &earlierHeights_[y * kWidth];
        for (int x = 1; x < kWidth - 1; ++x) {
            const int neighbours = above[x - 1] + above[x] + above[x + 1] + here[x - 1] +
                                   here[x + 1] + below[x - 1] + below[x] + below[x + 1];
            const int height = (neighbours >> 2) - next[x];
            next[x] = height - (height >> kDampingShift);
        }
    }
    heights_.swap(earlierHeights_);
}

void Ripple::restore(PixelView target) const {
    copyPixels(image_.view(), target.part({}, kRoomViewSize));
}

}  // namespace tolven
