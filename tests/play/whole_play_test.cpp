// The sample house is played from the logos to each of its ends, by pointer alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/game.h"
#include "play/sample_house.h"
#include "play/visitor.h"

namespace tolven {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Gives every test its own machine with a new game begun on it, and checks afterwards that the
// play raised no message box, logged nothing and missed no file but the expected ones.
class WholePlay : public testing::Test {
protected:
    void SetUp() override {
        // A failure here leaves SetUp() at once, and the body of the test is then not run.
        ASSERT_TRUE(player.launch());
        player.newGame();
    }

    void TearDown() override {
        EXPECT_THAT(machine.window().messageBoxTexts(), IsEmpty());
        EXPECT_THAT(machine.logLines, IsEmpty());
        // Only empty slots are asked for in vain, and the rooms of disc two on disc one.
        EXPECT_THAT(machine.files().missing,
                    Each(AnyOf(StartsWith("Data/savedata"),
                               AllOf(StartsWith("disc1/Data/"), HasSubstr("지하")))));
    }

    // Saves, launches again on the same machine and loads. The machine outlives the launch, and
    // with it the saved file and the list of movies played so far. Slot 2 is used here, which
    // leaves slot 1 to the test that keeps a save of its own.
    void restartFromASave() {
        player.save(2);
        ASSERT_TRUE(player.launch());
        player.loadFromTitle(2);
    }

    void expectEndWith(std::string_view movie) {
        // The title is awaited first, because the movie of the ending has been played by then and
        // is the last in the list.
        player.waitUntil([] { return game->menuScreensActive(); }, "the title");
        EXPECT_EQ(machine.movies().playedNames().back(), movie);
    }

    /// What the last play left behind must not spoil the next.
    void expectANewGameCanBeWon() {
        player.passes();
        player.newGame();
        visitor.play(Step::Entrance, Step::Altar);
        expectEndWith("EndingRoll");
    }

    /// Looks at, or tries, each of these, and expects to hear something every time.
    void examine(std::initializer_list<std::string_view> spots) {
        // Every spot is touched twice, so that a second try must not fall silent either. The mode
        // shows that the touch brought up no question and no scene, which is how a spot tried too
        // early has to behave.
        for (const std::string_view spot : spots) {
            EXPECT_NE(visitor.touch(spot), "") << spot;
            EXPECT_NE(visitor.touch(spot), "") << spot << ", again";
            EXPECT_EQ(game->mode(), GameMode::RoomPlay) << spot;
        }
    }

    void enterAndLeave(std::string_view spot, PuzzleKind puzzle) {
        // The name is copied before the scene starts, to be compared with the block on screen
        // after it.
        const std::string block = player.block();
        visitor.touch(spot);
        visitor.scenes().leave(puzzle);
        visitor.settle();
        EXPECT_EQ(player.block(), block);
    }

    // The order of these members matters: the player is built on the machine and the visitor on
    // both, and members are constructed in the order in which they are declared.
    TestPlatform machine{SampleHouse::get().folder()};
    Player player{machine};
    Visitor visitor{player, machine};
};

TEST_F(WholePlay, FromTheLogosToTheEndingWithARestartOnTheWay) {
    visitor.play(Step::Entrance, Step::WineRack);
    restartFromASave();
    visitor.play(Step::BoilerRoom, Step::Altar);

    // One list covers both launches, so the logos appear twice. The opening appears once, because
    // the second launch loads a save instead of beginning a new game.
    EXPECT_THAT(machine.movies().playedNames(),
                ElementsAre("GARVIC.avi", "logo.avi", "opening", "GARVIC.avi", "logo.avi",
                            "boilerdown", "Aura", "descent.avi", "EndingFull", "EndingRoll"));
}

TEST_F(WholePlay, EveryStepSurvivesASaveAndARestart) {
    for (int step = 0; step < kStepCount; ++step) {
        // Saves before each step, the first included, except while the steam is counting down.
        // That is the case after KeyBlocks, so Dial follows it without a restart.
        if (!game->isPlainCountdownRunning()) restartFromASave();
        visitor.play(static_cast<Step>(step));
    }
    expectEndWith("EndingRoll");
}

TEST_F(WholePlay, WhatWasOpenedCloseUpIsOpenFromAcrossTheRoom) {
    constexpr Point kOnTheRack{300, 200};
    constexpr Point kOnTheIronDoor{530, 180};
    // Waits before it reads, since the pixel would otherwise come from the transition between two
    // blocks and differ for the wrong reason.
    const auto seenAt = [&](Point point) {
        player.frames(5);  // Until the mosaic is gone.
        return player.pixelAt(point);
    };
    // The rack is read in C012, where the Grate step ends, and the iron door in boil001, where the
    // BoilerRoom step ends. Dial ends in boil001 too, so the door can be compared right after the
    // restart, and the rack after going back to C012.
    visitor.play(Step::Entrance, Step::Grate);
    const Pixel rack = seenAt(kOnTheRack);
    visitor.play(Step::WineRack, Step::BoilerRoom);
    const Pixel ironDoor = seenAt(kOnTheIronDoor);
    visitor.play(Step::KeyBlocks, Step::Dial);
    restartFromASave();

    EXPECT_NE(seenAt(kOnTheIronDoor), ironDoor);
    visitor.walk({"back", "back"}, "C012");
    EXPECT_NE(seenAt(kOnTheRack), rack);
}

TEST_F(WholePlay, TheCooledBoilerReadsSafeEvenAfterARestart) {
    constexpr Point kOnTheSafeReading{281, 163};
    // BoilerRoom and Dial both end in boil001, so the two readings of this point come from the
    // same block and differ only by what was done in between.
    visitor.play(Step::Entrance, Step::BoilerRoom);
    player.frames(5);
    const Pixel hot = player.pixelAt(kOnTheSafeReading);
    visitor.play(Step::KeyBlocks, Step::Dial);
    restartFromASave();

    player.frames(5);
    EXPECT_NE(player.pixelAt(kOnTheSafeReading), hot);
}

TEST_F(WholePlay, TheSteamKills) {
    visitor.play(Step::Entrance, Step::KeyBlocks);
    visitor.walk({"back"}, "boil001");
    // Entering the dial scene and leaving it unsolved does not stop the steam: the wait that
    // follows still ends the game.
    enterAndLeave("dial", PuzzleKind::Temperature);
    player.wait(100'000);
    expectEndWith("Gameoversauna");
    // The new game starts in the same run of the program as the lost one, so a countdown or scene
    // left over from it would show here.
    expectANewGameCanBeWon();
}

TEST_F(WholePlay, TheAxeKills) {
    visitor.play(Step::Entrance, Step::Keypad);
    visitor.touch("ahead");
    visitor.scenes().lose(PuzzleKind::AxeDodge);
    expectEndWith("gameoveraxe");
    expectANewGameCanBeWon();
}

TEST_F(WholePlay, TheGunKillsButTheSaveBeforeItCanStillBeWon) {
    visitor.play(Step::Entrance, Step::Axe);
    player.save(1);
    visitor.touch("gunman");
    visitor.scenes().lose(PuzzleKind::Shootout);
    expectEndWith("Gameoversmoke");

    // This time the title is left by loading slot 1, which was saved before the gunman was
    // touched, so the play goes on from the Duel step.
    player.passes();
    player.loadFromTitle(1);
    visitor.play(Step::Duel, Step::Altar);
    expectEndWith("EndingRoll");
}

TEST_F(WholePlay, TheBarrierFailsEvenAfterARestart) {
    visitor.play(Step::Entrance, Step::Duel);
    restartFromASave();
    // The barrier's time also runs out in a loaded game: 120,000 ms without a move are enough for
    // the losing movie.
    player.wait(120'000);
    expectEndWith("barrierfalse");
}

TEST_F(WholePlay, ACuriousPlayerIsAnsweredEverywhereAndLetInNowhereEarly) {
    examine({"clock", "curtains", "cellarDoor"});
    visitor.walk({"back"}, "h20");
    player.wait(2000);  // Long enough for the face in the mirror.
    examine({"mirror", "coat", "frontDoor"});
    visitor.walk({"back", "studyDoor"}, "s01");
    player.wait(3000);  // And for the fire.
    examine({"books", "dolls", "fireplace"});
    visitor.walk({"back", "stairs"}, "h21");
    examine({"portrait", "window"});
    // The goal is pray1 although "&praysecret" is touched last: it becomes an exit to pray2 only
    // when the doll is solved.
    visitor.walk({"chapelDoor", "&praysecret"}, "pray1");
    examine({"glass"});
    visitor.walk({"altar"}, "Pray09");
    examine({"tabernacle", "holders"});
    visitor.walk({"back", "doll"}, "Puzzlefront");
    enterAndLeave("doll", PuzzleKind::Doll);
    visitor.walk({"back", "back", "back", "passage"}, "Exr0012");
    examine({"door"});
    enterAndLeave("keypad", PuzzleKind::Keypad);

    // He has read the code somewhere, and leaves the chapel for last.
    visitor.touch("keypad");
    visitor.solve(PuzzleKind::Keypad);
    // With the keypad solved this early, the stairs still only answer. They are taken as an exit
    // further down, once the holy cross is made.
    examine({"stairs"});
    visitor.walk({"back"}, "h19");
    // Back in h19, where a new game begins, the steps can be played from the first one on,
    // whatever has been looked at before.
    visitor.play(Step::Entrance, Step::Study);
    visitor.use("IKey", "cellarDoor");
    examine({"archway", "wineViolet", "chalk"});
    player.rightClick();
    EXPECT_THAT(visitor.touch("chalk"), HasSubstr("분필"));
    visitor.touch("wineViolet");
    visitor.walk({"archway"}, "C012");
    examine({"barrels", "grate"});
    visitor.walk({"rack"}, "C055");
    // The yellow and blue wine are still lying at the grate, so the rack answers with words. After
    // the Grate step the same touch opens its scene.
    examine({"rack"});
    visitor.walk({"back"}, "C012");
    visitor.play(Step::Grate);
    visitor.walk({"rack"}, "C055");
    enterAndLeave("rack", PuzzleKind::WineRack);
    visitor.walk({"back"}, "C012");
    visitor.play(Step::WineRack, Step::BoilerRoom);
    examine({"plate", "dial"});
    visitor.walk({"ironDoor"}, "boil009");
    // The red block is fetched in the Doll step, which he has not played yet, so the lock stays
    // shut. After that step the same lock opens its scene.
    examine({"lock"});

    visitor.walk({"back", "back", "back", "back", "back"}, "h19");
    visitor.play(Step::Doll, Step::Candles);
    visitor.walk({"cellarDoor"}, "C010");
    player.rightClick();
    visitor.walk({"archway", "rack", "passage", "ironDoor"}, "boil009");
    enterAndLeave("lock", PuzzleKind::KeyBlocks);
    // The KeyBlocks step begins with the iron door of boil001, so he has to step back from the
    // lock first.
    visitor.walk({"back"}, "boil001");
    visitor.play(Step::KeyBlocks);
    // While the steam is on, the ruby brings words and no question. It is taken in the HolyCross
    // step, after the dial.
    examine({"ruby", "memo"});
    visitor.play(Step::Dial, Step::HolyCross);
    visitor.walk({"passage", "stairs"}, "ud01");
    examine({"dolls"});
    visitor.play(Step::Axe, Step::Duel);
    examine({"barrier", "uncle", "altar"});
    visitor.play(Step::Altar);
    expectEndWith("EndingRoll");
}

TEST_F(WholePlay, CandlesBroughtASecondTimeDoNotStayInTheHand) {
    visitor.play(Step::Entrance, Step::Doll);
    visitor.walk({"back", "altar"}, "Pray09");
    visitor.use("ICandle(All)", "holders");
    // Leaving the scene unsolved must allow the candles to be used on the holders again. Were they
    // still in the hand at the end, the touch inside take() would not end at a question and take()
    // would throw.
    visitor.scenes().leave(PuzzleKind::Candles);
    visitor.use("ICandle(All)", "holders");
    visitor.solve(PuzzleKind::Candles);
    EXPECT_NO_THROW(visitor.take("cross"));
}

TEST_F(WholePlay, WhatIsDroppedCanBeFetchedAgainAfterARestart) {
    visitor.play(Step::Entrance, Step::Candles);
    // One thing from each of four places is dropped: the key from the drawer, the red wine, the
    // red block and the cross. Each is then taken again where it was first found.
    for (const char* item : {"IKey", "IWine(Red)", "Iblock1", "ICross"}) visitor.drop(item);
    restartFromASave();

    visitor.walk({"studyDoor"}, "s01");
    visitor.take("wineRed");
    visitor.walk({"desk"}, "s02");
    // The drawer was opened in the Study step and stays so after the restart, so a single touch
    // now ends at the question.
    visitor.take("drawer");
    visitor.walk({"back", "back", "stairs"}, "h21");
    visitor.take("blockRed");
    // With the candles solved the altar leads to Pray10, not to Pray09 as before.
    visitor.walk({"chapelDoor", "altar"}, "Pray10");
    visitor.take("cross");
    visitor.walk({"back", "back", "back"}, "h19");
    visitor.play(Step::Storeroom, Step::Altar);
    expectEndWith("EndingRoll");
}

}  // namespace
}  // namespace tolven
