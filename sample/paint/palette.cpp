/*
 * Reduces a canvas to at most 255 colours, leaving entry 0 for transparent pixels. A dot function
 * turns an ARGB pixel into a colour and whether it shows. The shown ones are counted as 16-bit
 * screen colours, the counts are split into clusters, and a cluster gives one entry; then the
 * canvas is read again and dithered to those entries. Both passes must use the same dot function:
 * if no pixel shows, the palette is empty, and the second pass must not look anything up.
 */
#include "paint/palette.h"

#include <algorithm>
#include <array>

namespace tolven {
namespace {

/// Red, green and blue from 0 to 255.
using Channels = std::array<int, 3>;

// Shared by the splitting and the matching, so that both judge differences alike, with green
// counting most.
constexpr Channels kEyeWeights{3, 4, 2};
constexpr int kScreenColours = 0x10000;
// With entry 0 this makes 256, as many as a byte can number.
constexpr std::size_t kOpaqueEntries = 255;
// The lowest step of blue as channelsOf expands it: 1 * 33 / 4 = 8.
constexpr Channels kDarkestOpaque{0, 0, 8};
/// A colour far from every entry would otherwise smear its error over its neighbours.
constexpr int kLargestError = 20;

// Adding 127 rounds to the nearest level: blue 8 gives (248 + 127) / 255 = 1. Channels must lie
// from 0 to 255, or their bits would run into each other.
Pixel nearestOnScreen(Channels colour) {
    const auto level = [](int value, int top) { return (value * top + 127) / 255; };
    return level(colour[0], 31) << 11 | level(colour[1], 63) << 5 | level(colour[2], 31);
}

// The factors take the top level to full brightness: 31 * 33 / 4 = 255 and 63 * 65 / 16 = 255.
Channels channelsOf(Pixel pixel) {
    return {(pixel >> 11) * 33 / 4, (pixel >> 5 & 63) * 65 / 16, (pixel & 31) * 33 / 4};
}

struct Dot {
    Channels colour;
    bool shown;
};

Dot onBlack(std::uint32_t argb) {
    const auto channel = [&](int shift) { return static_cast<int>(argb >> shift & 0xFF); };
    return {{channel(16), channel(8), channel(0)}, true};
}

// Channels come multiplied by alpha, so a half covered edge would look too dark unless that is
// undone: 64 at alpha 128 becomes 64 * 255 / 128 = 127.
Dot cutOut(std::uint32_t argb) {
    const int alpha = argb >> 24;
    if (alpha < 128) return {};
    Dot dot = onBlack(argb);
    if (alpha < 255) {
        for (int& channel : dot.colour) channel = std::min(255, channel * 255 / alpha);
    }
    return dot;
}

struct Swatch {
    Channels colour;
    int count;
};

/// Counts the screen colours in use. The jitter brings in those on both sides of each true colour,
/// which the dithering needs.
std::vector<Swatch> swatchesOf(const Canvas& canvas, auto dotOf) {
    std::vector<int> counts(kScreenColours);
    unsigned turn = 0;
    for (const std::uint32_t argb : canvas.pixels()) {
        auto [colour, shown] = dotOf(argb);
        if (!shown) continue;
        // Runs from -3 to 3. Green gets half, as its 64 levels lie twice as close as the 32 of red
        // and blue. The clamp below keeps the sum fit for nearestOnScreen.
        const int jitter = static_cast<int>(turn++ % 7) - 3;
        colour = {colour[0] + jitter, colour[1] + jitter / 2, colour[2] + jitter};
        for (int& channel : colour) channel = std::clamp(channel, 0, 255);
        ++counts[nearestOnScreen(colour)];
    }
    std::vector<Swatch> swatches;
    for (int pixel = 0; pixel < kScreenColours; ++pixel) {
        if (counts[pixel] > 0) swatches.push_back({channelsOf(pixel), counts[pixel]});
    }
    return swatches;
}

/// Swatches that will share one palette entry.
struct Cluster {
    // A stretch of the one vector that choosePalette holds. Splitting reorders swatches inside
    // this stretch alone, so other clusters stay valid.
    std::span<Swatch> swatches;
    std::array<double, 3> mean{};
    int widestChannel = 0;
    double spread = 0;
};

// Needs at least one swatch, as the mean divides by their count.
Cluster clusterOf(std::span<Swatch> swatches) {
    Cluster cluster{swatches};
    for (int channel = 0; channel < 3; ++channel) {
        double count = 0;
        double sum = 0;
        double squares = 0;
        for (const Swatch& swatch : swatches) {
            const double value = swatch.colour[channel];
            count += swatch.count;
            sum += swatch.count * value;
            squares += swatch.count * value * value;
        }
        cluster.mean[channel] = sum / count;
        // The squared distances from the mean, summed over the pixels. Single pixels at 0 and 8
        // have mean 4 and give 64 - 8 * 4 = 32, which is 96 for red. Being a sum, it favours
        // splitting colours that fill much of the picture.
        const double spread = (squares - sum * cluster.mean[channel]) * kEyeWeights[channel];
        if (spread > cluster.spread) {
            cluster.spread = spread;
            cluster.widestChannel = channel;
        }
    }
    return cluster;
}

/// A colour that the screen shows as it is, and that is not black in either pixel layout.
Channels entryFor(const Cluster& cluster) {
    Channels mean;
    std::ranges::copy(cluster.mean, mean.begin());
    const Channels entry = channelsOf(nearestOnScreen(mean));
    return packPixel(PixelLayout::Rgb555, entry[0], entry[1], entry[2]) ? entry : kDarkestOpaque;
}

/// Halves the most varied cluster until the palette is full.
std::vector<Channels> choosePalette(std::vector<Swatch> swatches) {
    if (swatches.empty()) return {};
    std::vector<Cluster> clusters{clusterOf(swatches)};
    // While there are fewer clusters than swatches, some cluster holds two different colours. The
    // widest therefore has a spread above 0, with swatches on both sides of its mean, and neither
    // half comes out empty.
    while (clusters.size() < std::min(kOpaqueEntries, swatches.size())) {
        Cluster& widest = *std::ranges::max_element(clusters, {}, &Cluster::spread);
        const std::span<Swatch> whole = widest.swatches;
        const auto upper = std::ranges::partition(whole, [&](const Swatch& swatch) {
            return swatch.colour[widest.widestChannel] < widest.mean[widest.widestChannel];
        });
        widest = clusterOf(whole.first(whole.size() - upper.size()));
        // Comes last because growing the vector may move the clusters and leave `widest` dangling.
        clusters.push_back(clusterOf(whole.last(upper.size())));
    }
    std::vector<Channels> entries(clusters.size());
    std::ranges::transform(clusters, entries.begin(), entryFor);
    return entries;
}

/// Finds the nearest palette entry, searching once for each screen colour.
class Matcher {
public:
    explicit Matcher(std::span<const Channels> entries) : entries_(entries) {}

    /// Counted from 1, as entry 0 of a picture is the transparent one.
    std::uint8_t indexFor(Channels colour) {
        const Pixel pixel = nearestOnScreen(colour);
        // Searches with the rounded screen colour, not the exact one, so the answer doesn't depend
        // on which of the colours sharing a pixel came first.
        if (known_[pixel] == 0) known_[pixel] = search(channelsOf(pixel)) + 1;
        return known_[pixel];
    }

private:
    int search(Channels colour) const {
        const auto distance = [&](const Channels& entry) {
            int sum = 0;
            for (int i = 0; i < 3; ++i) {
                sum += kEyeWeights[i] * (entry[i] - colour[i]) * (entry[i] - colour[i]);
            }
            return sum;
        };
        return std::ranges::min_element(entries_, {}, distance) - entries_.begin();
    }

    std::span<const Channels> entries_;
    // 0 means not searched yet, which works because stored indices start at 1.
    std::vector<std::uint8_t> known_ = std::vector<std::uint8_t>(kScreenColours);
};

/// Floyd and Steinberg's error diffusion. Errors are carried in sixteenths.
std::vector<std::uint8_t> dither(const Canvas& canvas, std::span<const Channels> entries,
                                 auto dotOf) {
    const auto [width, height] = canvas.size();
    const std::span<const std::uint32_t> source = canvas.pixels();
    std::vector<std::uint8_t> indices(source.size());
    Matcher matcher(entries);
    // One spare place at either end lets the first and last pixels pass errors sideways unchecked.
    // The error for column x is at x + 1.
    std::vector<Channels> errors(width + 2);
    for (int y = 0; y < height; ++y) {
        std::vector<Channels> below(width + 2);
        for (int x = 0; x < width; ++x) {
            auto [wanted, shown] = dotOf(source[y * width + x]);
            // A hidden pixel keeps index 0, and the error carried to it is dropped.
            if (!shown) continue;
            for (int i = 0; i < 3; ++i) {
                wanted[i] = std::clamp(wanted[i] + errors[x + 1][i] / 16, 0, 255);
            }
            const std::uint8_t index = indices[y * width + x] = matcher.indexFor(wanted);
            for (int i = 0; i < 3; ++i) {
                const int error =
                    std::clamp(wanted[i] - entries[index - 1][i], -kLargestError, kLargestError);
                // The shares 7, 3, 5 and 1 add up to 16, so an error of 16 sends 7 to the right
                // and 9 to the row below.
                errors[x + 2][i] += 7 * error;
                below[x][i] += 3 * error;
                below[x + 1][i] += 5 * error;
                below[x + 2][i] += error;
            }
        }
        errors = std::move(below);
    }
    return indices;
}

IndexedImage reduce(const Canvas& canvas, auto dotOf) {
    const std::vector<Channels> entries = choosePalette(swatchesOf(canvas, dotOf));
    IndexedImage image{.size = canvas.size(), .pixels = dither(canvas, entries, dotOf)};
    std::ranges::transform(entries, image.palette.begin() + 1, [](Channels entry) {
        return Rgb{static_cast<std::uint8_t>(entry[0]), static_cast<std::uint8_t>(entry[1]),
                   static_cast<std::uint8_t>(entry[2])};
    });
    return image;
}

}  // namespace

IndexedImage opaqueImage(const Canvas& canvas) {
    return reduce(canvas, onBlack);
}

IndexedImage keyedImage(const Canvas& canvas) {
    return reduce(canvas, cutOut);
}

std::vector<IndexedImage> framesOf(int count, const std::function<IndexedImage(int)>& frameAt) {
    std::vector<IndexedImage> frames(count);
    for (int frame = 0; frame < count; ++frame) frames[frame] = frameAt(frame);
    return frames;
}

}  // namespace tolven
