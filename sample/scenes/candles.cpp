/*
 * Paints a chapel wall with an altar, five numbered holders and a box of empty candle slots, and
 * then every candle as a separate picture. The tables at the top drive both halves: background
 * paints the holders and slots from them, and candles measures each candle from the same points,
 * so a candle's lower end meets the painted cup or slot. Each colour gets one picture for its slot
 * and one for each holder, because the space above the cup differs from holder to holder.
 */
#include <string>

#include "paint/palette.h"
#include "scenes/props.h"
#include "scenes/scene_pictures.h"

namespace tolven::scenes {
namespace {

struct Candle {
    const char* name;
    Hue hue;
    Bounds slot;
};

constexpr Candle kCandles[] = {
    {"RedCandle", Hue::Red, {459, 291, 484, 383}},
    {"BlueCandle", Hue::Blue, {488, 291, 513, 383}},
    {"YellowCandle", Hue::Yellow, {517, 291, 542, 383}},
    {"WhiteCandle", Hue::White, {546, 291, 571, 383}},
    {"GreenCandle", Hue::Green, {575, 291, 600, 383}},
};

struct Holder {
    int number;
    Bounds area;
    Point position;  ///< Where the game puts the picture of a candle that stands here.

    // For holder 1 the area {227, 173, 280, 224} gives a cup at (253.5, 179) and a foot at (253.5,
    // 215). Both share the same x, which lets paintHolder shade all its parts around one axis.
    Vec cup() const { return boxOf(area).at(0.5, 0) + Vec{0, 6}; }
    Vec foot() const { return boxOf(area).at(0.5, 1) - Vec{0, 9}; }
};

constexpr Holder kHolders[] = {
    {1, {227, 173, 280, 224}, {231, 104}}, {2, {348, 155, 392, 193}, {353, 94}},
    {3, {313, 199, 355, 251}, {319, 114}}, {4, {255, 254, 315, 308}, {262, 165}},
    {5, {405, 216, 459, 280}, {417, 142}},
};
constexpr Bounds kExitArea{0, 306, 171, 385};

void paintStainedGlass(Canvas& canvas, Vec sill, std::uint32_t seed) {
    constexpr Tint kPanes[] = {rgb(0x3050B0), rgb(0x283878), rgb(0x983040), rgb(0xB89040),
                               rgb(0x306878)};
    const auto placed = canvas.scope().move(sill);
    const Shape lancet = Shape()
                             .moveTo({-30, 0})
                             .lineTo({-30, -60})
                             .curveTo({-28, -90}, {0, -108})
                             .curveTo({28, -90}, {30, -60})
                             .lineTo({30, 0})
                             .close();
    // Half of this stroke falls inside the outline and is covered by the panes below, so about 5
    // pixels of frame stay visible.
    canvas.stroke(lancet, rgb(0x8C8478), 10);
    // Turning after the clip leaves the lancet upright and sets only the panes on their corners.
    const auto glazed = canvas.scope().clip(lancet).turn(45);
    Noise noise(seed);
    // In the turned grid the cells run from -104 to 39 both ways, which covers the whole lancet,
    // whose tip at (0, -108) lands near (-76, -76). A taller window needs more rows and columns.
    for (int row = -8; row < 3; ++row) {
        for (int column = -8; column < 3; ++column) {
            const Shape pane = rectangle({column * 13.0, row * 13.0, 13, 13});
            canvas.fill(pane, noise.among(kPanes));
            canvas.stroke(pane, kSoot, 1.6);
        }
    }
}

void paintAltar(Canvas& canvas) {
    const Shape top = polygon({{150, 152}, {510, 152}, {668, 385}, {-8, 385}});
    const Shape cloth = polygon({{206, 152}, {454, 152}, {540, 385}, {120, 385}});
    canvas.fillSoft(top, kBlack, 16);
    // The altar gets its own canvas because mottle takes no shape and would mark the bricks and
    // windows too. It has the size of the room view, so the coordinates stay the same when it is
    // drawn back.
    Canvas altar(kRoomViewSize);
    altar.fill(top, linear({0, 152}, {0, 385}, rgb(0x6C665E), rgb(0x9C9488)));
    // Mottled before the cloth goes on, so this coarse grain stays on the stone; the finer pass at
    // the end goes over both.
    altar.mottle(0.3, {50, 14});
    altar.fill(cloth, linear({0, 152}, {0, 385}, rgb(0x48101A), rgb(0x701A26)));
    altar.line({213, 153}, {133, 385}, kBrass, 2);
    altar.line({447, 153}, {527, 385}, kBrass, 2);
    altar.stroke(ellipse({336, 246}, 112, 62), kBrass.faded(0.55), 2);
    altar.stroke(ellipse({336, 246}, 102, 55), kBrass.faded(0.35), 1);
    altar.mottle(0.18, {14, 90});
    canvas.draw(altar);
}

void paintTabernacle(Canvas& canvas) {
    constexpr Box kCase{278, 62, 76, 96};
    const Shape gable = polygon({kCase.at(-0.1, 0), kCase.at(0.5, -0.28), kCase.at(1.1, 0)});
    paintShadow(canvas, gable, 5);
    paintPlate(canvas, kCase, kBrass.lit(0.62));
    canvas.fill(gable, sheen(kCase.moved({0, -40}), kBrass.lit(0.7)));
    // The recess has to follow the plate, and the cross has to follow the recess, or each would be
    // painted over.
    paintRecess(canvas, kCase.inset(13), kOak.lit(0.6));
    canvas.line(kCase.at(0.5, 0.25), kCase.at(0.5, 0.75), kBrass, 3);
    canvas.line(kCase.at(0.32, 0.4), kCase.at(0.68, 0.4), kBrass, 3);
}

void paintHolder(Canvas& canvas, const Holder& holder) {
    const Vec cup = holder.cup();
    const Vec foot = holder.foot();
    const double radius = holder.area.size().width * 0.44;
    // The shading runs only from side to side, so the box needs just its x and width; its y of 0
    // and height of 1 have no effect.
    const auto across = [&](double half) {
        return upright({cup.x - half, 0, 2 * half, 1}, kBrass);
    };
    paintShadow(canvas, ellipse(foot, radius, 8), 4);
    canvas.fill(ellipse(foot, radius, 8), across(radius));
    canvas.fill(Shape()
                    .moveTo(foot - Vec{radius * 0.7, 1})
                    .curveTo(foot - Vec{3, 5}, cup - Vec{4, 0})
                    .lineTo(cup + Vec{4, 0})
                    .curveTo(foot + Vec{3, -5}, foot + Vec{radius * 0.7, -1}),
                across(8));
    canvas.fill(ellipse(cup + Vec{0, 5}, radius * 0.75, 4.5), across(radius));
    canvas.fill(rounded({cup.x - 10, cup.y - 2, 20, 9}, 3), across(10));
    canvas.fill(ellipse(cup - Vec{0, 2}, 10, 3.6), kBrass.lit(1.15));
    // The dark hole has the candle's radius of 7.5, so a candle ending at the cup covers its full
    // width.
    canvas.fill(ellipse(cup - Vec{0, 2}, 7.5, 2.3), kSoot);
}

void paintCandleBox(Canvas& canvas) {
    constexpr Box kBox{450, 284, 159, 101};
    paintShadow(canvas, rectangle(kBox), 7);
    paintTimber(canvas, kBox, kOak.lit(1.3));
    for (const Candle& candle : kCandles) {
        paintRecess(canvas, boxOf(candle.slot).inset(1), kOak.lit(0.45));
    }
}

Canvas background() {
    Canvas canvas(kRoomViewSize);
    paintBricks(canvas, canvas.box(), {76, 36}, rgb(0x5C5854));
    paintStainedGlass(canvas, {100, 150}, 1);
    paintStainedGlass(canvas, {552, 150}, 2);
    paintAltar(canvas);
    paintTabernacle(canvas);
    for (const Holder& holder : kHolders) paintHolder(canvas, holder);
    paintCandleBox(canvas);
    lightFrom(canvas, {345, 215}, 420);
    // The numbers, the exit sign and the hint follow lightFrom, so its shading leaves them
    // readable.
    for (const Holder& holder : kHolders) {
        paintNumber(canvas, holder.foot() - Vec{0, 1}, holder.number);
    }
    paintExitSign(canvas, boxOf(kExitArea).inset(22));
    paintHint(canvas, "다섯 촛대에 알맞은 초를 꽂는다", {320, 18});
    return canvas;
}

/// Reaches from the top of its picture down to `base`.
IndexedImage candleDownTo(Vec base, Tint wax) {
    constexpr double kRadius = 7.5;
    constexpr double kWick = 9;
    // The stick starts 9 pixels down to leave room for the wick. A base of (22.5, 75) gives a
    // stick from x 15 to 30 and a canvas of 32 by 76. base.x must be at least kRadius, or the left
    // side is cut off.
    const Box stick{base.x - kRadius, kWick, 2 * kRadius, base.y - kWick};
    Canvas canvas({static_cast<int>(stick.right()) + 2, static_cast<int>(base.y) + 1});
    canvas.fill(rounded(stick, 2.5), upright(stick, wax));
    const Tint molten = mix(wax, kWhite, 0.35);
    canvas.line(stick.at(0.2, 0.03), stick.at(0.2, 0.24), molten, 3);
    canvas.line(stick.at(0.62, 0.03), stick.at(0.62, 0.13), molten.lit(0.85), 3);
    canvas.fill(ellipse(stick.at(0.5, 0), kRadius, 2.6), molten);
    canvas.line(stick.at(0.5, 0), {base.x + 1, 2}, kIvory.lit(0.6), 1.6);
    return keyedImage(canvas);
}

}  // namespace

ScenePictures candles() {
    ScenePictures pictures;
    pictures.stills.addImage("Candle(back)", opaqueImage(background()));
    for (const auto& [name, hue, slot] : kCandles) {
        const Tint wax = tintOf(hue);
        // The base is measured from the slot's own corner; 0.96 of a 92 pixel slot is about 88,
        // which leaves the candle standing just above the slot's lower edge.
        pictures.stills.addImage(
            name, candleDownTo(boxOf(slot).at(0.5, 0.96) - vecOf(slot.topLeft()), wax));
        for (const Holder& holder : kHolders) {
            // The holder's number is appended to the candle's name, as in RedCandle1. For holder 1
            // the base is (253.5, 179) - (231, 104) = (22.5, 75), so the picture placed at
            // position ends exactly at the cup.
            pictures.stills.addImage(name + std::to_string(holder.number),
                                     candleDownTo(holder.cup() - vecOf(holder.position), wax));
        }
    }
    return pictures;
}

}  // namespace tolven::scenes
