/*
 * Carries bottles between shelf, rack and hand and checks what is drawn, heard and said. A bottle
 * takes several frames to slide in or out, so much depends on whether a check draws a new frame,
 * as drawnAt and holds do, or looks at the present one, as isDrawnAt does. put() and move() only
 * click; a test that needs the bottle at rest afterwards has to let the frames pass. verdict()
 * asks the scene itself whether the rack is right.
 */
#include <string>

#include "puzzles/scene_fixture.h"

namespace tolven {
namespace {

using place::rackPlace;
using place::shelfBottle;
using testing::ElementsAre;

constexpr Point kRedOnShelf{516, 136};
constexpr Point kInFirstPlace{99, 70};

class WineRack : public SceneFixture {
protected:
    void SetUp() override { enter(PuzzleKind::WineRack); }

    void put(Hue bottle, int place) { scenes.carry(shelfBottle(bottle), rackPlace(place)); }
    void letBottlesSettle() { player.frames(kBottleFrames); }
    // The wait lets the bottle slide out and reach the hand; before that the second click would
    // have nothing to put down.
    void move(int from, int to) {
        player.click(rackPlace(from));
        letBottlesSettle();
        player.click(rackPlace(to));
    }
    std::string verdict() {
        player.click(place::kRackCheck);
        return player.readDialogue();
    }
};

TEST_F(WineRack, ABottleSlidesInAndOutOneFrameAtATime) {
    player.click(shelfBottle(Hue::Red));
    EXPECT_TRUE(holds("REDWINE0"));
    // holds() has just drawn a frame, and this looks at the same one: the bottle is in the hand
    // and gone from the shelf.
    EXPECT_FALSE(isDrawnAt(kRedOnShelf, "REDWINE0"));

    player.click(rackPlace(1));
    // The strip's last frame shows twice before the still picture of the resting bottle replaces
    // it.
    for (const int frame : {1, 2, 3, 3}) EXPECT_TRUE(drawnAt(kInFirstPlace, "REDWINE", frame));
    EXPECT_TRUE(drawnAt(kInFirstPlace, "REDWINEEND"));
    EXPECT_FALSE(holds("REDWINE0"));

    player.click(rackPlace(1));
    EXPECT_TRUE(drawnAt(kInFirstPlace, "REDWINE", 2));
    player.rightClick();  // Not heeded while the bottle moves.
    EXPECT_FALSE(holds("REDWINE0"));
    // On the way out the strip runs backwards: 2 in the frame before, 1 in this one.
    EXPECT_TRUE(isDrawnAt(kInFirstPlace, "REDWINE", 1));
    player.frames(2);
    EXPECT_TRUE(holds("REDWINE0"));
    EXPECT_TRUE(shows(kInFirstPlace, "Cpuzzle"));

    player.rightClick();
    EXPECT_TRUE(drawnAt(kRedOnShelf, "REDWINE0"));
    EXPECT_FALSE(holds("REDWINE0"));
    // Neither of the two right clicks has a sound.
    EXPECT_THAT(heard(), ElementsAre("Eclick", "Ebottlein", "Ebottleout"));
}

TEST_F(WineRack, ABottleSentBackFromTheShelfIsOfferedOnlyInTheNextPass) {
    player.click(shelfBottle(Hue::Red));
    player.rightClick();
    EXPECT_EQ(cursor(), CursorKind::Arrow);
    // The order matters: holds() draws the frame after which the cursor offers the bottle again.
    EXPECT_FALSE(holds("REDWINE0"));
    EXPECT_EQ(cursor(), CursorKind::Take);
}

TEST_F(WineRack, BottlesPutDownInQuickSuccessionAllShow) {
    put(Hue::Red, 1);
    player.frames();
    put(Hue::Blue, 9);
    // The red bottle has a head start. After these three frames it comes to rest in the same frame
    // in which the blue one shows the end of its strip.
    player.frames(kBottleFrames - 1);
    EXPECT_TRUE(drawnAt(kInFirstPlace, "REDWINEEND"));
    EXPECT_TRUE(isDrawnAt({267, 276}, "BLUEWINE", kBottleFrames - 1));
    EXPECT_TRUE(drawnAt({267, 276}, "BLUEWINEEND"));
}

TEST_F(WineRack, OnlyWhatAClickWouldActOnIsOutlined) {
    constexpr Point kFirstOutline{156, 60};
    player.pointAt(rackPlace(1));
    // With an empty hand an empty place offers nothing to do.
    EXPECT_FALSE(drawnAt(kFirstOutline, "OUTLINE1"));
    EXPECT_EQ(cursor(), CursorKind::Arrow);
    player.pointAt(shelfBottle(Hue::Red));
    EXPECT_TRUE(drawnAt(kRedOnShelf, "OUTLINE2"));
    EXPECT_EQ(cursor(), CursorKind::Take);

    player.click();
    player.pointAt(rackPlace(1));
    EXPECT_TRUE(drawnAt(kFirstOutline, "OUTLINE1"));
    EXPECT_FALSE(isDrawnAt(kRedOnShelf, "OUTLINE2"));
    player.click();
    // The outline stays although the hand is empty now, because the bottle just put down could be
    // taken again.
    EXPECT_TRUE(drawnAt(kFirstOutline, "OUTLINE1"));

    // The place is taken, so the blue bottle stays in the hand. Its click is still heard as the
    // last "Ebottlein".
    put(Hue::Blue, 1);
    EXPECT_FALSE(drawnAt(kFirstOutline, "OUTLINE1"));
    EXPECT_TRUE(holds("BLUEWINE0"));
    EXPECT_THAT(heard(), ElementsAre("Eclick", "Ebottlein", "Eclick", "Ebottlein"));
}

TEST_F(WineRack, WhatCountsIsWhenEachBottleWasLastPutOnACountingPlace) {
    EXPECT_EQ(verdict(), "wrong order");
    // The order on the counting places 1, 3, 4 and 6 is now red, violet, yellow, blue, which is
    // wrong. Putting the yellow bottle back on 4 makes it the last, and red, violet, blue, yellow
    // is right.
    put(Hue::Red, 6);
    put(Hue::Violet, 1);
    put(Hue::Yellow, 4);
    put(Hue::Blue, 3);
    EXPECT_EQ(verdict(), "wrong order");

    for (const int plainPlace : {2, 5, 7, 8, 9}) {
        move(4, plainPlace);
        // Stops the test at the first surprise, since a solved rack would make the remaining moves
        // meaningless.
        ASSERT_EQ(verdict(), "wrong order") << plainPlace;
        move(plainPlace, 4);
    }
    EXPECT_EQ(verdict(), "rack solved");
}

TEST_F(WineRack, TheCheckDoesNotTakeTheBottleInTheHand) {
    player.click(shelfBottle(Hue::Red));
    EXPECT_EQ(verdict(), "wrong order");
    EXPECT_TRUE(inScene());
    EXPECT_TRUE(holds("REDWINE0"));
}

TEST_F(WineRack, ABottlePutOnTheWayOutStaysThere) {
    scenes.carry(shelfBottle(Hue::Violet), place::wayOut(PuzzleKind::WineRack));
    // The bottle has to come to rest before the next click. That click finds the hand empty and
    // leaves the scene.
    letBottlesSettle();
    EXPECT_TRUE(drawnAt({20, 330}, "VIOLETWINEEND"));
    player.click();
    EXPECT_EQ(player.block(), "C055");
}

}  // namespace
}  // namespace tolven
