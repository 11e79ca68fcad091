/*
 * Paints the flat pictures in code, layer over layer, so the order of the calls decides what hides
 * what. Positions are in pixels from the top left with y growing downwards. The helpers add one
 * motif to a canvas they are given; the public functions choose the canvas, stack the motifs and
 * often finish with mottling or a vignette. Random detail comes from a Noise with a fixed seed, or
 * the caller's for landscape, so a picture can be repeated; adding or moving a draw changes those
 * that follow it.
 */
#include "scenery/pictures.h"

#include "paint/dyes.h"
#include "paint/motifs.h"
#include "scenery/materials.h"

namespace tolven::scenery {

namespace {

constexpr Size kPane{128, 224};
constexpr Tint kBark = rgb(0x0C1220);
constexpr Tint kInk = rgb(0x1C1814);

Canvas skyWithTree(Tint top, Tint bottom) {
    Canvas canvas(kPane);
    canvas.paint(topToBottom(canvas.box(), top, bottom));
    canvas.mottle(0.3, {70, 26});
    // The fixed seed gives both skies the same tree, so that one can replace the other in a
    // window. The tree's foot is at 230, just below the 224 high pane, and stays out of view.
    Noise noise(4);
    paintTree(canvas, noise, {{14, 230}, -78, 58, 5}, kBark);
    return canvas;
}

// Six points across the box form the ridge, each up to 0.09 of the box's height off the given
// level: 0.52 of 120 gives 62.4, plus or minus 10.8. The shape is then closed along the bottom.
// The noise is the caller's, so successive ridges differ.
Shape hills(Noise& noise, Box box, double height) {
    std::vector<Vec> ridge;
    for (int step = 0; step <= 5; ++step) {
        // Dividing by 5.0 matters: whole-number division would put the first five points at the
        // left edge.
        ridge.push_back(box.at(step / 5.0, height + noise.between(-0.09, 0.09)));
    }
    Shape land = curve(ridge);
    return land.lineTo(box.at(1, 1)).lineTo(box.at(0, 1)).close();
}

// Points are fractions of the height, measured up from the feet, hence the minus sign. The outline
// stops at the shoulders, 0.84 up, and callers add the head.
Shape figure(Vec feet, double height) {
    const auto at = [&](double across, double up) { return feet + Vec{across, -up} * height; };
    return polygon({at(-0.1, 0), at(-0.11, 0.4), at(-0.16, 0.42), at(-0.14, 0.78), at(-0.04, 0.84),
                    at(0.04, 0.84), at(0.14, 0.78), at(0.16, 0.42), at(0.11, 0.4), at(0.1, 0),
                    at(0.02, 0), at(0, 0.36), at(-0.02, 0)});
}

void paintChalkBottle(Canvas& canvas, Vec foot, Tint chalk) {
    const auto placed = canvas.scope().move(foot);
    const Shape bottle = polygon(
        {{-22, 0}, {-23, -76}, {-8, -98}, {-8, -136}, {8, -137}, {8, -98}, {22, -78}, {23, 1}});
    canvas.fill(bottle, chalk);
    canvas.stroke(bottle, kWhite, 5);
}

// Built from the back forwards, with the outline last to cover the edges. The highlight sits up
// and to the left whatever the eye's side, as if one lamp lit both, which mirroring the eye would
// spoil.
void paintDollEye(Canvas& canvas, Vec centre, Tint iris) {
    canvas.fillSoft(ellipse(centre, 22, 25), rgb(0x9A7470, 0.5), 6);
    canvas.fill(ellipse(centre, 15, 17), kWhite);
    canvas.fill(ellipse(centre, 12, 16), iris);
    canvas.fill(ellipse(centre, 7, 10), kBlack);
    canvas.fill(circle(centre + Vec{-3, -6}, 2.6), kWhite);
    canvas.stroke(ellipse(centre, 15, 17), kInk, 3.5);
}

void paintRunes(Canvas& canvas, Vec centre) {
    const Tint bright = rgb(0xE8C8FF);
    canvas.stroke(circle(centre, 176), bright.faded(0.7), 1.5);
    Noise noise(2);
    for (int rune = 0; rune < 40; ++rune) {
        // Forty steps of 9 degrees make the full ring. The cell lies 179 to 194 from the centre,
        // just outside the circle of 176, and four random points in it make a rune.
        const auto onRim = canvas.scope().move(centre).turn(9 * rune);
        const Box cell{-7, 179, 14, 15};
        canvas.stroke(polyline({noise.within(cell), noise.within(cell), noise.within(cell),
                                noise.within(cell)}),
                      bright, 2.4);
    }
}

// Paints the right half around the origin, for use under onBothSides. The body reaches 30 past the
// middle line so that the halves overlap, and runs down to 210, beyond the caller's clip at 175,
// which hides its lower edge.
void paintHalfShadow(Canvas& canvas) {
    const Tint shadow = rgb(0x08040E);
    canvas.fillSoft(blob({{-12, -116},
                          {26, -110},
                          {36, -70},
                          {30, -44},
                          {86, -26},
                          {84, 50},
                          {62, 120},
                          {96, 210},
                          {-30, 210},
                          {-30, 0}}),
                    shadow, 7);
    canvas.fillSoft(polygon({{14, -110}, {52, -132}, {58, -166}, {66, -124}, {34, -84}}), shadow,
                    3);
    canvas.fillSoft(blob({{66, -28}, {116, 14}, {124, -44}, {144, -44}, {134, 52}, {70, 34}}),
                    shadow, 5);
    // Five claws fan out from the hand at (134, -40). Their middle points span -160 to -40 degrees
    // but their tips just -150 to -46, so the outer ones curl inwards.
    for (int claw = 0; claw < 5; ++claw) {
        canvas.stroke(curve({{134, -40},
                             Vec{134, -40} + polar(26, -160 + 30 * claw),
                             Vec{134, -40} + polar(46, -150 + 26 * claw)}),
                      shadow.faded(0.9), 5);
    }
}

// The outline is centred on the edge, so half of it falls on panes painted earlier and reads as
// the lead between them.
void paintLeaded(Canvas& canvas, const Shape& pane, Tint tint) {
    canvas.fill(pane, tint);
    canvas.stroke(pane, kInk, 3);
}

void paintQuarries(Canvas& canvas) {
    constexpr Tint kPanes[] = {rgb(0x2848C0), rgb(0x3868D8), rgb(0x5838A8),
                               rgb(0x2858B0), rgb(0x2C90A0), rgb(0xB82838)};
    Noise noise(6);
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Odd rows move by half a diamond's width and rows are half a height apart, so the
            // diamonds interlock without gaps. Starting at -5 makes them run past both sides of
            // the 200 wide window.
            const Vec centre{column * 30.0 + row % 2 * 15 - 5, row * 21.0};
            paintLeaded(canvas, diamond(centre, 15, 21), noise.among(kPanes));
        }
    }
}

void paintCrossInRose(Canvas& canvas) {
    const Vec rose{100, 128};
    // Petals stand 30 degrees apart and alternate in colour; twelve is even, so the alternation
    // closes. The disc painted next covers their inner ends, as its 48 reaches past 58 - 17 = 41.
    for (int petal = 0; petal < 12; ++petal) {
        paintLeaded(canvas, circle(rose + polar(58, 30 * petal), 17),
                    rgb(petal % 2 ? 0xD83838 : 0x48A858));
    }
    paintLeaded(canvas, circle(rose, 48), rgb(0xE8A838));
    paintLeaded(canvas,
                polygon({{89, 70},
                         {111, 70},
                         {111, 117},
                         {152, 117},
                         {152, 139},
                         {111, 139},
                         {111, 262},
                         {89, 262},
                         {89, 139},
                         {48, 139},
                         {48, 117},
                         {89, 117}}),
                rgb(0xFFF4D0));
    paintLeaded(canvas, circle(rose, 10), rgb(0xE01830));
}

// Coordinates are fixed to suit the photograph's canvas, 150 wide.
void paintFadedHouse(Canvas& canvas) {
    canvas.fill(polygon({{14, 128},
                         {14, 62},
                         {6, 62},
                         {40, 30},
                         {104, 30},
                         {104, 16},
                         {114, 16},
                         {114, 34},
                         {144, 62},
                         {136, 62},
                         {136, 128}}),
                rgb(0x947850));
    for (const double y : {68, 98}) {
        for (const double x : {24, 53, 82, 111}) {
            canvas.fill(rectangle({x, y, 14, 19}), rgb(0x64492C));
        }
    }
}

}  // namespace

Canvas nightSky() {
    Canvas canvas = skyWithTree(rgb(0x3C5A9A), rgb(0x7C9CCC));
    canvas.glow({88, 50}, 70, rgb(0x90A8D0, 0.7));
    canvas.fill(circle({88, 50}, 13), rgb(0xF8FAFF));
    return canvas;
}

Canvas lightningSky() {
    const Tint black = rgb(0x06060A);
    Canvas canvas = skyWithTree(kWhite, rgb(0xC8D4FF));
    // The feet are far below the pane, so the figure is seen from about the waist up. Its
    // shoulders come to 330 - 0.84 * 270 = 103, and the head below reaches down to 109 to overlap
    // them.
    canvas.fill(figure({70, 330}, 270), black);
    canvas.fill(ellipse({70, 86}, 18, 23), black);
    canvas.stroke(polyline({{98, 128}, {116, 112}, {112, 72}}), black, 11);
    for (const double x : {63, 77}) canvas.fill(ellipse({x, 84}, 3.5, 2), rgb(0xFF3020));
    return canvas;
}

Canvas stainedGlass() {
    Shape lancet;
    lancet.moveTo({2, 300})
        .lineTo({2, 130})
        .curveTo({4, 40}, {100, 2})
        .curveTo({196, 40}, {198, 130})
        .lineTo({198, 300})
        .close();
    Canvas canvas({200, 300});

    // Set before any painting, so that the ground outside the arch stays clear. It also cuts the
    // frame's stroke of 14 to the 7 that lie inside.
    const auto inside = canvas.scope().clip(lancet);
    paintQuarries(canvas);
    paintCrossInRose(canvas);
    canvas.stroke(lancet, rgb(0x3A342C), 14);
    canvas.mottle(0.25, {16, 16});
    return canvas;
}

Canvas landscape(std::uint32_t seed) {
    Canvas canvas({160, 120});
    Noise noise(seed);
    canvas.paint(linear({0, 0}, {0, 70}, rgb(0x4C6470), rgb(0xE0B878)));
    canvas.glow(noise.within({30, 36, 100, 14}), 40, rgb(0xFFE0A0));
    // Hills go from far to near, lower and darker each time. The first entry names the pair type
    // that the bare braces take.
    for (const auto& [height, tint] :
         {std::pair{0.52, 0x74786CU}, {0.66, 0x4C5838U}, {0.82, 0x2C3420U}}) {
        canvas.fill(hills(noise, canvas.box(), height), rgb(tint));
    }
    paintTree(canvas, noise, {noise.within({24, 104, 110, 8}), -90, 22, 4}, kBark);
    canvas.mottle(0.16, {14, 6});
    canvas.vignette(0.5);
    return canvas;
}

Canvas photograph() {
    const Tint sepia = rgb(0x3C2A1A);
    Canvas canvas({150, 190});
    canvas.paint(topToBottom(canvas.box(), rgb(0xE4D0A4), rgb(0xA88C60)));
    paintFadedHouse(canvas);
    for (const auto& [feet, height] : {std::pair{Vec{56, 178}, 118}, {Vec{96, 178}, 70}}) {
        canvas.fill(figure(feet, height), sepia);
        // For the figure 118 tall the head is 97.9 + 9 above the feet, resting on the shoulders at
        // 99.1. Heads have one size, so the shorter figure's looks large, like a child's.
        const Vec head = feet - Vec{0, height * 0.83 + 9};
        canvas.fill(circle(head - Vec{0, 2}, 10), sepia);
        canvas.fill(ellipse(head + Vec{0, 1}, 8, 9), rgb(0xF4E4C0));
        for (const double side : {-3, 3}) canvas.fill(circle(head + Vec{side, 0}, 1.1), sepia);
    }
    canvas.line({72, 124}, {87, 140}, sepia, 5);
    canvas.vignette(0.5);
    // Comes after the vignette so that the border stays bright; half of its 12 falls outside the
    // canvas.
    canvas.stroke(rectangle(canvas.box()), rgb(0xF0E6CC), 12);
    return canvas;
}

// Marks get thinner as they grow in number: 12 are 4 wide and 30 degrees apart. With none the loop
// is skipped, and with it the division by marks.
Canvas dialFace(int marks, double degrees) {
    const Vec centre{64, 64};
    Canvas canvas({128, 128});
    canvas.fill(circle(centre, 64), radial(centre, 64, rgb(0xF4ECD4), rgb(0xC8B890)));
    for (int mark = 0; mark < marks; ++mark) {
        canvas.line(centre + polar(46, 360.0 * mark / marks),
                    centre + polar(57, 360.0 * mark / marks), kInk, 48.0 / marks);
    }
    // Angles run clockwise from the right, so 90 is taken off to make 0 point straight up.
    canvas.line(centre, centre + polar(50, degrees - 90), rgb(0x8C1410), 5);
    canvas.fill(circle(centre, 7), kInk);
    return canvas;
}

Canvas clockFace() {
    // The long hand at -40 degrees stands near 53 minutes and the short one just before the top,
    // so the clock reads about seven minutes to twelve. Move both together to keep a time that a
    // clock can show.
    Canvas canvas = dialFace(12, -40);
    canvas.line({64, 64}, {62, 30}, kInk, 7);
    return canvas;
}

// Border and lettering scale with the height alone: at 100 the letters are 68 and the border 4
// thick. The text is not fitted to the width, so the caller must choose one that holds it.
Canvas label(std::string_view text, Size size, Tint ground, Tint ink) {
    Canvas canvas(size, ground);
    canvas.stroke(rounded(canvas.box().inset(size.height * 0.07), size.height * 0.1), ink,
                  size.height * 0.04);
    canvas.text(text, canvas.box().at(0.5, 0.75),
                {size.height * 0.68, Typeface::SansBold, Align::Centre}, ink);
    canvas.mottle(0.1, {14, 14});
    return canvas;
}

Canvas scribbledPage() {
    Canvas canvas({96, 128}, rgb(0xEADFC2));
    Noise noise(8);
    for (int line = 0; line < 8; ++line) {
        std::vector<Vec> writing;
        const int strokes = noise.between(16, 26);
        writing.reserve(strokes);
        for (int stroke = 0; stroke < strokes; ++stroke) {
            // Each point falls in a cell 3 further right than the last, so the line never turns
            // back. At most 26 cells end at 88, inside the 96 wide page.
            writing.push_back(noise.within({10.0 + 3 * stroke, 14.0 + 13 * line, 3, 5}));
        }
        canvas.stroke(polyline(writing), rgb(0x4A3C34), 1.3);
    }
    canvas.vignette(0.25);
    return canvas;
}

Canvas chalkDrawing() {
    Canvas canvas({440, 170});
    Vec foot{40, 156};
    for (const Hue hue : kWineOrder) {
        paintChalkBottle(canvas, foot, rgb(dyeOf(hue).deepColour));
        // An arrow leads to the next bottle, so the last has none. The test compares hues, which
        // therefore must not repeat the last one earlier in the order.
        if (hue != kWineOrder.back()) {
            const Vec tip = foot + Vec{80, -52};
            canvas.line(tip - Vec{40, -2}, tip, kWhite, 6);
            canvas.stroke(polyline({tip + Vec{-14, -13}, tip, tip + Vec{-14, 14}}), kWhite, 6);
        }
        // Steps of 120 from 40 give the 440 wide canvas room for four bottles, the fourth standing
        // at 400.
        foot.x += 120;
    }
    canvas.mottle(0.3, {9, 3});
    return canvas;
}

Canvas cobweb() {
    Canvas canvas({200, 200});
    paintCobweb(canvas, {.corner = {}, .reach = 200, .silk = rgb(0xC8C8C0), .thread = 2});
    return canvas;
}

Canvas dollFace(bool thirdEye) {
    Canvas canvas({512, 256}, rgb(kPorcelain));
    // Everything in the loop is placed by its distance from x = 256, the middle of the face; the
    // eyes come to 224 and 288.
    for (const double side : {-1, 1}) {
        canvas.fillSoft(ellipse({256 + 50 * side, 176}, 18, 18), rgb(0xE08080, 0.6), 12);
        paintDollEye(canvas, {256 + 32 * side, 134}, rgb(0x28507C));
        canvas.stroke(
            curve({{256 + 20 * side, 106}, {256 + 35 * side, 100}, {256 + 50 * side, 108}}),
            rgb(0x5A3C28), 2.5);
        canvas.fill(circle({256 + 4 * side, 172}, 1.8), rgb(0xA07868));
    }
    if (thirdEye) paintDollEye(canvas, {256, 80}, rgb(0xC02020));
    canvas.fill(blob({{240, 200}, {250, 192}, {256, 195}, {262, 192}, {272, 200}, {256, 210}}),
                rgb(0xB02030));
    canvas.stroke(polyline({{306, 60}, {298, 96}, {310, 118}, {304, 150}, {314, 170}}),
                  rgb(0x6A5448), 1.2);
    return canvas;
}

Canvas shadowInBarrier() {
    const Vec centre{200, 200};
    Canvas canvas({400, 400});
    // The quick change between 0.87 and 0.89 falls at 173 to 177 from the centre and draws the
    // inner edge of the rim, where the runes' circle and the clip also lie.
    canvas.fill(circle(centre, 199), Brush::radial(centre, 199,
                                                   {{0, rgb(0xB880F0)},
                                                    {0.7, rgb(0x6430B0)},
                                                    {0.87, rgb(0xA868F0)},
                                                    {0.89, rgb(0x502898)},
                                                    {1, rgb(0x8848D8)}}));
    canvas.mottle(0.4, {60, 34});
    // Runes lie outside the clip that follows, so they have to be painted before it.
    paintRunes(canvas, centre);

    const auto inside = canvas.scope().clip(circle(centre, 175));
    onBothSides(canvas, centre, [&] { paintHalfShadow(canvas); });
    // A second pass, because the halves of the shadow overlap in the middle: painted together with
    // them, the first eye would be partly covered by the second half.
    onBothSides(canvas, centre, [&] {
        canvas.glow({16, -78}, 20, rgb(0xFF2810));
        canvas.fill(polygon({{6, -74}, {27, -86}, {21, -73}}), rgb(0xFFD080));
    });
    return canvas;
}

}  // namespace tolven::scenery
