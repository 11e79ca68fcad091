/*
 * Lays out one document page: heading, lines, sketch and signature, stacked and centred in an
 * area. The sizes are worked out first, so that the height of the whole gives the top; the text
 * then goes down from there. The sketch is chosen by its type, through one overload for each kind,
 * and a page without one keeps no room for it.
 */
#include "interface/page.h"

#include <algorithm>
#include <cmath>

#include "interface/style.h"
#include "interface/things.h"

namespace tolven::interface {
namespace {

// The room kept for a sketch of whatever kind, 56 above and below its middle; the round lock's
// circle, of radius 53, just fits.
constexpr double kSketchHeight = 112;
constexpr double kLineSpacing = 1.65;
constexpr Lettering kNumeral{16, Typeface::SerifBold, Align::Centre};

// Each sketch is drawn around (0, 0).

void sketch(Canvas&, std::monostate) {}

void sketch(Canvas& canvas, const BottleRow& row) {
    for (int i = 0; i < std::ssize(row.hues); ++i) {
        // Centres at -105, -35, 35 and 105, so an arrow at -35 from a bottle stands halfway to the
        // one before.
        const auto placed = canvas.scope().move({(i - 1.5) * 70, 0});
        if (i > 0) canvas.fill(arrowhead({-35, 0}, 6, 0), kInk);
        canvas.text(std::to_string(i + 1), {0, 52}, kNumeral, kInk);
        const auto smaller = canvas.scope().move({0, -8}).scale(0.85);
        paintBottle(canvas, row.hues[i]);
    }
}

void sketch(Canvas& canvas, const NumberedCandle& candle) {
    canvas.text(std::to_string(candle.number), {-26, 30}, {52, Typeface::SerifBold, Align::Centre},
                kInk);
    const auto placed = canvas.scope().move({24, 2});
    paintCandle(canvas, candle.hue);
    paintFlame(canvas);
}

void sketch(Canvas& canvas, const ThreeButtons& buttons) {
    for (int i = 0; i < 3; ++i) {
        const Vec centre{(i - 1) * 66.0, 0};
        paintRivet(canvas, centre, 17);
        for (const double degrees : {45, 135, 225, 315}) {
            canvas.fill(circle(centre + polar(5.5, degrees), 2), kInk);
        }
        // A marked value other than 0, 1 or 2 leaves all three plain.
        if (i != buttons.marked) continue;
        canvas.stroke(ellipse(centre, 28, 26), kRedInk, 2.5);
        canvas.fill(arrowhead(centre + Vec{0, 40}, 8, -90), kRedInk);
    }
}

void sketch(Canvas& canvas, const RoundLock& lock) {
    canvas.stroke(circle({}, 53), kInk, 2);
    // 90 is down, since y grows downwards; steps of 90 then go left, up and right, the order of
    // the hues.
    double degrees = 90;
    int number = 1;
    for (const Hue hue : lock.hues) {
        const Vec centre = polar(32, degrees);
        const Shape block = rounded(squareAround(centre, 13), 3);
        canvas.fill(block, tintOf(hue));
        canvas.stroke(block, kInk, 1.5);
        canvas.text(std::to_string(number++), centre + Vec{0, 6},
                    {16, Typeface::SansBold, Align::Centre}, hue == Hue::Yellow ? kInk : kWhite);
        degrees += 90;
    }
}

void sketch(Canvas& canvas, const LargeFigures& large) {
    constexpr double kWidest = 170;
    Lettering figures{60, Typeface::SerifBold, Align::Centre};
    // Shrinks wide figures and never enlarges: a width of 340 gives half of 60, so 30.
    figures.size *= std::min(1.0, kWidest / canvas.textWidth(large.figures, figures));
    canvas.text(large.figures, {0, figures.size / 3}, figures, kRedInk);
    const double below = figures.size / 3 + 12;
    canvas.stroke(curve({{-80, below + 2}, {0, below - 1}, {82, below}}), kRedInk, 2);
}

void sketch(Canvas& canvas, CrossAndRuby) {
    const auto show = [&](double x, double scale, auto paint) {
        const auto placed = canvas.scope().move({x, 0}).scale(scale);
        paint(canvas);
    };
    show(-72, 0.72, paintCross);
    canvas.text("+", {-32, 7}, {22, Typeface::SerifBold, Align::Centre}, kInk);
    show(-2, 0.42, paintRuby);
    canvas.fill(arrowhead({28, 0}, 6, 0), kInk);
    show(72, 0.8, paintHolyCross);
}

double sizeThatFits(Canvas& canvas, const DocumentPage& page, const Lettering& hand, double width) {
    // Starting from the area's width keeps the result from growing past the given size. A widest
    // line of 400 in a width of 300 turns size 20 into 15. Heading and signature are not measured.
    double widest = width;
    for (const std::string& line : page.lines) {
        widest = std::max(widest, canvas.textWidth(line, hand));
    }
    return std::floor(hand.size * width / widest);
}

}  // namespace

void writePage(Canvas& canvas, const DocumentPage& page, Box area, Lettering hand) {
    // Taken before the hand shrinks, so the heading keeps its size however long the lines are.
    const Lettering heading{hand.size + 4, hand.typeface, Align::Centre};
    hand.size = sizeThatFits(canvas, page, hand, area.width);
    const double lineHeight = std::round(hand.size * kLineSpacing);
    const double headingHeight = page.heading.empty() ? 0 : heading.size + 30;
    const double sketchHeight =
        std::holds_alternative<std::monostate>(page.sketch) ? 0 : kSketchHeight;
    const double signatureHeight = page.signature.empty() ? 0 : lineHeight;
    const double height =
        headingHeight + std::ssize(page.lines) * lineHeight + sketchHeight + signatureHeight;

    const double middle = area.centre().x;
    // With size 20, a heading, two lines and a sketch, the height is 54 + 66 + 112 = 232, so a
    // middle of 240 gives a top of 124.
    double top = std::round(area.centre().y - height / 2);
    if (!page.heading.empty()) {
        canvas.text(page.heading, {middle, top + heading.size}, heading, kRedInk);
        paintFlourish(canvas, {middle, top + heading.size + 15}, area.width * 0.35,
                      kInk.faded(0.7));
    }
    top += headingHeight;
    for (const std::string& line : page.lines) {
        canvas.text(line, {middle, top + hand.size}, hand, kInk);
        top += lineHeight;
    }
    hand.align = Align::Right;
    // By now top is below the last line; the signature skips the room of the sketch, which is
    // painted next.
    canvas.text(page.signature, {area.right(), top + sketchHeight + hand.size}, hand, kInk);
    const auto below = canvas.scope().move({middle, top + sketchHeight / 2});
    std::visit([&](const auto& kind) { sketch(canvas, kind); }, page.sketch);
}

}  // namespace tolven::interface
