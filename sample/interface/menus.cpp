/*
 * Builds the picture file for the title, the system menu, the options and the save and load pages.
 * Two finished screens, the title and the wooden board, serve as backgrounds; words and buttons
 * are painted over a part of them, in screen coordinates. Small parts such as plates and slots are
 * painted on their own, from (0, 0). Buttons come in pairs, unlit and lit, with the same bounds.
 * The helpers hand their pictures to one writer, whose bytes are the result.
 */
#include <string>

#include "interface/screens.h"
#include "interface/style.h"
#include "interface/things.h"
#include "paint/palette.h"

namespace tolven::interface {
namespace {

// Bounds are left, top, right and bottom on the screen; the two names are those of the unlit and
// the lit picture.
struct MenuButton {
    std::string_view normal;
    std::string_view hover;
    Label label;
    Bounds bounds;
};

constexpr MenuButton kTitleButtons[] = {
    {"new0", "new1", {"새 게임", "New game"}, {10, 414, 146, 461}},
    {"load0", "load1", {"불러오기", "Load game"}, {184, 413, 328, 464}},
    {"exit0", "exit1", {"종료", "Exit"}, {555, 415, 623, 466}},
};

constexpr MenuButton kSystemButtons[] = {
    {"usavegame", "savegame", {"저장하기", "Save"}, {169, 133, 339, 175}},
    {"uloadgame", "loadgame", {"불러오기", "Load"}, {168, 181, 341, 223}},
    {"uoption", "option", {"설정", "Options"}, {169, 229, 306, 271}},
    {"ureturn", "return", {"게임으로 돌아가기", "Resume"}, {168, 280, 426, 323}},
    {"uquit", "quit", {"끝내기", "Quit to title"}, {169, 358, 247, 404}},
};

// Left, top, width and height, unlike the bounds above: the board ends at 560 across and 470 down,
// and its middle is at 348.
constexpr Box kPanel{136, 10, 424, 460};
constexpr Lettering kButtonWord{23, Typeface::SerifBold};
constexpr Lettering kGloss{12, Typeface::Serif};

Canvas wallpaper() {
    Canvas wall(kScreenSize, rgb(0x301418));
    for (int row = 0; row < 14; ++row) {
        for (int column = 0; column < 14; ++column) {
            // Odd rows are moved by half of the 52 between columns, so the motifs are staggered.
            const auto motif = wall.scope().move({column * 52.0 + row % 2 * 26, row * 38.0});
            for (const double degrees : {-50, 0, 50, 180}) {
                const auto petal = wall.scope().turn(degrees);
                wall.fill(ellipse({0, -9}, 3, degrees == 0 ? 10 : 7), rgb(0x4A2420));
            }
        }
    }
    wall.mottle(0.35, {50, 110});
    return wall;
}

// Everything is placed from the cup and painted back to front: glow, shadow, plate, arm, candle,
// then the cup itself, which hides the candle's foot.
void paintSconce(Canvas& canvas, Vec cup) {
    canvas.glow(cup - Vec{0, 95}, 250, kCandlelight.faded(0.3));
    const auto atCup = canvas.scope().move(cup);
    const Brush brass = metal({-24, 0}, {24, 0}, kBrass.lit(0.8));
    canvas.fillSoft(ellipse({0, 62}, 20, 42), kBlack.faded(0.6), 8);
    canvas.fill(blob({{0, 22}, {15, 48}, {8, 72}, {0, 92}, {-8, 72}, {-15, 48}}), brass);
    canvas.fill(rounded({-3.5, 4, 7, 48}, 3), metal({-4, 0}, {4, 0}, kBrass));
    paintRivet(canvas, {0, 52}, 7);
    {
        // The candle is moved up 54 and enlarged, so the bottom of its tint lies at 48 * 1.15 - 54
        // = 1.2, behind the cup's -10 to 4. The block ends this scale before the cup is painted.
        const auto candle = canvas.scope().move({0, -54}).scale(1.15);
        paintCandle(canvas, Hue::White);
        canvas.fill(rounded({-8, -26, 16, 74}, 3),
                    linear({0, -26}, {0, 48}, kCandlelight.faded(0.3), kWalnut.faded(0.7)));
        paintFlame(canvas);
        canvas.glow({0, -38}, 44, kCandlelight.faded(0.6));
    }
    canvas.fill(rounded({-12, -10, 24, 14}, 3), metal({-12, 0}, {12, 0}, kBrass));
    canvas.fill(ellipse({0, 5}, 26, 5), brass);
}

/// A wooden board on a candlelit wall.
Canvas menuScreen() {
    Canvas canvas = wallpaper();
    canvas.fillSoft(rectangle(kPanel.moved({12, 4})), kBlack.faded(0.8), 12);
    // The size repeats the width and height of kPanel; change them together.
    canvas.draw(woodGrain({424, 460}, kWalnut.lit(0.72)), kPanel.at(0, 0));
    paintBrassRim(canvas, kPanel, 5, 4);
    canvas.stroke(rectangle(kPanel.inset(7.5)), kBrass.faded(0.3));
    for (const Vec corner : kPanel.inset(15).corners()) paintRivet(canvas, corner, 3.5);
    paintSconce(canvas, {68, 250});
    canvas.vignette(0.45);
    return canvas;
}

// Runs from 0.85 of the size above the baseline to 0.15 below it, about the height of the letters:
// for size 34 at 62, from 33.1 to 67.1. The text must be painted with the same baseline and size,
// or the shine slips off it.
Brush gilding(double baseline, double size) {
    return Brush::linear({0, baseline - size * 0.85}, {0, baseline + size * 0.15},
                         {{0, kIvory}, {0.45, rgb(0xE4C078)}, {1, kBrass.lit(0.75)}});
}

void paintHeading(Canvas& canvas, Label label, Vec anchor) {
    emboss(canvas, label.korean, anchor, {34, Typeface::SerifBold, Align::Centre},
           gilding(anchor.y, 34));
    paintFlourish(canvas, anchor + Vec{0, 15}, 110, kBrass);
    emboss(canvas, label.gloss, anchor + Vec{0, 34}, {13, Typeface::Serif, Align::Centre},
           letterTint(false));
}

/// The heading of a page on the board, and at its foot the way back.
IndexedImage pageHeading(const Canvas& menu, Point corner, Label label) {
    // The corner only sets how much of the screen the picture takes; the words keep their place on
    // the board whatever it is.
    return overlay(menu, {corner.x, corner.y, 500, 470}, [&](Canvas& canvas) {
        paintHeading(canvas, label, {kPanel.centre().x, 62});
        paintRightClickHint(canvas, {kPanel.centre().x, 454}, "돌아가기");
    });
}

void paintGameName(Canvas& canvas) {
    constexpr double kMiddle = 512;
    canvas.fillSoft(ellipse({kMiddle, 90}, 92, 52), kBlack.faded(0.4), 22);
    emboss(canvas, "톨벤", {kMiddle, 112}, {92, Typeface::SerifBold, Align::Centre},
           gilding(112, 92));
    paintFlourish(canvas, {kMiddle, 138}, 104, kBrass);
    emboss(canvas, "T  O  L  V  E  N", {kMiddle, 164}, {18, Typeface::SerifBold, Align::Centre},
           letterTint(false));
}

void paintHalo(Canvas& canvas, Box button) {
    // Pulled in by 12 so that an edge softened by 11 fades out inside the button's picture instead
    // of being cut off.
    const Box core = button.inset(12);
    canvas.fillSoft(rounded(core, 8), rgb(0xD07820, 0.5), 11);
}

void paintTitleButton(Canvas& canvas, const MenuButton& button, bool lit) {
    const Box box = boxOf(button.bounds);
    if (lit) paintHalo(canvas, box);
    // Fixed baselines: the tops of the buttons differ by a pixel or two, and the words should
    // stand in line.
    emboss(canvas, button.label.korean, {box.centre().x, 441},
           {24, Typeface::SerifBold, Align::Centre}, letterTint(lit));
    emboss(canvas, button.label.gloss, {box.centre().x, 457}, {12, Typeface::Serif, Align::Centre},
           letterTint(lit).lit(0.8));
}

void paintSystemButton(Canvas& canvas, const MenuButton& button, bool lit) {
    const Vec start{174, button.bounds.top + 29.0};
    const double width = canvas.textWidth(button.label.korean, kButtonWord);
    // The halo is as wide as the measured word needs, not as the bounds, and starts at the
    // button's top, as the 29 is taken off again.
    if (lit) paintHalo(canvas, {start.x - 5, start.y - 29, width + 8, 42});
    emboss(canvas, button.label.korean, start, kButtonWord, letterTint(lit));

    // The gloss goes to the right if it ends before the button does, and otherwise 15 below. Of
    // the buttons here only the last is tall enough for that: its second baseline is 358 + 29 + 15
    // = 402, above its bottom at 404, while the first would get 177 against 175.
    const bool roomBeside =
        start.x + width + 10 + canvas.textWidth(button.label.gloss, kGloss) < button.bounds.right;
    emboss(canvas, button.label.gloss, start + (roomBeside ? Vec{width + 10, 0} : Vec{0, 15}),
           kGloss, letterTint(lit).lit(0.9));
}

void addButton(PictureWriter& file, const Canvas& screen, const MenuButton& button, auto paint) {
    for (const bool lit : {false, true}) {
        file.addImage(
            lit ? button.hover : button.normal,
            overlay(screen, button.bounds, [&](Canvas& canvas) { paint(canvas, button, lit); }));
    }
}

void addTitle(PictureWriter& file) {
    const Canvas title = titleScreen();
    file.addImage("mmback", opaqueImage(title));
    file.addImage("mmtitle", overlay(title, {393, 9, 640, 180}, paintGameName));
    for (const MenuButton& button : kTitleButtons) {
        addButton(file, title, button, paintTitleButton);
    }
    file.addImage("titleloadgame", overlay(title, {400, 11, 640, 470}, [](Canvas& canvas) {
                      paintHeading(canvas, {"불러오기", "Load game"}, {516, 66});
                      paintRightClickHint(canvas, {516, 454}, "돌아가기");
                  }));
    // The dark layer covers only this picture; the title canvas is const and stays as it was.
    file.addImage("loading", patch(title, kWholeScreen, [](Canvas& canvas) {
                      canvas.paint(kBlack.faded(0.65));
                      paintHeading(canvas, {"불러오는 중", "Loading"}, {320, 420});
                  }));
}

void addSystemMenu(PictureWriter& file, const Canvas& menu) {
    file.addImage("tsystem", overlay(menu, {164, 24, 540, 350}, [](Canvas& canvas) {
                      paintHeading(canvas, {"메뉴", "Menu"}, {kPanel.centre().x, 62});
                      // Lies between the resume button, which ends at 323, and the quit button,
                      // which starts at 358.
                      canvas.line({174, 341.5}, {520, 341.5}, kBrass.faded(0.35));
                  }));
    for (const MenuButton& button : kSystemButtons) {
        addButton(file, menu, button, paintSystemButton);
    }
}

IndexedImage optionLabel(const Canvas& menu, Point corner, Label label) {
    return overlay(menu, boundsAt(corner, {200, 32}), [&](Canvas& canvas) {
        // The baseline is one letter size below the corner: 106 + 23 = 129 for the brightness.
        const Vec start{corner.x + 1.0, corner.y + kButtonWord.size};
        emboss(canvas, label.korean, start, kButtonWord, kIvory);
        emboss(canvas, label.gloss, start + Vec{canvas.textWidth(label.korean, kButtonWord) + 8, 0},
               kGloss, letterTint(false).lit(0.8));
    });
}

IndexedImage choiceLabel(const Canvas& menu, Point corner, Label label) {
    const Bounds place = boundsAt(corner, {60, 28});
    return overlay(menu, place, [&](Canvas& canvas) {
        const Vec start = boxOf(place).at(0, 0);
        emboss(canvas, label.korean, start + Vec{0, 14}, {16, Typeface::SansBold},
               letterTint(false));
        emboss(canvas, label.gloss, start + Vec{0, 25}, {10, Typeface::Sans}, letterTint(false));
    });
}

/// Five rising steps, lit up to the level.
void addLevelBars(PictureWriter& file, const Canvas& menu, const std::string& name, int top) {
    constexpr int kLevels = 5;
    for (int level = 0; level < kLevels; ++level) {
        const auto paintSteps = [&](Canvas& canvas) {
            for (int step = 0; step < kLevels; ++step) {
                // Steps are 16, 24, 32, 40 and 48 high and share a foot at top + 52, so the
                // tallest starts 4 below the picture's top.
                const double height = 16 + step * 8;
                const Box box{219.0 + step * 40, top + 52 - height, 32, height};
                // Level 0 lights the first step already; level 4 lights all five.
                paintRecess(canvas, box,
                            step <= level ? topToBottom(box, kCandlelight, rgb(0xC06818)) : kSoot);
            }
        };
        // Gives names such as gammabar00 to gammabar04; the fixed 0 keeps two digits while there
        // are at most ten levels.
        file.addImage(name + "0" + std::to_string(level),
                      patch(menu, {172, top, 418, top + 56}, paintSteps));
    }
}

IndexedImage stepButton(int size, bool plus, bool lit) {
    return cutOut({0, 0, size, size}, [&](Canvas& canvas) {
        const Vec centre = canvas.box().centre();
        const double arm = size * 0.25;
        paintPlate(canvas, canvas.box(), lit);
        canvas.line(centre - Vec{arm, 0}, centre + Vec{arm, 0}, letterTint(lit), 2);
        if (plus) canvas.line(centre - Vec{0, arm}, centre + Vec{0, arm}, letterTint(lit), 2);
    });
}

void paintMarble(Canvas& canvas) {
    constexpr Vec kCentre{14, 13};
    paintRivet(canvas, kCentre, 11);
    const auto set = canvas.scope().move(kCentre).scale(0.24);
    paintRuby(canvas);
}

void addOptions(PictureWriter& file, const Canvas& menu) {
    file.addImage("toptions", pageHeading(menu, {220, 22}, {"설정", "Options"}));
    file.addImage("gamma", optionLabel(menu, {178, 106}, {"밝기", "Brightness"}));
    file.addImage("soundl", optionLabel(menu, {178, 233}, {"소리 크기", "Volume"}));
    file.addImage("movetype", optionLabel(menu, {178, 354}, {"이동 방식", "Movement"}));
    file.addImage("normal", choiceLabel(menu, {188, 416}, {"보통", "Normal"}));
    file.addImage("fast", choiceLabel(menu, {376, 416}, {"빠르게", "Fast"}));
    file.addImage("movemarble", cutOut({0, 0, 28, 27}, paintMarble));
    // The bars take 56 from here, so 154 to 210, which fits between the label above, ending at
    // 138, and the next one at 233.
    addLevelBars(file, menu, "gammabar", 154);
    addLevelBars(file, menu, "soundbar", 271);
    file.addImage("umin", stepButton(20, false, false))
        .addImage("min", stepButton(20, false, true));
    file.addImage("umax", stepButton(28, true, false)).addImage("max", stepButton(28, true, true));
}

void paintPocketWatch(Canvas& canvas, Vec centre) {
    canvas.stroke(circle(centre - Vec{0, 25}, 4), kBrass.lit(0.6), 2);
    paintRivet(canvas, centre, 21);
    canvas.fill(circle(centre, 17), kIvory);
    for (int hour = 0; hour < 12; ++hour) {
        canvas.line(centre + polar(13, hour * 30), centre + polar(15, hour * 30), kInk);
    }
    // Angles start at the right and grow clockwise, so -150 is ten o'clock for the short hand and
    // -30 is two o'clock for the long one.
    canvas.stroke(polyline({centre + polar(8, -150), centre, centre + polar(12, -30)}), kInk, 1.6);
}

/// Parchment, because the game writes the play time on it in dark red.
void paintSlot(Canvas& canvas) {
    canvas.paint(kWalnut);
    canvas.draw(parchment(canvas.size(), kParchment, 3));
    paintBrassRim(canvas, canvas.box().inset(2), 2, 2);
    paintPocketWatch(canvas, {37, 50});
    canvas.text("플레이 시간", {72, 32}, {14, Typeface::SansBold}, kInk);
    canvas.text("그림을 누르세요", {184, 84}, {11, Typeface::Sans, Align::Right}, kInk);
    canvas.fill(arrowhead({191, 80}, 4.5, 0), kRedInk);
    // A dark frame, 2 wider on each side than the place of a 128 by 77 picture; the empty slot's
    // picture has that same size.
    canvas.fill(rectangle(Box{203, 10, 128, 77}.inset(-2)), kInk);
}

void paintEmptySlot(Canvas& canvas) {
    canvas.paint(radial(canvas.box().centre(), 80, kWalnut, kSoot));
    emboss(canvas, "비어 있음", {64, 39}, {15, Typeface::SerifBold, Align::Centre},
           letterTint(false));
    emboss(canvas, "Empty", {64, 55}, {11, Typeface::Serif, Align::Centre}, kBrass);
}

void addSaveAndLoad(PictureWriter& file, const Canvas& menu) {
    file.addImage("tsavegame", pageHeading(menu, {194, 20}, {"저장하기", "Save game"}));
    file.addImage("tloadgame", pageHeading(menu, {194, 20}, {"불러오기", "Load game"}));
    file.addImage("windo", cutOut({0, 0, 339, 94}, paintSlot));
    file.addImage("empty", cutOut({0, 0, 128, 77}, paintEmptySlot));
}

}  // namespace

std::string menuPictures() {
    PictureWriter file;
    addTitle(file);
    // One board for all the pages below, so that their pictures match the pixels of the back
    // picture.
    const Canvas menu = menuScreen();
    file.addImage("back", opaqueImage(menu));
    addSystemMenu(file, menu);
    addOptions(file, menu);
    addSaveAndLoad(file, menu);
    return file.bytes();
}

}  // namespace tolven::interface
