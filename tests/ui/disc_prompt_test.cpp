/*
 * Checks the question shown while a needed disc is missing, both at the start and on entering a
 * room. The tests take a disc out of the machine, look for the pictures of the question and its
 * buttons, then press cancel or put the disc back.
 */
#include "core/game.h"
#include "media/input_devices.h"
#include "support/game_fixture.h"

namespace tolven {
namespace {

class AskingForADisc : public GameFixture {
protected:
    /// The prompt goes by the corner of the cursor's picture, not by its tip.
    static constexpr Point tipFor(Point corner) { return corner + kCursorHotSpot; }
};

TEST_F(AskingForADisc, AtStartOnlyTheFirstDiscsButtonsWork) {
    machine.files().takeOutDisc(1);
    launch();
    EXPECT_EQ(player.pixelAt({5, 145}), 0);
    EXPECT_TRUE(shows({5, 146}, "cd2"));

    player.click(tipFor({250, 290}));  // The other question's cancel.
    EXPECT_TRUE(shows({172, 258}, "cd2"));

    // The left edge lies outside the button: 340 leaves it unlit, 341 lights it.
    player.pointAt(tipFor({340, 300}));
    EXPECT_TRUE(shows({340, 262}, "cd2"));
    player.click(tipFor({341, 300}));
    EXPECT_TRUE(shows({340, 262}, "cd2ok"));

    machine.files().putInDisc(1);
    // Once the disc is in, no second click is needed.
    player.passes(2);
    EXPECT_TRUE(shows({5, 146}, "mmback"));
}

TEST_F(AskingForADisc, CancelEndsTheProgram) {
    machine.files().takeOutDisc(1);
    launch();
    player.pointAt(tipFor({550, 295}));
    EXPECT_TRUE(shows({472, 260}, "cd2cancel"));
    player.click();
    EXPECT_FALSE(game->isRunning());
}

TEST_F(AskingForADisc, ARoomOfTheSecondDiscHasItsOwnQuestion) {
    constexpr Bounds kStairs{200, 270, 300, 320};  // Under that question's cancel.
    hall.spot("stairs", kStairs).go("UD지하제단", "altar");
    house.room("UD지하제단").block("altar");
    play();
    machine.files().takeOutDisc(2);

    player.pointAt(kStairs);
    int reads = 0;
    // The question keeps control inside player.click, so the test has to act from the mouse reads.
    // The tenth presses cancel; the twentieth puts the disc in, so that an unheard cancel fails
    // instead of hanging.
    machine.mouse().onRead = [&] {
        if (++reads == 10) {
            EXPECT_EQ(machine.display().pixelAt({5, 146}), pixelOf(standInColour("cd1")));
            EXPECT_EQ(machine.display().pixelAt({172, 258}), pixelOf(standInColour("cd1cancel")));
            machine.mouse().click();
        } else if (reads == 20) {
            ADD_FAILURE() << "cancel was not heard";
            machine.files().putInDisc(2);
        }
    };
    player.click();
    EXPECT_GT(reads, 10);
    EXPECT_FALSE(game->isRunning());
}

}  // namespace
}  // namespace tolven
