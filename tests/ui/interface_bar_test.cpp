/*
 * Checks the bar at the edge of the play screen: the hero's face that chews gum, the flashlight
 * icons, and the bag and document buttons. Gum goes from the hand to the face by a click, is timed
 * while the play runs, and is handed back as IChew by a later click on the face. The tests move
 * the clock, click the face and compare its line, its frames and the bag.
 */
#include "ui/interface_bar.h"

#include "core/game.h"
#include "ui/play_screen_fixture.h"

namespace tolven {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

constexpr Point kFace{15, 393};
constexpr int kFirstChewingFrame = 140;

class Gum : public PlayScreenFixture {
protected:
    Gum() {
        house.line(FixedLine::GumTaken, "껌을 씹는다.")
            .line(FixedLine::GumStillSweet, "아직 달다.")
            .line(FixedLine::GumChewed, "다 씹었다.");
        house.item("IChew");
    }

    // Gives an empty string if the click brings up no line.
    std::string clickTheFace() {
        player.click(place::kPortrait);
        return player.readDialogue();
    }

    void chew() {
        player.takeInHand("IGum");
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(clickTheFace(), "껌을 씹는다.");
    }
};

TEST_F(Gum, IsChewedAfterTwentySeconds) {
    playWith({"IGum"});
    chew();
    EXPECT_THAT(bag(), IsEmpty());
    EXPECT_FALSE(game->hasItemInHand());
    EXPECT_THAT(watch(kFace, "hero", 10), Each(Ge(kFirstChewingFrame)));

    player.wait(18'000);
    EXPECT_EQ(clickTheFace(), "아직 달다.");
    // The two waits make 19.5 seconds. The frames watched and the lines read take time as well and
    // fill up the twenty.
    player.wait(1500);
    EXPECT_EQ(clickTheFace(), "다 씹었다.");
    EXPECT_THAT(bag(), ElementsAre("IChew"));
    EXPECT_EQ(clickTheFace(), "");
}

TEST_F(Gum, StaysInTheMouthWhileTheBagIsFull) {
    layOut("IKey");
    Names items = aBagful();
    items.front() = "IGum";
    playWith(items);
    chew();
    // Chewing freed a place in the bag. The key fills it, so there is no room for IChew.
    player.take(spotOf(0));
    player.wait(21'000);
    EXPECT_EQ(clickTheFace(), "가방에 빈곳이 없군...");
    EXPECT_TRUE(interfaceBar->isChewing());
}

TEST_F(Gum, ChewedItIsTheHerosEvenIfTheBagCannotHoldIt) {
    constexpr Bounds kWall{200, 50, 300, 150};
    house.item("IChew").unrecorded();
    hall.spot("wall", kWall).inactive().look("붙였다.").wakesWithItem("IChew");
    playWith({"IGum"});
    chew();
    player.wait(20'500);
    ASSERT_EQ(clickTheFace(), "다 씹었다.");

    EXPECT_THAT(bag(), IsEmpty());
    // The wall wakes with IChew, so its line shows that the hero counts as having the item
    // although the bag is empty.
    player.click(kWall);
    EXPECT_EQ(player.readDialogue(), "붙였다.");
}

TEST_F(Gum, NoOtherItemIsEatenInItsPlace) {
    playWith({"IKey", "IGum"});
    player.takeInHand("IKey");
    player.rightClick();
    player.openBag();
    player.select("IGum");
    player.closeBag();
    player.rightClick();

    EXPECT_EQ(clickTheFace(), "");
    EXPECT_THAT(bag(), ElementsAre("IGum", "IKey"));
}

TEST_F(Gum, AWordAboutItLeavesTheOpenBagInCharge) {
    playWith({"IGum"});
    chew();
    player.openBag();
    EXPECT_EQ(clickTheFace(), "아직 달다.");
    EXPECT_EQ(game->mode(), GameMode::ItemWindow);
}

TEST_F(Gum, EndsWithThePlayAndGoesOnInASavedGame) {
    playWith({"IGum"});
    chew();
    player.wait(15'000);
    clickTheFace();
    // Read right before saving, because the value after loading has to match exactly.
    const int chewedMs = interfaceBar->chewingElapsed();
    player.save(1);

    player.quitToTitle();
    player.newGame();
    EXPECT_THAT(watch(kFace, "hero", 100), Each(Lt(kFirstChewingFrame)));

    player.load(1);
    EXPECT_EQ(interfaceBar->chewingElapsed(), chewedMs);
    EXPECT_THAT(watch(kFace, "hero", 10), Each(Ge(kFirstChewingFrame)));
    EXPECT_EQ(clickTheFace(), "아직 달다.");
    // The 15 seconds before saving and these 5 reach the twenty; a count that restarted at loading
    // would not.
    player.wait(5000);
    EXPECT_EQ(clickTheFace(), "다 씹었다.");
}

using Icons = PlayScreenFixture;

TEST_F(Icons, AUsedFlashlightMovesFromTheBagToTheBar) {
    constexpr Point kUnlit{574, 394};
    constexpr Point kLit{595, 410};
    hall.dark();
    playWith({"IFlash(on)"});
    // Where no icon is drawn, the bar's own picture "inter" shows.
    EXPECT_TRUE(shows(kUnlit, "inter"));

    player.takeInHand("IFlash(on)");
    EXPECT_THAT(bag(), IsEmpty());
    EXPECT_TRUE(shows(kUnlit, "flash(gray)"));
    player.rightClick();
    EXPECT_TRUE(shows(kUnlit, "inter"));
    EXPECT_TRUE(shows(kLit, "flash"));

    player.quitToTitle();
    player.newGame();
    EXPECT_TRUE(shows(kUnlit, "inter"));
    EXPECT_TRUE(shows(kLit, "inter"));
}

TEST_F(Icons, OnlyClickWhileTheHandIsFull) {
    // Gives the documents button something to open, so that the full hand is what keeps the mode
    // unchanged.
    house.item("Letter").paper("paper0");
    playWith({"IKey", "Letter"});
    player.takeInHand("IKey");
    machine.clearRecords();

    player.click(place::kBag);
    player.click(place::kDocuments);
    player.frames(5);
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("Eclick3", "Eclick3"));
}

}  // namespace
}  // namespace tolven
