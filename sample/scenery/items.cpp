/*
 * Models small objects from the same solids as the furniture, giving many of them brighter,
 * shining materials. Flat artwork such as the envelope, the labels and the facets is first painted
 * on a canvas and then wrapped into a material by paper. Several things are built upright and then
 * tipped or rolled into position, so coordinates after such a step follow the object and not the
 * room.
 */
#include "scenery/items.h"

#include "scenery/furniture.h"
#include "scenery/pictures.h"

namespace tolven::scenery {

namespace {

Canvas envelope() {
    Canvas canvas({120, 80}, rgb(0xF4EAD0));
    canvas.stroke(polyline({{0, 0}, {60, 46}, {120, 0}}), rgb(0x8C7854), 3);
    canvas.fill(circle({60, 46}, 12), rgb(0xC01820));
    return canvas;
}

// Twelve triangles of 20 fill the 240 of the canvas exactly. Every third one is pale, and as
// twelve divides by three the pattern carries on across the seam when wrapped round the ruby.
Canvas facets() {
    constexpr int kFacets = 12;
    constexpr double kWidth = 20;
    Canvas canvas({240, 40}, rgb(0x880818));
    for (int facet = 0; facet < kFacets; ++facet) {
        const double x = facet * kWidth;
        const Shape triangle = polygon({{x, 0}, {x + kWidth, 0}, {x + kWidth / 2, 40}});
        canvas.fill(triangle, rgb(facet % 3 ? 0xD81028 : 0xFF5060));
        canvas.stroke(triangle, rgb(0xFF8890, 0.6));
    }
    return canvas;
}

Material paper(const Canvas& canvas) {
    return painted(canvas).shining(0.15F);
}

}  // namespace

Material vivid(unsigned colour) {
    return glazed(colour).shining(0.22F);
}

void letter(const Place& foot) {
    foot.tipped(25).block({0.32, 0.21, 0.006}, paper(envelope()));
}

void flashlight(const Place& foot) {
    // Modelled standing and then laid on its side. It runs from -0.01 to 0.33 along its own axis,
    // so the shift of -0.17 brings its middle close to the foot.
    const Place lying = foot.at(-0.17, 0.05, 0).rolled(-90);
    lying.lathe({{0.032, 0}, {0.032, 0.23}}, vivid(0xC02820));
    lying.lathe({{0.035, -0.01}, {0.035, 0.02}}, silver());
    lying.lathe({{0.034, 0.22}, {0.058, 0.29}, {0.058, 0.33}}, silver().shining(0.1F));
    lying.egg({0, 0.33, 0}, {0.05, 0.012, 0.05}, luminous(0xFFF0C0, 1.2F));
    // Starts at the axis and reaches 0.044, so 12 mm of the switch stand out of the 0.032 body.
    lying.box({-0.044, 0.13, -0.012}, {0, 0.18, 0.012}, darkness());
}

void gumPacket(const Place& foot) {
    const Place packet = foot.tipped(20);
    packet.block({0.2, 0.1, 0.025}, paper(label("껌", {128, 64}, rgb(0x38B868), kWhite)));
    // Placed in the leaning frame of the packet: it spans 0.075 to 0.145 across, so 4.5 cm stick
    // out past the end at 0.1.
    packet.at(0.11, 0.012, 0).block({0.07, 0.076, 0.012}, silver().shining(0.3F));
}

void diary(const Place& foot) {
    book(foot, {0.2, 0.045, 0.27}, 0xA83028);
    // The label lies 1 mm above the cover, which ends at 0.045, so that the two faces do not
    // coincide.
    foot.at(0, 0.046, 0.03)
        .tipped(90)
        .sheet(0.12, 0.07, paper(label("일기", {110, 64}, rgb(0xE0C888), rgb(0x40200C))));
    foot.at(0.085, 0, -0.05).block({0.045, 0.05, 0.03}, brass());
}

void brassKey(const Place& foot) {
    const Material gold = brass().shining(0.3F);
    const Place flat = foot.at(0, 0.01, 0).tipped(90);
    // The ring's radius of 0.03 round -0.07 brings it to -0.04, just where the shank begins.
    flat.at(-0.07, 0, 0).hoop(0.03, 0.008, gold);
    flat.rod({-0.04, 0, 0}, {0.1, 0, 0}, 0.008, gold);
    for (const double x : {0.055, 0.082}) flat.box({x, -0.04, -0.005}, {x + 0.016, 0, 0.005}, gold);
}

void wineBottle(const Place& foot, unsigned colour) {
    // Later measures are in the bottle's own units: its 0.31 comes out at about 0.45. Label and
    // cap are slightly wider than the glass they surround.
    const Place large = foot.scaled(1.45);
    bottle(large, vivid(colour));
    large.rod({0, 0.05, 0}, {0, 0.115, 0}, 0.043, plain(kIvory).shining(0.15F));
    large.rod({0, 0.275, 0}, {0, 0.315, 0}, 0.017, brass());
}

void keyBlock(const Place& foot, unsigned colour) {
    const Place turned = foot.turned(28);
    turned.block({0.19, 0.19, 0.19}, vivid(colour).rounded(0.025F));
    // The plates go on the front and both sides; 0.095 is half the block's edge and has to change
    // with it.
    for (const double degrees : {0, -90, 90}) {
        turned.turned(degrees)
            .at(0, 0.095, -0.095)
            .rolled(45)
            .box({-0.03, -0.03, -0.008}, {0.03, 0.03, 0}, brass().shining(0.3F));
    }
}

void folder(const Place& foot) {
    const Place leaning = foot.tipped(28);
    leaning.block({0.3, 0.36, 0.025}, plain(0xD8B068).shining(0.12F));
    // The page is thinner than the cover and lies inside it, so it shows only where it is shifted
    // past the edges.
    leaning.at(0.02, 0.03, 0.004)
        .rolled(-4)
        .block({0.27, 0.36, 0.008}, plain(kIvory).shining(0.15F));
    leaning.at(0, 0.24, -0.014)
        .sheet(0.22, 0.11, paper(label("기록", {128, 64}, kWhite, rgb(0x802018))));
}

void memo(const Place& foot) {
    foot.tipped(15).rolled(-5).block({0.17, 0.22, 0.002}, paper(scribbledPage()));
}

void ruby(const Place& centre) {
    Material gem = paper(facets()).shining(0.7F);
    gem.gloss = 0.3F;
    centre.lathe({{0.002, -0.075}, {0.075, 0.012}}, gem);
    // Starts from the same ring as the lower cone ends on, so the two halves meet without a gap.
    centre.lathe({{0.075, 0.012}, {0.045, 0.052}}, gem.shaded(1.6F));
}

void prayerRoll(const Place& foot) {
    foot.at(0, 0.004, 0).tipped(90).sheet(0.36, 0.28, paper(scribbledPage()));
    for (const double x : {-0.19, 0.19}) {
        foot.rod({x, 0.03, -0.145}, {x, 0.03, 0.145}, 0.032, plain(kIvory).shining(0.1F));
        foot.pipe({{x, 0.03, -0.18}, {x, 0.03, 0.18}}, 0.015, vivid(kCrimson));
    }
}

void candleBundle(const Place& foot) {
    // The fan opens in steps of 13 degrees about a point 0.26 in front of the foot. Starting at
    // -26 centres it for five candles: -26, -13, 0, 13, 26. Another number of hues needs another
    // start.
    double degrees = -26;
    for (const Hue hue : kBundledCandles) {
        const Material wax = vivid(dyeOf(hue).colour);
        const Place spoke = foot.at(0, 0.02, -0.26).turned(degrees);
        spoke.rod({0, 0, 0.16}, {0, 0, 0.36}, 0.016, wax);
        spoke.spike({0, 0, 0.36}, {0, 0, 0.378}, 0.016, 0.004, wax);
        spoke.rod({0, 0, 0.36}, {0, 0, 0.4}, 0.003, plain(kIvory).shining(0.3F));
        degrees += 13;
    }
    foot.at(0, 0, -0.04).block({0.24, 0.04, 0.018}, cloth(kPine).rounded(0.01F));
}

void crossShape(const Place& foot, double breadth, const Material& material) {
    foot.block({breadth, 0.4, 0.02}, material);
    // A block grows upwards from its place, so half the breadth is taken off to centre the bar on
    // kCrossing. It is 1 mm thinner than the upright to keep the front faces from coinciding.
    foot.at(0, kCrossing - breadth / 2, 0).block({0.26, breadth, 0.019}, material);
}

void silverCross(const Place& foot) {
    const Material bright = silver().shaded(0.6F).shining(0.2F).rounded(0.02F);
    crossShape(foot, 0.045, bright);
    // The side and top knobs repeat the ends of crossShape, half of 0.26 and the height of 0.4,
    // and must change with them.
    for (const Vec3 tip : {Vec3(-0.13, kCrossing, 0), Vec3(0.13, kCrossing, 0), Vec3(0, 0.4, 0),
                           Vec3(0, 0.015, 0)}) {
        foot.egg(tip, {0.032, 0.032, 0.016}, bright);
    }
    foot.at(0, kCrossing, -0.012).hoop(0.036, 0.008, bright);
    foot.egg({0, kCrossing, -0.01}, {0.032, 0.032, 0.004}, darkness());
}

}  // namespace tolven::scenery
