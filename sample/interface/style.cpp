/*
 * Supplies the sprites' making and the common look of the interface. A painter works in screen
 * coordinates on a small layer, which then becomes a picture by itself, blended with the screen
 * but masked, or blended and opaque. The other functions build materials and ornaments by laying
 * paint from back to front, so the order of their calls decides what is seen. Larger pieces such
 * as the labelled plate are put together from the smaller ones.
 */
#include "interface/style.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "paint/palette.h"

namespace tolven::interface {
namespace {

// Shifts the origin so that the place's top left corner falls on the layer's (0, 0). With a place
// at (100, 50), paint meant for (110, 60) lands on (10, 10). The shift must last until the painter
// returns.
Canvas layerAt(Bounds place, const Painter& paint) {
    Canvas layer(place.size());
    {
        const auto onScreen = layer.scope().move(boxOf(place).at(0, 0) * -1);
        paint(layer);
    }
    return layer;
}

// Walks round the box in 96 points, 24 a side, each pushed up to 0.9 in both directions. A side
// leaves its far corner to the next one, so no corner is given twice.
Shape wornEdge(Box box, std::uint32_t seed) {
    constexpr int kNicksPerSide = 24;
    const auto corners = box.corners();
    Noise noise(seed);
    Shape edge;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < kNicksPerSide; ++i) {
            edge.lineTo(mix(corners[side], corners[(side + 1) % 4], 1.0 * i / kNicksPerSide) +
                        noise.within({-0.9, -0.9, 1.8, 1.8}));
        }
    }
    return edge.close();
}

}  // namespace

IndexedImage cutOut(Bounds place, const Painter& paint) {
    return keyedImage(layerAt(place, paint));
}

IndexedImage overlay(const Canvas& screen, Bounds place, const Painter& paint) {
    const Canvas layer = layerAt(place, paint);
    Canvas together = screen.part(place.topLeft(), place.size());
    together.draw(layer);
    // Soft edges keep their blend with the screen, while pixels the painter left at 0 go back to
    // 0, or the sprite would carry a rectangle of background. Both canvases have the size of the
    // place, so their pixels pair up.
    std::ranges::transform(together.pixels(), layer.pixels(), together.pixels().begin(),
                           [](std::uint32_t both, std::uint32_t own) { return own ? both : 0; });
    return keyedImage(together);
}

IndexedImage patch(const Canvas& screen, Bounds place, const Painter& paint) {
    Canvas together = screen.part(place.topLeft(), place.size());
    // Without a mask, unpainted pixels keep the screen's own colours and the whole rectangle stays
    // opaque.
    together.draw(layerAt(place, paint));
    return opaqueImage(together);
}

// The highlight sits at 0.22 of the way and the darkest tone at 0.85; the slight rise after it
// looks like light thrown back on the far edge.
Brush metal(Vec from, Vec to, Tint tint) {
    return Brush::linear(from, to,
                         {{0, tint.lit(0.8)},
                          {0.22, mix(tint, kIvory, 0.6)},
                          {0.5, tint},
                          {0.85, tint.lit(0.5)},
                          {1, tint.lit(0.62)}});
}

Canvas woodGrain(Size size, Tint tint) {
    Canvas wood(size, tint);
    // The long, thin mottle makes the streaks of the grain, and the broader one varies the tone
    // beneath them.
    wood.mottle(0.38, {150, 3.5}, 7);
    wood.mottle(0.22, {120, 45}, 8);
    return wood;
}

Canvas parchment(Size size, Tint tint, std::uint32_t seed) {
    Canvas sheet(size);
    const Box box = sheet.box();
    // The inset of 1 leaves room for nicks of 0.9, so the worn edge stays on the canvas.
    sheet.fill(wornEdge(box.inset(1), seed), tint);
    {
        // Atop lets the browning colour only the paper already there; the nicked margin stays
        // clear.
        const auto onSheet = sheet.scope().blend(Blend::Atop);
        sheet.fillSoft(rectangle(box.inset(-30)).add(rounded(box.inset(4), 16)), rgb(0x7A4C20, 0.6),
                       18);
    }
    sheet.mottle(0.09, {46, 40}, seed);
    return sheet;
}

void paintBrassRim(Canvas& canvas, Box box, double radius, double width) {
    const Shape rim = rounded(box, radius);
    // The soot is 2 wider than the brass, so a dark line of 1 shows on either side.
    canvas.stroke(rim, kSoot, width + 2);
    canvas.stroke(rim, metal(box.at(0.2, 0), box.at(0.7, 1.1), kBrass.lit(0.85)), width);
}

void paintRivet(Canvas& canvas, Vec centre, double radius) {
    canvas.fill(circle(centre + Vec{0.5, 0.8}, radius + 0.7), kSoot.faded(0.8));
    canvas.fill(circle(centre, radius), radial(centre - Vec{radius, radius} * 0.4, radius * 1.5,
                                               mix(kBrass, kIvory, 0.6), kBrass.lit(0.4)));
}

void paintRecess(Canvas& canvas, Box box, const Brush& floor) {
    const Shape hollow = rounded(box, 4);
    canvas.fill(hollow, floor);
    {
        const auto inside = canvas.scope().clip(hollow);
        // The hole in this soft frame is moved right and down, which makes the shadow deeper along
        // the top and left. The clip keeps it in the hollow.
        canvas.fillSoft(rectangle(box.inset(-12)).add(rectangle(box.moved({1, 2}))), kBlack, 7);
    }
    paintBrassRim(canvas, box, 4, 2);
}

void paintPlate(Canvas& canvas, Box box, bool lit) {
    // A rim of width 1 has soot 3 wide, reaching 1.5 beyond its path. This inset keeps it just
    // within the box.
    const Box face = box.inset(1.5);
    const Tint tint = lit ? rgb(0x94601E) : kWalnut;
    canvas.fill(rounded(face, 3), topToBottom(face, tint.lit(1.15), tint.lit(0.5)));
    paintBrassRim(canvas, face, 3, 1);
    if (lit) canvas.stroke(rounded(face, 3), kCandlelight);
}

void paintFlourish(Canvas& canvas, Vec centre, double reach, Tint tint) {
    for (const double side : {-1, 1}) {
        // Each half starts 8 from the centre, 2.2 thick, and ends in a point, so reach must be
        // more than 8.
        canvas.fill(polygon({centre + Vec{side * 8, -1.1}, centre + Vec{side * reach, 0},
                             centre + Vec{side * 8, 1.1}}),
                    tint);
    }
    canvas.fill(diamond(centre, 4, 4), tint);
}

Tint letterTint(bool lit) {
    return lit ? kIvory : rgb(0xD2B67C);
}

void emboss(Canvas& canvas, std::string_view text, Vec anchor, const Lettering& lettering,
            const Brush& brush) {
    // The shadow moves by whole units: 1 up to size 24, 2 from there to 48.
    const double depth = std::ceil(lettering.size / 24);
    canvas.text(text, anchor + Vec{depth, depth}, lettering, kBlack.faded(0.85));
    canvas.text(text, anchor, lettering, brush);
}

void paintLabelledPlate(Canvas& canvas, Box box, Label label, bool lit) {
    constexpr Lettering kWord{15, Typeface::SansBold};
    constexpr Lettering kGloss{10, Typeface::Sans};
    const double indent = canvas.textWidth(label.korean, kWord) + 4;
    const double width = indent + canvas.textWidth(label.gloss, kGloss);
    // Centres both words as one. Widths of 30 and 20 with the gap of 4 make 54, so the first word
    // starts 27 left of the centre.
    const Vec start = box.centre() + Vec{-width / 2, 5};
    paintPlate(canvas, box, lit);
    emboss(canvas, label.korean, start, kWord, letterTint(lit));
    emboss(canvas, label.gloss, start + Vec{indent, 0}, kGloss, letterTint(lit).lit(0.85));
}

void paintRightClickHint(Canvas& canvas, Vec centre, std::string_view action) {
    constexpr Lettering kSmall{12, Typeface::Sans};
    const std::string words = "오른쪽 클릭: " + std::string(action);
    // The 8 is half of the 16 that the mouse and its gap take before the words. Ending on a half
    // keeps the thin upright outline on one column of pixels: centre 320 and words 100 wide give
    // 262.5.
    const double left = std::floor(centre.x - canvas.textWidth(words, kSmall) / 2 - 8) + 0.5;
    const Box mouse{left, centre.y - 7.5, 10, 14};
    const Tint tint = letterTint(false);
    {
        const auto inside = canvas.scope().clip(rounded(mouse, 4));
        canvas.fill(rectangle({mouse.centre().x, mouse.y, 5, 6}), rgb(0xE85A3C));
        canvas.line(mouse.at(0.5, 0), mouse.at(0.5, 0.43), tint);
        canvas.line(mouse.at(0, 0.43), mouse.at(1, 0.43), tint);
    }
    canvas.stroke(rounded(mouse, 4), tint);
    emboss(canvas, words, {left + 16, centre.y + 4}, kSmall, tint);
}

}  // namespace tolven::interface
