/*
 * Paints surface patterns on canvases and wraps them, with a colour and a set of shading values,
 * as materials. Most patterns are close to grey and the colour travels in its own field, so one
 * texture serves whatever colour the caller asks for. Such textures are function-local statics:
 * the first call paints them and later calls share them through a const pointer. Carpets and
 * painted pictures hold their own colours and get a new texture on each call.
 */
#include "scenery/materials.h"

namespace tolven::scenery {

namespace {

constexpr int kSide = 512;
constexpr Size kSquare{kSide, kSide};

std::shared_ptr<const Texture> textureOf(const Canvas& canvas) {
    return std::make_shared<const Texture>(canvas);
}

Tint grey(double light) {
    return kWhite.lit(light);
}

/// Mirrors a quarter into a whole that repeats without a seam.
Canvas mirrored(const Canvas& quarter) {
    const Box box = quarter.box();
    Canvas whole({2 * quarter.size().width, 2 * quarter.size().height});
    // The origin moves to the middle of the whole, and the quarter is drawn outwards from there
    // four times, flipped each way. Its top left corner thus lands in the middle, and opposite
    // outer edges are mirror images that match when tiled. The scope is held in a variable so that
    // it lasts for the draw and ends before the next flip.
    for (const Vec flip : {Vec{1, 1}, Vec{-1, 1}, Vec{1, -1}, Vec{-1, -1}}) {
        const auto flipped = whole.scope().move(box.at(1, 1)).scale(flip.x, flip.y);
        whole.draw(quarter);
    }
    return whole;
}

Canvas mottled(double strength, Vec patch, double grain) {
    Canvas quarter({kSide / 2, kSide / 2}, grey(0.84));
    quarter.mottle(strength, patch);
    // A second, finer layer at half strength: for stains() that is 0.12 on patches of 9.2 after
    // 0.24 on 46.
    quarter.mottle(strength / 2, patch * 0.2, 2);
    Canvas whole = mirrored(quarter);
    // Grain goes on after the mirroring, so that the speckle does not show the fourfold symmetry.
    whole.grain(grain);
    return whole;
}

/// Rows of bricks, stones or boards, each row shifted against the last.
struct Courses {
    int rows;
    int perRow;
    // Inset of a block on each side, in pixels, so the gap between neighbours is twice this: 2
    // leaves 4.
    double joint;
    double roundness;
    // Largest random shift of a row, as a fraction of a block's width.
    double unevenness;
};

Canvas laid(const Courses& courses) {
    Canvas canvas(kSquare, grey(0.36));
    // The row count is the seed, so a given layout comes out the same each time.
    Noise noise(courses.rows);
    const double width = 1.0 * kSide / courses.perRow;
    const double height = 1.0 * kSide / courses.rows;
    for (int row = 0; row < courses.rows; ++row) {
        // Odd rows move by half a block, plus the random part. Bricks are 512 / 6 = 85.3 wide, so
        // an odd row moves by 42.7 and up to 8.5 more.
        const double shift = width * (row % 2 * 0.5 + noise.between(0, courses.unevenness));
        for (int column = 0; column < courses.perRow; ++column) {
            // Chosen before the wrap loop, so that both copies of a block have the same tint.
            // Green and blue are at most equal to red, which keeps the greys neutral or warm.
            const double light = noise.between(0.66, 0.94);
            const Tint tint{light, light * noise.between(0.95, 1), light * noise.between(0.9, 1)};
            // Drawn twice, so that what leaves on the right comes in on the left.
            for (const double wrap : {0, -kSide}) {
                const Box block{column * width + shift + wrap, row * height, width, height};
                canvas.fill(rounded(block.inset(courses.joint), courses.roundness), tint);
            }
        }
    }
    return canvas;
}

Canvas weathered(Canvas canvas) {
    // The blur comes first: it softens the block edges and leaves the speckle added after it
    // sharp.
    canvas.blur(2);
    canvas.mottle(0.26, {36, 28});
    canvas.mottle(0.14, {7, 7}, 2);
    canvas.grain(0.05);
    return canvas;
}

Canvas boards() {
    Canvas canvas =
        laid({.rows = 14, .perRow = 1, .joint = 1.1, .roundness = 1, .unevenness = 0.5});
    // Patches 110 wide and 4 high make streaks that run along the boards.
    canvas.mottle(0.28, {110, 4});
    return canvas;
}

// Paints one half, which onBothSides repeats mirrored about the centre. Some points lie slightly
// past the middle line, so that the halves overlap there. The outer curve runs 128 up and down,
// half the height of the damask canvas, and so meets its neighbours.
void paintDamaskFlower(Canvas& canvas, Vec centre) {
    const Tint thread = grey(0.98);
    onBothSides(canvas, centre, [&] {
        canvas.fill(blob({{0, -62}, {13, -30}, {0, 4}, {-4, -30}}), thread);
        canvas.fill(blob({{5, 6}, {22, -26}, {42, -30}, {36, -10}, {22, -4}}), thread);
        canvas.fill(blob({{6, 16}, {30, 6}, {46, 20}, {30, 20}, {18, 30}}), thread);
        canvas.fill(blob({{0, 24}, {12, 42}, {0, 66}, {-2, 42}}), thread);
        canvas.stroke(curve({{0, -128}, {18, -84}, {64, 0}, {18, 84}, {0, 128}}), grey(0.9), 3);
    });
}

Canvas damask() {
    Canvas canvas({256, 256}, grey(0.74));
    // The corner flowers show a quarter each, and these join into a whole one when the canvas is
    // tiled.
    for (const Vec centre : {Vec{128, 128}, Vec{0, 0}, Vec{256, 0}, Vec{0, 256}, Vec{256, 256}}) {
        paintDamaskFlower(canvas, centre);
    }
    canvas.grain(0.05);
    return canvas;
}

Canvas chequers() {
    Canvas canvas(kSquare, rgb(0x2A2622));
    constexpr double kTile = kSide / 4.0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            canvas.fill(rectangle(Box{column * kTile, row * kTile, kTile, kTile}.inset(1)),
                        rgb((row + column) % 2 ? 0xB4AC9C : 0x4A4846));
        }
    }
    canvas.mottle(0.22, {44, 18});
    return canvas;
}

Canvas carpetPattern(Tint field) {
    const Tint gold = rgb(0xB8955A);
    const Tint navy = rgb(0x27304C);
    // The quarter's origin becomes the middle of the carpet, so shapes near 0 form the centre and
    // those near 128 the border. Diamonds centred on 0 are cut in half here and completed by the
    // mirroring.
    Canvas quarter({128, 128}, navy);
    quarter.fill(rectangle({0, 0, 98, 98}), gold);
    quarter.fill(rectangle({0, 0, 95, 95}), field);
    // Starts at -9 so that its left and top sides fall off the canvas; what remains is a line at
    // 122.
    quarter.stroke(rectangle({-9, -9, 131, 131}), gold, 2);
    for (int step = 0; step <= 110; step += 22) {
        quarter.fill(diamond({1.0 * step, 110}, 8, 8), gold.lit(0.8));
        quarter.fill(diamond({110, 1.0 * step}, 8, 8), gold.lit(0.8));
        for (int row = 0; row < 95 && step < 95; row += 22) {
            quarter.fill(diamond({1.0 * step, 1.0 * row}, 4, 4), gold.faded(0.5));
        }
    }
    // From largest to smallest, since each covers the middle of the one before.
    for (const auto& [reach, tint] :
         {std::pair{62, gold}, {57, navy}, {36, gold}, {31, field}, {12, gold}}) {
        quarter.fill(diamond({}, reach, reach), tint);
    }
    quarter.grain(0.14);
    return mirrored(quarter);
}

Material metal(unsigned colour) {
    return {.colour = spectrum(colour), .matt = 0.35F, .gloss = 5, .mirror = 0.6F, .metal = true};
}

// Shared by several materials, which differ in how they tile and shade it; a change to the pattern
// shows in them all.
const std::shared_ptr<const Texture>& stains() {
    static const auto texture = textureOf(mottled(0.24, {46, 46}, 0.05));
    return texture;
}

}  // namespace

Material plain(unsigned colour) {
    return {.colour = spectrum(colour)};
}

Material glazed(unsigned colour) {
    return {.colour = spectrum(colour), .gloss = 0.6F};
}

Material luminous(unsigned colour, float strength) {
    return {.colour = spectrum(colour), .glow = strength};
}

// Nothing is cached here, so keep the result when one picture is used often.
Material painted(const Canvas& canvas) {
    return {.texture = textureOf(canvas), .bevel = 0.002F};
}

Material darkness() {
    return plain(0x0C0C12);
}

Material brass() {
    return metal(0xD0A450);
}

Material silver() {
    return metal(0xD4D8E0);
}

Material copper() {
    return {.colour = spectrum(0xC07C52),
            .texture = stains(),
            .tile = 0.9F,
            .matt = 0.5F,
            .gloss = 4,
            .metal = true};
}

Material iron(unsigned colour) {
    return {.colour = spectrum(colour),
            .texture = stains(),
            .tile = 1.3F,
            .relief = 0.4F,
            .matt = 0.75F,
            .gloss = 2.5F,
            .metal = true};
}

Material lookingGlass() {
    return {.colour = spectrum(0x9CC0E8),
            .texture = stains(),
            .matt = 0.08F,
            .mirror = 2.4F,
            .shine = 0.015F,
            .metal = true};
}

Material wood(unsigned colour) {
    // Patches 7 wide and 130 high give an upright grain.
    static const auto texture = textureOf(mottled(0.28, {7, 130}, 0.03));
    return {.colour = spectrum(colour),
            .texture = texture,
            .tile = 1.1F,
            .gloss = 0.16F,
            .bevel = 0.012F};
}

Material floorboards(unsigned colour) {
    static const auto texture = textureOf(boards());
    return {.colour = spectrum(colour),
            .texture = texture,
            .tile = 2.2F,
            .gloss = 0.15F,
            .mirror = 0.05F};
}

Material cloth(unsigned colour) {
    return {.colour = spectrum(colour), .texture = stains(), .tile = 0.7F, .bevel = 0.06F};
}

Material carpet(unsigned colour) {
    // The colour is painted into the pattern as its field, so one cached texture could not serve
    // two carpets.
    return painted(carpetPattern(rgb(colour)));
}

Material wallpaper(unsigned colour) {
    static const auto texture = textureOf(damask());
    return {.colour = spectrum(colour), .texture = texture, .tile = 0.62F};
}

Material plaster(unsigned colour) {
    return {.colour = spectrum(colour), .texture = stains(), .tile = 3.5F, .relief = 0.3F};
}

Material chequeredMarble() {
    static const auto texture = textureOf(chequers());
    return {.texture = texture, .tile = 2.3F, .gloss = 0.2F, .mirror = 0.1F};
}

Material brick(unsigned colour) {
    static const auto texture = textureOf(
        weathered(laid({.rows = 18, .perRow = 6, .joint = 2, .roundness = 3, .unevenness = 0.1})));
    return {.colour = spectrum(colour), .texture = texture, .tile = 1.7F, .relief = 1.3F};
}

Material masonry(unsigned colour) {
    static const auto texture = textureOf(weathered(
        laid({.rows = 8, .perRow = 4, .joint = 2.4, .roundness = 11, .unevenness = 0.3})));
    return {.colour = spectrum(colour), .texture = texture, .tile = 2.3F, .relief = 1.8F};
}

Material flagstones(unsigned colour) {
    static const auto texture = textureOf(
        weathered(laid({.rows = 5, .perRow = 4, .joint = 2.2, .roundness = 9, .unevenness = 0.3})));
    return {.colour = spectrum(colour),
            .texture = texture,
            .tile = 2.8F,
            .relief = 1.2F,
            .gloss = 0.12F};
}

Material stone(unsigned colour) {
    return {.colour = spectrum(colour),
            .texture = stains(),
            .tile = 1.4F,
            .relief = 1.2F,
            .bevel = 0.025F};
}

Material rock(unsigned colour) {
    static const auto texture = textureOf(mottled(0.5, {50, 26}, 0.06));
    return {.colour = spectrum(colour),
            .texture = texture,
            .tile = 3.2F,
            .relief = 2.6F,
            .gloss = 0.06F,
            .bevel = 0.12F};
}

}  // namespace tolven::scenery
