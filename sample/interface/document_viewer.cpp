/*
 * Draws the chooser's four buttons and every document that can be opened from it. chooserPictures
 * gives each button unlit and lit. documentPictures paints one desk and lays all kinds of document
 * on it: a loose paper is a single picture of the whole screen, the diary and the file have one
 * backdrop and a separate sheet for each page, and the pages of the roll are painted over the open
 * roll itself. Pages are named and numbered by their position in the Documents passed in.
 */
#include <span>
#include <string>

#include "interface/page.h"
#include "interface/screens.h"
#include "interface/style.h"
#include "paint/palette.h"

namespace tolven::interface {
namespace {

constexpr Tint kDiaryCover = rgb(0x6A2020);
constexpr Tint kFolder = rgb(0x5A6444);
constexpr Lettering kHand{20, Typeface::SerifBold, Align::Centre};

// Diary and file sheets take only their size from these bounds, as each is painted on a canvas of
// its own. The roll's pages are painted in place on the screen.
constexpr Bounds kDiaryPage{114, 45, 526, 449};
constexpr Bounds kFilePage{314, 103, 534, 403};
constexpr Bounds kRollPage{188, 80, 452, 410};

void paintScribble(Canvas& canvas, Box area) {
    for (int down = 0; down <= area.height; down += 5) {
        // The remainder shortens the lines by 0, 4, 2 and 0 again as down goes 0, 5, 10, 15, which
        // gives a ragged right edge. The loop includes the last step, so a height of 20 holds five
        // lines.
        canvas.fill(rectangle({area.x, area.y + down, area.width - down % 3 * 2, 1}),
                    kInk.faded(0.6));
    }
}

void paintRoller(Canvas& canvas, Box paper) {
    const double radius = paper.height / 2;
    // The rod sticks out by one and a half radii at each end and is centred on the paper's height:
    // with a height of 32 the radius is 16 and the ends show 24 units. It is painted first so that
    // the paper covers its middle.
    const Box rod{paper.x - radius * 1.5, paper.y + radius * 0.6, paper.width + radius * 3,
                  radius * 0.8};
    canvas.fill(rectangle(rod), metal(rod.at(0, 0), rod.at(0, 1), kLeather));
    for (const double end : {0, 1}) paintRivet(canvas, rod.at(end, 0.5), radius * 0.7);
    canvas.fill(rounded(paper, radius / 4),
                metal(paper.at(0, 0), paper.at(0, 1), kParchment.lit(0.9)));
}

// The chooser's emblems, each around (0, 0).

void paintPaperEmblem(Canvas& canvas) {
    const auto tilted = canvas.scope().turn(-7);
    canvas.fill(rectangle({-16, -21, 32, 42}), kParchment);
    paintScribble(canvas, {-11, -15, 22, 20});
    canvas.fill(circle({8, 14}, 4.5), kRedInk);
}

void paintBookEmblem(Canvas& canvas) {
    canvas.fill(rounded({-15, -18, 34, 40}, 2), kParchment);
    canvas.fill(rounded({-18, -21, 34, 40}, 2), kDiaryCover.lit(1.4));
    canvas.fill(rounded({-18, -21, 6, 42}, 2), kDiaryCover.lit(0.8));
    canvas.stroke(rectangle({-8.5, -16.5, 20, 31}), kBrass);
    canvas.fill(diamond({1.5, -1}, 5, 5), kBrass);
}

void paintFileEmblem(Canvas& canvas) {
    canvas.fill(rounded({-23, -20, 19, 10}, 2), kFolder);
    canvas.fill(rounded({-23, -15, 46, 34}, 2), kFolder);
    canvas.fill(rectangle({-18, -12, 37, 20}), kIvory);
    // The front goes over the sheet, which starts 6 units higher and so peeps out at the top.
    canvas.fill(polygon({{-21, -6}, {26, -6}, {23, 19}, {-23, 19}}), kFolder.lit(1.5));
    canvas.fill(rectangle({-8, 2, 18, 8}), kParchment);
}

void paintRollEmblem(Canvas& canvas) {
    canvas.fill(rectangle({-15, -17, 30, 34}), kParchment);
    paintScribble(canvas, {-10, -8, 20, 15});
    // The rollers come after the sheet because they have to cover its two ends, at y = -17 and 17.
    for (const double y : {-22, 13}) paintRoller(canvas, {-17, y, 34, 9});
}

// The corner is the top left of an 80 by 80 face, in screen coordinates. The emblem is painted
// around the origin, and kindButton moves it into place.
struct KindButton {
    std::string_view name;
    std::string_view caption;
    Point corner;
    void (*paintEmblem)(Canvas&);
    /// The chooser has no picture of its own, so one button reaches out to show the way out.
    bool carriesHint = false;
};

constexpr KindButton kKindButtons[] = {
    {"Paper", "쪽지", {116, 149}, paintPaperEmblem, true},
    {"Book", "일기장", {413, 145}, paintBookEmblem},
    {"File", "서류철", {278, 271}, paintFileEmblem},
    {"Roll", "두루마리", {265, 35}, paintRollEmblem},
};

void paintHintPlate(Canvas& canvas, Box box, std::string_view action) {
    paintPlate(canvas, box, false);
    paintRightClickHint(canvas, box.centre(), action);
}

IndexedImage kindButton(const KindButton& button, bool lit) {
    const auto [left, top] = button.corner;
    const Box face = boxOf({left, top, left + 80, top + 80});
    // The button with the hint is cut out as far as x = 400, since its plate spans x 238 to 374.
    // The plate's position is fixed on the screen and fits only the rows of the Paper button, y
    // 149 to 229.
    return cutOut({left, top, button.carriesHint ? 400 : left + 80, top + 80}, [&](Canvas& canvas) {
        paintPlate(canvas, face, lit);
        emboss(canvas, button.caption, face.at(0.5, 0.9), {13, Typeface::SansBold, Align::Centre},
               letterTint(lit));
        if (button.carriesHint) paintHintPlate(canvas, {238, 176, 136, 26}, "닫기");
        // This moves the origin to the emblem's centre, so everything placed in screen coordinates
        // has to be painted before it.
        const auto placed = canvas.scope().move(face.at(0.5, 0.39));
        button.paintEmblem(canvas);
    });
}

IndexedImage turnButton(double degrees, bool lit) {
    Canvas canvas({40, 233}, kSoot);
    const Vec centre = canvas.box().centre();
    paintPlate(canvas, canvas.box(), lit);
    // The arrowhead is set back by 2 against the way it points, so the one for 0 degrees sits a
    // little to the left and the one for 180 a little to the right.
    canvas.fill(arrowhead(centre - polar(2, degrees), 12, degrees), letterTint(lit));
    for (const double y : {14, 219}) paintRivet(canvas, {centre.x, y}, 3);
    return opaqueImage(canvas);
}

void addControls(PictureWriter& file) {
    file.addImage("next(off)", turnButton(0, false)).addImage("next(on)", turnButton(0, true));
    file.addImage("pre(off)", turnButton(180, false)).addImage("pre(on)", turnButton(180, true));
    file.addImage("document", cutOut({196, 1, 444, 29}, [](Canvas& canvas) {
                      paintHintPlate(canvas, {238, 2, 164, 26}, "돌아가기");
                  }));
}

Canvas deskTop() {
    Canvas desk = woodGrain(kScreenSize, kWalnut);
    desk.glow({280, 190}, 420, kCandlelight.faded(0.16));
    desk.vignette(0.75);
    return desk;
}

void paintShadow(Canvas& canvas, Box box) {
    canvas.fillSoft(rectangle(box.moved({5, 7})), kBlack.faded(0.75), 10);
}

void writeNumberedPage(Canvas& canvas, std::span<const DocumentPage> pages, std::size_t index,
                       Box sheet, const Lettering& hand) {
    // The index must be below the number of pages, as a span does not check it. The margin is a
    // twelfth of the width, 22 units for the roll's 264.
    writePage(canvas, pages[index], sheet.inset(sheet.width / 12), hand);
    // Readers see numbers from one, so index 2 of ten pages prints 3 / 10.
    canvas.text(std::to_string(index + 1) + " / " + std::to_string(pages.size()),
                sheet.at(0.5, 1) - Vec{0, 12}, {11, Typeface::Sans, Align::Centre},
                kInk.faded(0.8));
}

IndexedImage loosePaper(const Canvas& desk, const DocumentPage& page) {
    constexpr Bounds kSheet{84, 38, 556, 462};
    const Box sheet = boxOf(kSheet);
    return patch(desk, kWholeScreen, [&](Canvas& canvas) {
        paintShadow(canvas, sheet);
        canvas.draw(parchment(kSheet.size(), kParchment, page.lines.size()), sheet.at(0, 0));
        // The folds at one and two thirds are drawn before the text, so the writing lies over
        // them.
        for (const double fold : {0.33, 0.66}) {
            canvas.line(sheet.at(0.01, fold), sheet.at(0.99, fold), kInk.faded(0.07), 2);
        }
        writePage(canvas, page, sheet.inset(30), kHand);
    });
}

void paintDiaryCover(Canvas& canvas) {
    const Box page = boxOf(kDiaryPage);
    // The cover shows 30 units to the left of the page, where the spine goes, 18 to the right, 10
    // above and 14 below.
    const Box cover{page.x - 30, page.y - 10, page.width + 48, page.height + 24};
    paintShadow(canvas, cover);
    canvas.fill(rounded(cover, 9), topToBottom(cover, kDiaryCover, kDiaryCover.lit(0.55)));
    canvas.stroke(rounded(cover.inset(4), 6), kBrass.faded(0.6));
    const Box spine{cover.x, cover.y, 30, cover.height};
    canvas.fill(rounded(spine, 8), metal(spine.at(0, 0), spine.at(1, 0), kDiaryCover.lit(0.7)));
    // The ribbon is painted before the leaves, so they hide its top and it seems to hang out from
    // between them.
    canvas.fill(polygon({{440, 440}, {456, 440}, {458, 478}, {450, 471}, {442, 478}}), kBrass);
    // Counts down so that the leaf furthest out, moved by (8, 4.8), lies at the bottom. The last
    // one is not moved and lies just where the pages go.
    for (int leaf = 4; leaf >= 0; --leaf) {
        canvas.fill(rectangle(page.moved({leaf * 2.0, leaf * 1.2})),
                    kParchment.lit(leaf % 2 ? 0.5 : 0.72));
    }
}

void addDiary(PictureWriter& file, const Canvas& desk, std::span<const DocumentPage> pages) {
    file.addImage("Diary(back)", patch(desk, kWholeScreen, paintDiaryCover));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Diary pages pass numbers from 20 here, file pages from 30, and the roll passes 40. More
        // than ten pages in the diary or the file would run into the next range.
        Canvas sheet = parchment(kDiaryPage.size(), kParchment, i + 20);
        // Darkens the left 34 units, the side next to the spine. It comes before the writing so
        // that the ink is not shaded.
        sheet.fill(rectangle(sheet.box()),
                   linear({0, 0}, {34, 0}, kInk.faded(0.55), kInk.faded(0)));
        writeNumberedPage(sheet, pages, i, sheet.box(), kHand);
        // Picture names count from zero while the printed number counts from one, so day0 shows
        // page 1.
        file.addImage("day" + std::to_string(i), keyedImage(sheet));
    }
}

void paintFolder(Canvas& canvas) {
    constexpr Box kOpen{78, 88, 472, 330};
    paintShadow(canvas, kOpen);
    canvas.fill(rounded({420, 66, 110, 40}, 7), kFolder);
    canvas.fill(rounded(kOpen, 7), topToBottom(kOpen, kFolder, kFolder.lit(0.65)));
    canvas.fill(rectangle({434, 72, 82, 18}), kParchment);
    canvas.text("서류철", {475, 86}, {13, Typeface::SansBold, Align::Centre}, kInk);
    // The open folder spans x 78 to 550, so its middle is 314. The crease is centred there, and
    // kFilePage starts there too.
    canvas.fillSoft(rectangle({311, kOpen.y, 6, kOpen.height}), kBlack.faded(0.7), 5);
    canvas.fill(polygon({{90, 310}, {200, 340}, {298, 340}, {298, 406}, {90, 406}}),
                kBlack.faded(0.2));
}

void addFile(PictureWriter& file, const Canvas& desk, std::span<const DocumentPage> pages) {
    file.addImage("File(back)", patch(desk, kWholeScreen, paintFolder));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Canvas sheet = parchment(kFilePage.size(), rgb(0xE4DCC4), i + 30);
        writeNumberedPage(sheet, pages, i, sheet.box(), {17, Typeface::Sans, Align::Centre});
        file.addImage('r' + std::to_string(i), keyedImage(sheet));
    }
}

Canvas openRoll(const Canvas& desk) {
    constexpr Bounds kSheet{168, 56, 472, 436};
    const Box sheet = boxOf(kSheet);
    // The desk is shared with the other documents, so the roll is painted on a copy and leaves it
    // bare.
    Canvas canvas = desk.copy();
    paintShadow(canvas, sheet);
    canvas.draw(parchment(kSheet.size(), rgb(0xDCC08C), 40), sheet.at(0, 0));
    canvas.stroke(rectangle({184.5, 84.5, 271, 326}), kRedInk.faded(0.6));
    // The rollers cover y 40 to 72 and 422 to 454, and so hide both ends of the sheet, at 56 and
    // 436.
    for (const double y : {40, 422}) {
        const Box roller{sheet.x - 5, y, sheet.width + 10, 32};
        paintShadow(canvas, roller.inset(4));
        paintRoller(canvas, roller);
    }
    return canvas;
}

void addRoll(PictureWriter& file, const Canvas& desk, std::span<const DocumentPage, 10> pages) {
    // The names skip ex08, so index 8 is ex09 and they cannot be built from the index. There must
    // be as many as the span has pages, and the fixed size of ten holds callers to that.
    constexpr std::string_view kNames[] = {"ex00", "ex01", "ex02", "ex03", "ex04",
                                           "ex05", "ex06", "ex07", "ex09", "ex10"};
    const Canvas roll = openRoll(desk);
    file.addImage("Roll(back)", opaqueImage(roll));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // These pages have no sheet of their own: the text goes straight onto the open roll, so
        // the roll's backdrop has to be painted first.
        file.addImage(kNames[i], overlay(roll, kRollPage, [&](Canvas& canvas) {
                          writeNumberedPage(canvas, pages, i, boxOf(kRollPage),
                                            {23, Typeface::SerifBold, Align::Centre});
                      }));
    }
}

}  // namespace

std::string chooserPictures() {
    PictureWriter file;
    for (const KindButton& button : kKindButtons) {
        // The plain name is the lit button and the one with a U in front is the unlit one, as in
        // Paper and UPaper.
        file.addImage('U' + std::string(button.name), kindButton(button, false));
        file.addImage(button.name, kindButton(button, true));
    }
    return file.bytes();
}

std::string documentPictures(const Documents& documents) {
    PictureWriter file;
    // Painted once and passed on as const, so that the same desk lies behind every kind of
    // document.
    const Canvas desk = deskTop();
    addControls(file);
    for (const auto& [name, page] : documents.papers) file.addImage(name, loosePaper(desk, page));
    addDiary(file, desk, documents.diary);
    addFile(file, desk, documents.file);
    addRoll(file, desk, documents.roll);
    return file.bytes();
}

}  // namespace tolven::interface
