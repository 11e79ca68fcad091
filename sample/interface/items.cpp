/*
 * Draws the bag items and the puzzle pieces, each from a table of looks. A bag item's look is used
 * twice, large with its caption over the bag screen and small as a cursor; puzzle pieces get a
 * cursor only. Both ways go through one routine that places, turns and scales the thing.
 */
#include "interface/cursors.h"
#include "interface/screens.h"
#include "interface/style.h"
#include "interface/things.h"

namespace tolven::interface {
namespace {

/// How a thing is shown. Long ones lean to the left, so that as cursors they point.
struct Look {
    // A plain function pointer, so that the tables can be constexpr. It must be set, for it is
    // called without a check.
    void (*paint)(Canvas&);
    double degrees = 0;
};

/// Stouter than life, or its colour would be lost at the size of a cursor.
void paintHeldCandle(Canvas& canvas, Hue hue) {
    // Widens only, and stays in force for the flame too.
    const auto stout = canvas.scope().scale(1.5, 1);
    paintCandle(canvas, hue);
    paintFlame(canvas);
}

// The hue is a template argument because a lambda that turns into a function pointer cannot
// capture it.
template <Hue kHue>
constexpr Look kBottle{[](Canvas& canvas) { paintBottle(canvas, kHue); }, -25};
template <Hue kHue>
constexpr Look kKeyBlock{[](Canvas& canvas) { paintKeyBlock(canvas, kHue); }};
template <Hue kHue>
constexpr Look kCandle{[](Canvas& canvas) { paintHeldCandle(canvas, kHue); }, -20};

struct BagItem {
    std::string_view name;
    std::string_view caption;
    Look look;
};

constexpr BagItem kBagItems[] = {
    {"IKey", "놋쇠 열쇠", {paintKey, -35}},
    {"IFlash(on)", "손전등", {paintFlashlight, -40}},
    {"IGum", "껌", {paintGumPacket, -25}},
    {"IChew", "씹던 껌", {paintChewedGum}},
    {"IWine(Red)", "빨간 포도주", kBottle<Hue::Red>},
    {"IWine(Blue)", "파란 포도주", kBottle<Hue::Blue>},
    {"IWine(Yellow)", "노란 포도주", kBottle<Hue::Yellow>},
    {"IWine(Violet)", "보라 포도주", kBottle<Hue::Violet>},
    {"Iblock1", "빨간 열쇠 조각", kKeyBlock<Hue::Red>},
    {"Iblock2", "파란 열쇠 조각", kKeyBlock<Hue::Blue>},
    {"Iblock3", "노란 열쇠 조각", kKeyBlock<Hue::Yellow>},
    {"Iblock4", "초록 열쇠 조각", kKeyBlock<Hue::Green>},
    {"ICandle(All)", "양초 다섯 자루", {paintCandleBundle}},
    {"ICross", "십자가", {paintCross}},
    {"IRuby", "루비", {paintRuby}},
    {"IHolyCreature", "성물", {paintHolyCross}},
};

struct PuzzlePiece {
    std::string_view name;
    Look look;
};

constexpr PuzzlePiece kPuzzlePieces[] = {
    {"REDWINE0", kBottle<Hue::Red>},         {"BLUEWINE0", kBottle<Hue::Blue>},
    {"YELLOWWINE0", kBottle<Hue::Yellow>},   {"VIOLETWINE0", kBottle<Hue::Violet>},
    {"IRedCandle", kCandle<Hue::Red>},       {"IBlueCandle", kCandle<Hue::Blue>},
    {"IYellowCandle", kCandle<Hue::Yellow>}, {"IWhiteCandle", kCandle<Hue::White>},
    {"IGreenCandle", kCandle<Hue::Green>},   {"IRedKey", kKeyBlock<Hue::Red>},
    {"IBlueKey", kKeyBlock<Hue::Blue>},      {"IYellowKey", kKeyBlock<Hue::Yellow>},
    {"IGreenKey", kKeyBlock<Hue::Green>},
};

void show(Canvas& canvas, Look look, Vec centre, double scale) {
    // The thing is painted around (0, 0), so it is scaled and turned about that point before it
    // goes to the centre.
    const auto placed = canvas.scope().move(centre).turn(look.degrees).scale(scale);
    look.paint(canvas);
}

IndexedImage cursorOf(Look look) {
    // A scale of 0.31 against 0.96 in the bag: the same drawing at about a third of the size.
    return cursorImage([&](Canvas& canvas) { show(canvas, look, {16, 16}, 0.31); });
}

}  // namespace

std::string itemPictures(const Canvas& bag) {
    // Screen coordinates, as are the positions painted inside: 270 is halfway between 223 and 317.
    constexpr Bounds kPlace{223, 100, 317, 226};
    PictureWriter file;
    for (const BagItem& item : kBagItems) {
        file.addImage(item.name, overlay(bag, kPlace, [&](Canvas& canvas) {
                          show(canvas, item.look, {270, 151}, 0.96);
                          emboss(canvas, item.caption, {270, 219},
                                 {13, Typeface::SansBold, Align::Centre}, kIvory);
                      }));
    }
    return file.bytes();
}

std::string itemCursors() {
    PictureWriter file;
    for (const BagItem& item : kBagItems) file.addImage(item.name, cursorOf(item.look));
    for (const PuzzlePiece& piece : kPuzzlePieces) file.addImage(piece.name, cursorOf(piece.look));
    return file.bytes();
}

}  // namespace tolven::interface
