#include <initializer_list>
#include <ranges>
#include <string>
#include <vector>

#include "core/game.h"
#include "support/game_fixture.h"

namespace tolven {
namespace {

using testing::ElementsAre;

constexpr Point kPapers{170, 210};
constexpr Point kDiary{470, 210};
constexpr Point kFile{330, 330};
constexpr Point kRoll{320, 90};
constexpr Point kNext{610, 250};
constexpr Point kPrevious{25, 250};

class Documents : public GameFixture {
protected:
    /// Starts a game in which the player has picked up these.
    void playWith(std::initializer_list<const char*> items) {
        std::vector<Bounds> places;
        for (const char* item : items) {
            // The first item lies at x 50 to 90, the second at 100 to 140, so the spots do not
            // overlap.
            const int left = 50 * static_cast<int>(places.size() + 1);
            places.push_back({left, 50, left + 40, 90});
            hall.spot(item, places.back()).take(item, item);
        }
        play();
        for (const Bounds& place : places) player.take(place);
    }

    void open(Point kind) {
        player.click(place::kDocuments);
        player.click(kind);
    }

    /// Leafs to the end and back, and one page beyond each end.
    void expectPages(Point corner, const std::vector<std::string>& pages) {
        // The last click on next goes beyond the end; the way back then begins by finding the same
        // last page still there. The list must not be empty, as its front is read at the end.
        for (const std::string& page : pages) {
            EXPECT_TRUE(shows(corner, page)) << page;
            player.click(kNext);
        }
        for (const std::string& page : pages | std::views::reverse) {
            EXPECT_TRUE(shows(corner, page)) << page << " on the way back";
            player.click(kPrevious);
        }
        EXPECT_TRUE(shows(corner, pages.front()));
    }

    /// Where the page of the file begins in the next frame.
    int leftEdgeOf(std::string_view page) {
        player.frames();
        int x = 0;
        // The page is found by the colour that belongs to its name. If the row holds no such
        // pixel, the result is the width of the screen.
        const Pixel* row = machine.display().frame().row(103);
        while (x < kScreenSize.width && row[x] != pixelOf(standInColour(page))) ++x;
        return x;
    }
};

TEST_F(Documents, TheChooserLightsEveryKindButOpensOnlyWhatWasCollected) {
    house.item("IDiary").diary();
    playWith({"IDiary"});
    player.click(place::kDocuments);
    // Cleared with the chooser already open, so the check for silence at the end leaves out the
    // click that opened it.
    machine.clearRecords();

    const struct {
        std::string name;
        Point corner;
    } missing[] = {{"Paper", {116, 149}}, {"File", {278, 271}}, {"Roll", {265, 35}}};
    for (const auto& [name, corner] : missing) {
        EXPECT_TRUE(shows(corner, "U" + name));
        // The pointer lights the kind, but with nothing of it collected the click leaves the
        // chooser open.
        player.click(corner + Point{40, 40});
        EXPECT_TRUE(shows(corner, name));
    }

    player.click(kDiary);
    EXPECT_TRUE(shows({5, 470}, "Diary(back)"));
    EXPECT_TRUE(shows({196, 1}, "document"));
    player.pointAt(kNext);
    EXPECT_TRUE(shows({592, 142}, "next(on)"));
    EXPECT_TRUE(shows({6, 142}, "pre(off)"));

    // One right click leads from the page to the chooser, the next from there to the room.
    player.rightClick();
    EXPECT_TRUE(shows({413, 145}, "UBook"));
    EXPECT_NE(player.pixelAt({5, 5}), pixelOf(kPlainBackground));
    player.rightClick();
    EXPECT_EQ(player.pixelAt({413, 145}), pixelOf(kPlainBackground));
    EXPECT_THAT(machine.audio().played, testing::IsEmpty());
}

TEST_F(Documents, OneItemOpensAllPagesOfTheDiaryOrTheRoll) {
    house.item("IDiary").diary();
    house.item("IRoll").roll();
    playWith({"IDiary", "IRoll"});

    open(kDiary);
    expectPages({114, 45}, {"day0", "day1", "day2", "day3", "day4"});
    // Leaves the diary on its second page, to see that it opens at the first again.
    player.click(kNext);
    player.rightClick();
    player.click(kDiary);
    EXPECT_TRUE(shows({114, 45}, "day0"));

    player.rightClick();
    player.click(kRoll);
    EXPECT_TRUE(shows({187, 80}, "Roll(back)"));
    // The roll has no page ex08, so leafing goes from ex07 straight to ex09.
    expectPages({188, 80},
                {"ex00", "ex01", "ex02", "ex03", "ex04", "ex05", "ex06", "ex07", "ex09", "ex10"});
}

TEST_F(Documents, PapersRunInTheOrderOfTheirPictures) {
    house.item("IA").paper("paper2");
    house.item("IB").paper("paper0");
    house.item("IC").paper("paper1");
    house.item("ID").paper("paper0");
    // The items are taken with paper1, paper2, paper0 and paper0 again. The pages do not follow
    // that order, and the picture that two items share comes once.
    playWith({"IC", "IA", "ID", "IB"});
    open(kPapers);
    expectPages({0, 0}, {"paper0", "paper1", "paper2"});
}

TEST_F(Documents, APageOfTheFileSlidesAcrossAndTakesNoClicksMeanwhile) {
    house.item("IFile").file();
    playWith({"IFile"});
    open(kFile);
    EXPECT_EQ(leftEdgeOf("r0"), 314);

    player.click(kNext);
    // From 314 to 94 in steps of 11 makes 20 steps. The clicks on the way must neither hurry the
    // slide nor be kept for later.
    for (int x = 314; x >= 94; x -= 11) {
        EXPECT_EQ(leftEdgeOf("r0"), x);
        // At 94 the slide is over, and a click would turn another page.
        if (x > 94) player.click();
    }
    EXPECT_EQ(leftEdgeOf("r0"), 94);
    EXPECT_EQ(leftEdgeOf("r1"), 314);

    player.click(kPrevious);
    for (int x = 94; x <= 314; x += 11) EXPECT_EQ(leftEdgeOf("r0"), x);
    // The pointer is still on the previous button, but the first page has nowhere to go.
    player.click();
    EXPECT_EQ(leftEdgeOf("r0"), 314);
}

TEST_F(Documents, MissingPicturesAreNotDrawnAndTheRestWorksOn) {
    folder["Data/document.dat"] = PictureWriter().bytes();
    PictureWriter pages;
    for (const char* name : {"day1", "day3", "paper0"}) {
        pages.addImage(name, standInImage(name, {20, 20}));
    }
    folder["Data/document.spr"] = pages.bytes();
    house.item("IDiary").diary();
    house.item("IFile").file();
    house.item("IA").paper("paper0");
    house.item("IB").paper("paper1");
    playWith({"IDiary", "IFile", "IA", "IB"});

    open(kDiary);
    expectPages({114, 45}, {"day1", "day3"});
    player.rightClick();
    player.click(kFile);
    // No picture of the file is left at all; leafing and drawing must still get through.
    player.click(kNext);
    player.frames();
    player.rightClick();
    player.click(kPapers);
    expectPages({0, 0}, {"paper0"});
}

TEST_F(Documents, APlayThatEndsOverAnOpenDocumentLeavesNothingToTheNext) {
    house.item("IDiary").diary();
    house.item("IRoll").roll();
    constexpr Bounds kRollSpot{300, 200, 340, 240};
    hall.spot("roll", kRollSpot).take("IRoll", "roll");
    playWith({"IDiary"});
    open(kDiary);
    game->startCountdown(1000);
    player.wait(1100);
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("Gameoversauna"));

    player.frames();
    player.newGame();
    player.take(kRollSpot);
    // The new game has not collected the diary, so the click merely lights it. A page left over
    // from the old play would cover the chooser here.
    open(kDiary);
    EXPECT_TRUE(shows({413, 145}, "Book"));
    player.click(kRoll);
    EXPECT_TRUE(shows({188, 80}, "ex00"));
}

}  // namespace
}  // namespace tolven
