/*
 * Steps the running game through passes of one millisecond and checks when it draws, what counts
 * as play time, when clicks are taken, and what a right click puts in the player's hand. A test
 * builds its rooms first, then starts with play() or launch(), and from there acts through the
 * player helper. Times are compared as differences, so the length of the start-up does not matter.
 */
#include "core/game.h"
#include "support/game_fixture.h"
#include "ui/cursor_manager.h"
#include "ui/interface_bar.h"

namespace tolven {
namespace {

constexpr Bounds kDoor{50, 50, 150, 300};
constexpr Bounds kTable{300, 200, 340, 240};
constexpr Bounds kShelf{400, 200, 440, 240};

class MainLoop : public GameFixture {
protected:
    std::uint64_t framesPresented() { return machine.display().framesPresented(); }
};

TEST_F(MainLoop, DrawsAndCountsPlayTimeOnlyAfterMoreThanFiftyMilliseconds) {
    // The clock is 32 bits wide and starts ten seconds short of its wrap. The wait below ends with
    // under 100 milliseconds left, and three rounds of 51 passes make 153, so the wrap falls
    // within the checked rounds.
    machine.clock().set(0U - 10'000);
    play();
    player.waitUntil([&] { return machine.clock().now() > 0U - 100; }, "the clock to wrap");
    player.frames();

    for (int frame = 0; frame < 3; ++frame) {
        const std::uint64_t frames = framesPresented();
        const std::uint32_t playTime = game->playTimeMs();
        player.passes(50);
        EXPECT_EQ(framesPresented(), frames);
        EXPECT_EQ(game->playTimeMs(), playTime);
        player.passes();
        EXPECT_EQ(framesPresented(), frames + 1);
        EXPECT_EQ(game->playTimeMs(), playTime + 51);
    }
}

TEST_F(MainLoop, MoviesAndMenusCountAsPlayTimeButTheTitleDoesNot) {
    hall.spot("door", kDoor).run("film");
    house.event("film").movie("boilerdown");
    launch();
    player.wait(30'000);
    player.newGame();
    player.frames();
    const std::uint32_t playTime = game->playTimeMs();
    const std::uint64_t start = machine.clock().elapsed();
    EXPECT_LT(playTime, 10'000U);

    machine.movies().millisecondsPerFrame = 20'000;
    player.click(kDoor);
    player.openSystemMenu();
    player.wait(1000);
    // Play time moves on only with a drawn frame, so one more is needed before it can match the
    // clock.
    player.frames();
    EXPECT_GT(machine.clock().elapsed() - start, 41'000U);
    EXPECT_EQ(game->playTimeMs() - playTime, machine.clock().elapsed() - start);
}

TEST_F(MainLoop, DuringADelayFramesComeButNoClickCounts) {
    hall.spot("door", kDoor).go("h20").pausesAfterwards(500);
    house.room("H").block("h20").dark().spot("wall", kDoor).look("벽이다.");
    play();
    interfaceBar->obtainFlashlight();

    player.click(kDoor);
    const std::uint64_t start = machine.clock().elapsed();
    // The same place is a hot spot in h20 too, so this click would bring up its text if it
    // counted. The right click would light the flashlight, as h20 is dark.
    player.click(kDoor);
    player.rightClick();
    player.click(place::kBag);
    player.frames(3);
    player.waitUntil([] { return !game->delayStarted(); }, "the delay to end");

    // A delay of 500 is over once more than its length has gone by.
    EXPECT_EQ(machine.clock().elapsed() - start, 501U);
    EXPECT_EQ(player.dialogue(), "");
    EXPECT_FALSE(interfaceBar->isFlashlightLit() || interfaceBar->bagAnimation().isPlaying());
    player.click(kDoor);
    EXPECT_EQ(player.dialogue(), "벽이다.");
}

TEST_F(MainLoop, ADelayEndsEveryModeButAPuzzle) {
    play();
    game->enterEventMode();
    game->startDelay(100);
    // One pass into a delay of 100 the mode is already back to room play, so the running delay
    // does this, not its end.
    player.passes();
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);

    game->enterPuzzleMode();
    player.passes();
    EXPECT_EQ(game->mode(), GameMode::Puzzle);
}

class RightClick : public GameFixture {
protected:
    RightClick() {
        hall.spot("table", kTable).take("IKey", "key").atOnce();
        hall.spot("shelf", kShelf).take("IFlash(on)", "flashlight").atOnce();
    }

    void fetch(const Bounds& spot, std::string_view item) {
        player.click(spot);
        player.takeInHand(item);
    }

    /// What the player holds after each of so many right clicks.
    std::string cycle(int clicks) {
        std::string held;
        while (clicks-- > 0) {
            player.rightClick();
            player.frames();
            EXPECT_EQ(cursorManager->isHolding(), game->hasItemInHand());
            if (game->hasItemInHand()) held += "item ";
            else held += interfaceBar->isFlashlightLit() ? "light " : "nothing ";
        }
        return held;
    }
};

TEST_F(RightClick, GoesRoundWhatThePlayerHas) {
    hall.dark();
    play();
    EXPECT_EQ(cycle(2), "nothing nothing ");
    fetch(kShelf, "IFlash(on)");
    EXPECT_EQ(cycle(4), "light nothing light nothing ");
    fetch(kTable, "IKey");
    // The turn starts from the key in hand: light, nothing, the key again, light.
    EXPECT_EQ(cycle(4), "light nothing item light ");
}

TEST_F(RightClick, PassesOverTheFlashlightWhereItIsLight) {
    play();
    fetch(kShelf, "IFlash(on)");
    fetch(kTable, "IKey");
    EXPECT_EQ(cycle(3), "nothing item nothing ");
}

TEST_F(RightClick, TheFlashlightGoesOutInALightBlockAndTakesAClickToPutAway) {
    hall.dark().spot("door", kDoor).go("h20");
    house.room("H").block("h20").spot("back", kDoor).go("h19");
    play();
    fetch(kShelf, "IFlash(on)");
    ASSERT_EQ(cycle(1), "light ");

    player.click(kDoor);
    EXPECT_FALSE(interfaceBar->isFlashlightLit());
    player.click(kDoor);
    // A light block puts the light out but leaves the flashlight as the current choice. Back in
    // the dark, the first click moves on to nothing and the second comes round to light.
    EXPECT_EQ(cycle(2), "nothing light ");
}

TEST_F(RightClick, BelongsToWhateverIsInFrontOfTheRoom) {
    hall.dark().spot("door", kDoor).look("문이다.");
    play();
    fetch(kShelf, "IFlash(on)");

    player.click(kDoor);
    EXPECT_EQ(cycle(1), "nothing ");
    player.readDialogue();
    player.openSystemMenu();
    EXPECT_EQ(cycle(1), "nothing ");
    player.click(place::kBackToGame);
    EXPECT_EQ(cycle(1), "nothing ");
    player.waitForRoom();
    // The same dark block now gives light, so the clicks before it failed only because of what was
    // in front.
    EXPECT_EQ(cycle(1), "light ");
}

}  // namespace
}  // namespace tolven
