/*
 * Paints a puzzle in which four bottles go from a shelf into the holes of a sagging rack. The
 * table of places drives both the rack's open holes and the brass rings on those that count; the
 * remaining cells are boarded up, except where the lever sits. For each bottle there is a shelf
 * picture, an animation of it sliding in and a still of it at rest. Both views of a bottle take
 * their colour from its hue.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "paint/motifs.h"
#include "paint/palette.h"
#include "scenes/props.h"
#include "scenes/scene_pictures.h"

namespace tolven::scenes {
namespace {

struct Bottle {
    const char* name;
    Hue hue;
    Bounds shelfSpot;
};

// All spots must be equally large, because kShelfSpotSize is read from the first one and serves
// for every bottle's shelf picture.
constexpr Bottle kBottles[] = {
    {"BLUEWINE", Hue::Blue, {516, 73, 624, 133}},
    {"REDWINE", Hue::Red, {516, 136, 624, 196}},
    {"YELLOWWINE", Hue::Yellow, {516, 200, 624, 260}},
    {"VIOLETWINE", Hue::Violet, {516, 264, 624, 324}},
};

struct RackPlace {
    Vec position;  ///< Where the game puts a bottle's pictures.
    bool counts;
};

// Four places count, as many as there are bottles.
constexpr RackPlace kPlaces[] = {
    {{99, 70}, true},    {{211, 77}, false},  {{268, 79}, true},
    {{211, 144}, true},  {{100, 202}, false}, {{155, 207}, true},
    {{323, 213}, false}, {{155, 269}, false}, {{267, 276}, false},
};

constexpr Bounds kCheckPlace{380, 268, 436, 335};
constexpr Bounds kExitPlace{20, 330, 100, 370};
constexpr Size kPlaceSize{56, 67};
constexpr Size kShelfSpotSize = kBottles[0].shelfSpot.size();
/// The rest of a spot is the board that bears its label.
constexpr int kShelfHollowHeight = 45;

constexpr Size kSlidingSize{108, 84};
/// The middle of a place's hole, within a sliding bottle's picture.
constexpr Vec kHole{85, 23};
constexpr double kHoleRadius = 21;
constexpr int kSlidingFrames = 8;

/// The rack has sagged to the right, as the places have.
Vec cellCentre(int column, int row) {
    // Cell (0, 0) is at (184, 93), which is also the first place, (99, 70), plus kHole. Each
    // column lies 2.8 lower than the one before.
    return {184 + 56.0 * column, 93 + 65.5 * row + 2.8 * column};
}

// The places follow the grid to within a few pixels, hence a tolerance. 20 is less than half of
// the 56 between columns, so a hole cannot match two cells. The lever's centre falls on column 4,
// row 3, which leaves 20 - 9 - 1 = 10 cells to board up.
bool isInUse(Vec cell) {
    const auto near = [&](Vec other) {
        return std::hypot(cell.x - other.x, cell.y - other.y) < 20;
    };
    return near(boxOf(kCheckPlace).centre()) ||
           std::ranges::any_of(kPlaces, [&](auto& place) { return near(place.position + kHole); });
}

// The pale circle peeps out at the lower right as a lit lip. The dark one is moved the other way,
// so the wall of the hole shows on the side that faces the light.
void paintHole(Canvas& canvas, Vec centre) {
    canvas.fill(circle(centre + Vec{1, 1.5}, kHoleRadius + 1), kWhite.faded(0.2));
    canvas.fill(circle(centre, kHoleRadius + 1), kOak.lit(0.4));
    canvas.fill(circle(centre - Vec{1.5, 1.5}, kHoleRadius - 1.5), kSoot.lit(0.6));
}

void paintBoardedHole(Canvas& canvas, Vec centre, double tilt) {
    paintHole(canvas, centre);
    // The boards cover -17 to -1 and 1 to 17 and tilt in opposite directions about the centre of
    // the hole.
    for (const double y : {-17.0, 1.0}) {
        const auto nailed = canvas.scope().move(centre).turn(y < 0 ? tilt : -tilt);
        const Box board{-24, y, 48, 16};
        paintShadow(canvas, rectangle(board), 2);
        paintTimber(canvas, board, kOak.lit(0.78));
        for (const double across : {0.1, 0.9}) paintBall(canvas, board.at(across, 0.5), 1.4, kIron);
    }
}

void paintRack(Canvas& canvas) {
    constexpr Box kRack{140, 44, 312, 310};
    paintShadow(canvas, rectangle(kRack), 14);
    paintTimber(canvas, kRack, kOak.lit(0.55));
    // A fixed seed gives the same rack on each run. Tones and tilts are drawn from one sequence,
    // so opening or closing a cell changes those that come after it.
    Noise noise(3);
    for (int column = 0; column < 5; ++column) {
        paintTimber(canvas, {156 + 56.0 * column, 56, 56, 286},
                    kOak.lit(noise.between(0.95, 1.15)));
        for (int row = 0; row < 4; ++row) {
            const Vec cell = cellCentre(column, row);
            if (!isInUse(cell)) paintBoardedHole(canvas, cell, noise.between(-9, 9));
        }
    }
    paintTimber(canvas, {132, 38, 328, 16}, kOak.lit(0.8));
    paintTimber(canvas, {132, 344, 328, 16}, kOak.lit(0.7));
    for (const auto& [position, counts] : kPlaces) {
        // Centred on the place itself and not on the grid cell, so that the bottle's pictures fit
        // the hole exactly.
        paintHole(canvas, position + kHole);
        if (counts) paintRing(canvas, position + kHole, kHoleRadius + 2, 5, kBrass.lit(1.15));
    }
}

void paintLever(Canvas& canvas) {
    const Box plate = boxOf(kCheckPlace).inset(2);
    paintPlate(canvas, plate, kBrass);
    paintRecess(canvas, {plate.centre().x - 3, plate.y + 14, 6, 26}, kSoot);
    canvas.line(plate.at(0.5, 0.56), plate.at(0.42, 0.24), kIron.lit(1.9), 4);
    paintBall(canvas, plate.at(0.42, 0.22), 8, rgb(0xB02820));
    paintLabel(canvas, "확인", plate.at(0.5, 0.82), 13, kSoot);
}

void paintShelf(Canvas& canvas) {
    constexpr Box kShelf{506, 61, 128, 274};
    paintShadow(canvas, rectangle(kShelf), 10);
    paintTimber(canvas, kShelf, kOak.lit(1.2));
    for (const Bottle& bottle : kBottles) {
        const Box spot = boxOf(bottle.shelfSpot);
        paintRecess(canvas, {spot.x, spot.y, spot.width, kShelfHollowHeight}, kOak.lit(0.5));
    }
}

Canvas background() {
    Canvas canvas(kRoomViewSize);
    paintBricks(canvas, canvas.box(), {58, 27}, rgb(0x6A5A50));
    paintBricks(canvas, {0, 352, 640, 33}, {110, 17}, rgb(0x4C4844));
    paintRack(canvas);
    paintLever(canvas);
    paintShelf(canvas);
    paintCobweb(canvas, {{0, 0}, 130, 0});
    paintCobweb(canvas, {{452, 54}, 46, 0});
    lightFrom(canvas, {340, 180}, 440);
    for (const Bottle& bottle : kBottles) {
        // 0.9 of a spot's 60 pixels is 54, within the strip of board left below the hollow of 45.
        paintLabel(canvas, dyeOf(bottle.hue).name, boxOf(bottle.shelfSpot).at(0.5, 0.9), 12,
                   kIvory);
    }
    paintExitSign(canvas, boxOf(kExitPlace));
    paintHint(canvas, "놋쇠 고리가 달린 칸에 차례로 눕히고 손잡이를 당긴다", {296, 18});
    return canvas;
}

Canvas bottleOnShelf(Tint glass) {
    constexpr Box kBody{40, 16, 64, 28};
    constexpr Box kNeck{6, 25, 22, 10};
    Canvas canvas(kShelfSpotSize);
    // The shoulder overlaps body and neck and joins them. It is shaded by the body's box, so the
    // highlight runs on without a step.
    canvas.fill(blob({{20, 26}, {44, 16}, {60, 30}, {44, 44}, {20, 34}}), lying(kBody, glass));
    canvas.fill(rounded(kBody, 5), lying(kBody, glass));
    canvas.fill(rounded(kNeck, 2), lying(kNeck, kBrass));
    canvas.fill(rectangle({58, kBody.y, 28, kBody.height}), lying(kBody, kIvory));
    canvas.fill(circle({72, 30}, 6), glass.lit(0.8));
    return canvas;
}

/// Seen from the neck. `drawn` is 0 when the bottle is home and 1 when it is clear of its hole.
Canvas bottleInRack(Tint glass, double drawn) {
    constexpr double kRadius = 18;
    Canvas canvas(kSlidingSize);
    {
        const auto towardsViewer = canvas.scope().move(kHole).turn(-30);
        // The shoulder goes from -3 at home to -51 when drawn. The body's width grows by the same
        // amount, so its far end stays at x = 18, inside the hole, and the bottle seems to come
        // out of the rack.
        const double shoulder = -3 - 48 * drawn;
        const Box body{shoulder - kRadius, -kRadius, 2 * kRadius - shoulder, 2 * kRadius};
        const Box neck{shoulder - 24, -6.5, 26, 13};
        const Box foil{neck.x, neck.y, 12, neck.height};
        canvas.fill(rounded(body, kRadius), lying(body, glass.lit(0.85)));
        // Rounds off the near end of the body. The neck is painted over it, as it is closer to the
        // viewer.
        paintBall(canvas, {shoulder, 0}, kRadius, glass);
        canvas.fill(rounded(neck, 6), lying(neck, glass));
        canvas.fill(rounded(foil, 4), lying(foil, kBrass));
        paintBall(canvas, {neck.x + 2, 0}, 6.5, kBrass);
    }
    return canvas;
}

std::vector<IndexedImage> slidingIn(Tint glass) {
    return framesOf(kSlidingFrames, [&](int frame) {
        // Frame 0 gives 1 and frame 7 gives 1 - 7 / 7 = 0, so the last frame is the bottle at
        // home. There must be at least two frames, or the divisor is zero.
        return keyedImage(bottleInRack(glass, 1 - frame / (kSlidingFrames - 1.0)));
    });
}

IndexedImage highlight(Size size) {
    Canvas canvas(size);
    // Inset by half the stroke's width, so the line is not cut off at the picture's edge.
    canvas.stroke(rounded(canvas.box().inset(1), 6), rgb(0xFFE9A0), 2);
    return keyedImage(canvas);
}

}  // namespace

ScenePictures wineRack() {
    ScenePictures pictures;
    pictures.stills.addImage("Cpuzzle", opaqueImage(background()))
        .addImage("OUTLINE1", highlight(kPlaceSize))
        .addImage("OUTLINE2", highlight({kShelfSpotSize.width, kShelfHollowHeight}));
    for (const Bottle& bottle : kBottles) {
        const std::string name = bottle.name;
        const Tint glass = tintOf(bottle.hue);
        const std::vector<IndexedImage> frames = slidingIn(glass);
        pictures.animations.addAnimation(name, frames);
        // The still of the resting bottle is the animation's last frame, so nothing jumps when one
        // takes the place of the other.
        pictures.stills.addImage(name + "END", frames.back())
            .addImage(name + "0", keyedImage(bottleOnShelf(glass)));
    }
    return pictures;
}

}  // namespace tolven::scenes
