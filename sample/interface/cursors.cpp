#include "interface/cursors.h"

#include <vector>

#include "interface/screens.h"
#include "paint/easing.h"
#include "paint/palette.h"

namespace tolven::interface {
namespace {

constexpr Vec kTip = vecOf(kCursorTip);
constexpr Tint kGold = rgb(0xE8C068);

Shape pointer() {
    return polygon({kTip, kTip + Vec{0, 19}, kTip + Vec{4.5, 15}, kTip + Vec{8, 22},
                    kTip + Vec{11, 20.5}, kTip + Vec{8, 14}, kTip + Vec{14, 14}});
}

void paintPointer(Canvas& canvas, double phase) {
    canvas.fill(pointer(), linear(kTip, kTip + Vec{12, 20}, mix(kGold, kIvory, 0.6), kBrass));
    const auto onPointer = canvas.scope().blend(Blend::Atop);
    const Vec gleam = kTip + Vec{4, -8 + 40 * phase};
    canvas.fill(circle(gleam, 8), radial(gleam, 8, kWhite, kWhite.faded(0)));
}

/// A broad arrow that nudges the way it points.
template <int kDegrees>
void paintWayArrow(Canvas& canvas, double phase) {
    const auto turned =
        canvas.scope().move({14, 14}).turn(kDegrees).move({3 * pulse(phase) - 1.5, 0});
    canvas.fill(
        polygon({{11, 0}, {0, 10}, {0, 4}, {-11, 5}, {-8, 0}, {-11, -5}, {0, -4}, {0, -10}}),
        linear({-11, 0}, {8, 0}, kBrass, mix(kGold, kIvory, pulse(phase))));
}

void paintHand(Canvas& canvas, double grasp) {
    constexpr Tint kGlove = rgb(0xF4E4C4);
    struct Finger {
        Vec root;
        Vec open;
        Vec closed;
    };
    constexpr Finger kFingers[] = {{{10, 21}, {3, 14}, {6, 15}},
                                   {{10.5, 15}, {8, 4}, {10, 10}},
                                   {{14, 15}, {13.5, 2.8}, {14, 9}},
                                   {{17.5, 15}, {19, 4}, {18, 10}},
                                   {{20.5, 17}, {24, 8}, {21.5, 12}}};
    for (const auto& [root, open, closed] : kFingers) {
        canvas.line(root, mix(open, closed, grasp), kInk, 5);
        canvas.line(root, mix(open, closed, grasp), kGlove, 3.4);
    }
    canvas.fill(rounded({8.5, 14, 14, 12}, 4), linear({0, 16}, {0, 28}, kGlove, kGlove.lit(0.75)));
    canvas.fill(rounded({9.5, 26, 12, 4}, 1), kBrass);
}

void paintMagnifier(Canvas& canvas, double phase) {
    constexpr Vec kLens{11.5, 10.5};
    canvas.line(kLens + polar(10, 48), kLens + polar(23, 48), rgb(0xB06838), 4);
    canvas.stroke(circle(kLens, 8), linear({4, 2}, {18, 18}, kIvory, kBrass), 2.6);
    const double gleam = 180 + 50 * phase;
    canvas.stroke(Shape().arc(kLens, 4.4, gleam, gleam + 60), rgb(0xD8F0FF), 1.5);
}

struct Run {
    int frames;
    void (*paint)(Canvas&, double phase);
};

/// In the order of the game's frame table: forward, back, right, left, plain, take, look.
constexpr Run kRuns[] = {
    {17, paintWayArrow<270>}, {17, paintWayArrow<90>}, {17, paintWayArrow<0>},
    {17, paintWayArrow<180>}, {15, paintPointer},      {10, paintHand},
    {4, paintMagnifier},
};

std::vector<IndexedImage> arrowFrames() {
    std::vector<IndexedImage> frames;
    for (const Run& run : kRuns) {
        for (int frame = 0; frame < run.frames; ++frame) {
            frames.push_back(
                cursorImage([&](Canvas& canvas) { run.paint(canvas, 1.0 * frame / run.frames); }));
        }
    }
    return frames;
}

/// The light hangs below and to the right of the mouse and replaces the arrow. So it fans out from
/// the cursor's tip, where the arrow is drawn in light and shade for the player to aim with.
/// Red says how much of a place is lit, green how brightly.
Canvas beam() {
    constexpr Vec kPool{76, 72};
    Canvas canvas({144, 140}, kBlack);
    canvas.fillSoft(Shape().arc({17, 15}, 13, 160, 290).arc(kPool, 56, -73, 163), rgb(0xFF0000),
                    11);
    canvas.glow(kPool, 70, rgb(0x005000));
    canvas.stroke(pointer(), kBlack, 4);
    canvas.fill(pointer(), rgb(0xFFFF00));
    return canvas;
}

/// The game reads a mask's blue as a level from 0 to 31. Even the faintest level is far brighter
/// than the dark room, so the rim is softened by lighting fewer and fewer of its pixels.
IndexedImage lightMask() {
    constexpr int kFaintestLevel = 8;
    constexpr int kBrightestLevel = 31;
    constexpr int kThresholds[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

    const Canvas light = beam();
    IndexedImage mask{.size = light.size(), .pixels = {}};
    for (int level = 0; level <= kBrightestLevel; ++level) mask.palette[level].blue = level * 8;
    for (int y = 0; y < mask.size.height; ++y) {
        for (int x = 0; x < mask.size.width; ++x) {
            const std::uint32_t pixel = light.pixels()[y * mask.size.width + x];
            const int cover = pixel >> 16 & 0xFF;
            const double strength = (pixel >> 8 & 0xFF) / 255.0;
            const bool lit = cover > kThresholds[y % 4][x % 4] * 16 + 8;
            mask.pixels.push_back(lit ? mix(kFaintestLevel, kBrightestLevel, strength) : 0);
        }
    }
    return mask;
}

}  // namespace

IndexedImage cursorImage(const Painter& paint) {
    Canvas figure(kCursorSize);
    paint(figure);
    Canvas edged(kCursorSize);
    for (const Vec step : {Vec{-1, 0}, Vec{1, 0}, Vec{0, -1}, Vec{0, 1}}) edged.draw(figure, step);
    {
        const auto silhouette = edged.scope().blend(Blend::Atop);
        edged.paint(kSoot);
    }
    edged.draw(figure);
    return keyedImage(edged);
}

std::string mouseAnimations() {
    return PictureWriter()
        .addAnimation("mouse", arrowFrames())
        .addAnimation("light", std::vector{lightMask()})
        .bytes();
}

}  // namespace tolven::interface
