/*
 * Renders a stage, or a rectangle cut from its picture, into a canvas. StagePainter goes over the
 * pixels in passes that share two arrays: it stores what each pixel sees with one rough trial of
 * the lights, smooths those trials among neighbours on like surfaces, and only then works out
 * colours. Pixels on an edge are looked at again along four rays, which reuse the stored shadows.
 * Trials and vignette go by the position in the whole picture, so a part agrees with the full
 * painting except near its own border.
 */
#include "scenery/stage/painter.h"

#include "paint/screen.h"
#include "scenery/stage/lighting.h"

namespace tolven::scenery {

namespace {

/// Each pixel of a square this wide tries another way to the lights, and neighbours pool what they
/// find: soft shadows for one ray to a light.
constexpr int kPool = 4;
// Each sample has a row and a column of its own, so an edge that is nearly upright or level still
// passes through four steps.
constexpr Vec kEdgeSamples[] = {{0.375, 0.125}, {0.875, 0.375}, {0.625, 0.875}, {0.125, 0.625}};
constexpr float kVignette = 0.55F;

/// The pool's points of the unit ball, spread evenly along a golden spiral.
std::array<Vec3, kPool * kPool> spreadChoices() {
    constexpr float kGoldenAngle = 2.39996F;
    std::array<Vec3, kPool * kPool> choices;
    const int count = choices.size();
    for (int i = 0; i < count; ++i) {
        const float height = 1 - (2 * i + 1.F) / count;
        const float girth = std::sqrt(1 - height * height);
        // 5 and 7 share no factor with 16, so each depth is used once here and each slot is filled
        // once below; another pool size must keep this true. Depths start at 0.45, so no choice is
        // the zero vector, which probe could not scale to unit length.
        const float depth = 0.45F + 0.55F * (i * 5 % count) / count;
        choices[i * 7 % count] =
            Vec3(girth * std::cos(i * kGoldenAngle), height, girth * std::sin(i * kGoldenAngle)) *
            depth;
    }
    return choices;
}

/// From 1 for two points of one smooth surface down to 0.
float likeness(const Sight& a, const Sight& b) {
    // Normals 60 degrees apart or more give 0, and so does a step out of the plane of 1/160 of the
    // distance, or 2.5 centimetres at 4 metres. A ray that hit nothing has a zero normal and also
    // gives 0.
    const float step = std::abs(dot(b.point - a.point, a.normal));
    return std::max(0.F, dot(a.normal, b.normal) - 0.5F) * 2 *
           std::max(0.F, 1 - step * 160 / a.distance);
}

/// Rolls bright light off as film does, and goes from light to the screen's scale.
Spectrum developed(Spectrum light) {
    // Very strong light of any colour burns towards white.
    light += kOnes * (0.03F * std::max(0.F, largestOf(light) - 0.6F));
    // A light of 0.5 becomes 0.8 here, then about 0.55, and ends near 0.74 after the square root.
    // The quotient stays below 1 however strong the light.
    const Spectrum steep = light * (kOnes + light * 1.2F);
    const Spectrum rolled = steep / (kOnes * 0.66F + steep);
    return {std::sqrt(rolled.x), std::sqrt(rolled.y), std::sqrt(rolled.z)};
}

class StagePainter {
public:
    StagePainter(const Stage& stage, const Camera& camera, Bounds part)
        : lighting_(stage, camera.pixelAngle()),
          camera_(camera),
          corner_(part.topLeft()),
          size_(part.size()) {}

    Canvas paint() {
        lookAndProbe();
        poolProbes();
        Canvas canvas(size_);
        auto pixel = canvas.pixels().begin();
        for (int y = 0; y < size_.height; ++y) {
            for (int x = 0; x < size_.width; ++x) *pixel++ = packed(colourAt(x, y));
        }
        return canvas;
    }

private:
    std::size_t indexOf(int x, int y) const {
        return std::clamp(y, 0, size_.height - 1) * size_.width + std::clamp(x, 0, size_.width - 1);
    }

    Ray rayThrough(int x, int y, Vec within = {0.5, 0.5}) const {
        return camera_.rayThrough(corner_.x + x + within.x, corner_.y + y + within.y);
    }

    void lookAndProbe() {
        const auto choices = spreadChoices();
        sights_.reserve(size_.width * size_.height);
        reaches_.reserve(size_.width * size_.height);
        for (int y = 0; y < size_.height; ++y) {
            for (int x = 0; x < size_.width; ++x) {
                // Counting from the whole picture keeps the pattern aligned between parts. The
                // corner must not be negative, as the remainder would then be a negative index.
                const Vec3 choice =
                    choices[(corner_.y + y) % kPool * kPool + (corner_.x + x) % kPool];
                sights_.push_back(lighting_.look(rayThrough(x, y)));
                reaches_.push_back(lighting_.probe(sights_.back(), choice));
            }
        }
    }

    void poolProbes() {
        // Two rounds of a row pass and a column pass spread each trial over a wide square for the
        // price of a few short lines. Each pass writes to a new vector, so it reads only the
        // results of the pass before.
        for (const Point way : {Point{1, 0}, Point{0, 1}, Point{1, 0}, Point{0, 1}}) {
            std::vector<Reach> pooled;
            pooled.reserve(reaches_.size());
            for (int y = 0; y < size_.height; ++y) {
                for (int x = 0; x < size_.width; ++x) pooled.push_back(pooledAlong(way, x, y));
            }
            reaches_ = std::move(pooled);
        }
    }

    Reach pooledAlong(Point way, int x, int y) const {
        const Sight& here = sights_[indexOf(x, y)];
        Reach sum = reaches_[indexOf(x, y)];
        float total = 1;
        for (const int step : {-2, -1, 1, 2}) {
            // Beyond the border the nearest pixel inside is used again.
            const std::size_t other = indexOf(x + way.x * step, y + way.y * step);
            // The two outermost tried the same way, so they share one vote.
            const float weight = likeness(here, sights_[other]) / std::abs(step);
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += reaches_[other][i] * weight;
            // On a smooth surface the weights are 0.5, 1, 1, 1 and 0.5, which add up to 4, so each
            // of the four choices along the line counts the same.
            total += weight;
        }
        for (float& share : sum) share /= total;
        return sum;
    }

    bool isOnAnEdge(int x, int y) const {
        const Sight& here = sights_[indexOf(x, y)];
        return std::ranges::any_of(
            std::array{indexOf(x - 1, y), indexOf(x + 1, y), indexOf(x, y - 1), indexOf(x, y + 1)},
            [&](std::size_t other) {
                return sights_[other].solid != here.solid ||
                       dot(sights_[other].normal, here.normal) < 0.8F;
            });
    }

    /// A ray between pixels borrows the shadows of a neighbour that saw the same solid.
    const Reach& reachNear(int x, int y, const Sight& sight) const {
        for (const Point step :
             {Point{0, 0}, Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
            const std::size_t other = indexOf(x + step.x, y + step.y);
            if (sights_[other].solid == sight.solid) return reaches_[other];
        }
        // None of these pixels saw the solid, as happens with a sliver thinner than a pixel, so
        // the shadows of this pixel have to do.
        return reaches_[indexOf(x, y)];
    }

    Spectrum colourAlong(const Ray& ray, const Sight& sight, int x, int y) const {
        const Spectrum light = lighting_.surfaceLight(ray, sight, reachNear(x, y, sight));
        const float across = 2.F * (corner_.x + x) / camera_.size().width - 1;
        const float down = 2.F * (corner_.y + y) / camera_.size().height - 1;
        // The sum of squares is 0 in the middle and 2 in a corner, where the shade falls to 0.45;
        // it is applied twice below, which leaves about a fifth of the light.
        const float shade = 1 - kVignette * smoothStep(0.15F, 1.7F, across * across + down * down);
        return developed(lighting_.throughAir(ray, sight.distance, light) * shade * shade);
    }

    Spectrum colourAt(int x, int y) const {
        if (!isOnAnEdge(x, y)) return colourAlong(rayThrough(x, y), sights_[indexOf(x, y)], x, y);
        Spectrum sum;
        for (const Vec within : kEdgeSamples) {
            const Ray ray = rayThrough(x, y, within);
            sum += colourAlong(ray, lighting_.look(ray), x, y);
        }
        // The samples are averaged after developing, so one very bright sample cannot outweigh the
        // other three and bring back a jagged edge.
        return sum / std::size(kEdgeSamples);
    }

    static std::uint32_t packed(Spectrum colour) {
        const auto byte = [](float share) -> std::uint32_t {
            // The comparison also sends NaN to 0, since converting it to an integer would be
            // undefined.
            return share > 0 ? std::min(share, 1.F) * 255 : 0;
        };
        return 0xFF000000 | byte(colour.x) << 16 | byte(colour.y) << 8 | byte(colour.z);
    }

    Lighting lighting_;
    Camera camera_;
    Point corner_;
    Size size_;
    // Both vectors hold one entry for each pixel of the part, row by row, as indexOf expects. They
    // are filled by lookAndProbe and must be complete before neighbours are consulted.
    std::vector<Sight> sights_;
    std::vector<Reach> reaches_;
};

}  // namespace

Canvas paintStage(const Stage& stage, const Camera& camera) {
    return paintStage(stage, camera, boundsAt({}, camera.size()));
}

Canvas paintStage(const Stage& stage, const Camera& camera, Bounds part) {
    return StagePainter(stage, camera, part).paint();
}

}  // namespace tolven::scenery
