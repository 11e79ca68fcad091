/*
 * Runs events step by step and checks what each step shows, how long it holds the room back and
 * what makes the next one start. Nearly every test adds steps to the shared event, pulls the lever
 * that runs it and then watches screen, sounds, movies or countdown. A countdown as the last step
 * often serves as a marker: it takes no time, and once it runs, the steps before it are over.
 * Times are read from the machine's own clock, and the steps must be added before play().
 */
#include "rooms/event_runner.h"
#include "rooms/room_fixture.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

/// The lever starts `event`, and the shelf says a line.
class Events : public RoomFixture {
protected:
    // Both pictures start hidden, so when one is seen, a step has put it there.
    Events() {
        hall.sprite("face", kPicture).hidden();
        hall.animation("bat", kOtherPicture).hidden();
        hall.spot("", kShelf).look("shelf");
    }

    void playAndPull() {
        play();
        player.click(kLever);
    }

    std::uint64_t timeUntilRoom() {
        const std::uint64_t start = machine.clock().elapsed();
        player.waitForRoom();
        return machine.clock().elapsed() - start;
    }

    // Allows a few milliseconds more but none less: about(700) takes 700 to 705.
    static auto about(std::uint64_t milliseconds) {
        return testing::AllOf(testing::Ge(milliseconds), testing::Le(milliseconds + 5));
    }

    // Members are set up before the constructor's body and the tests, so these references can be
    // used in both.
    EventBuilder& event = house.event("event");
    ReactionBuilder& lever = hall.spot("", kLever).run("event");
};

TEST_F(Events, APictureAnAnimationAndASoundEachWaitForTheOneBefore) {
    addSounds({"Escream", "Ewings"}, 700);
    event.picture("face", 1000).animation("bat").withSound("Ewings").sound("Escream");
    playAndPull();

    // Still within the 1000 milliseconds of the picture: nothing else has begun, and the cursor is
    // away while the event runs.
    player.wait(850);
    EXPECT_TRUE(showsSprite());
    EXPECT_FALSE(showsCursor());
    EXPECT_THAT(machine.audio().playedNames(), IsEmpty());

    player.waitUntil([&] { return machine.audio().isPlaying("Ewings"); }, "the bat");
    EXPECT_TRUE(showsAnimation(kOtherPicture));
    EXPECT_FALSE(showsSprite());
    EXPECT_FALSE(machine.audio().isPlaying("Escream"));

    player.waitUntil([&] { return machine.audio().isPlaying("Escream"); }, "the scream");
    // Counted from the start of the scream, so only the length of that sound is left.
    EXPECT_THAT(timeUntilRoom(), about(700));
    EXPECT_FALSE(showsAnimation(kOtherPicture));
    EXPECT_TRUE(showsCursor());
}

TEST_F(Events, APanningPictureLastsAsLongAsItsPan) {
    hall.sprite("view", {0, 0}, IndexedImage::filled({740, 385}, kPlainSprite))
        .hidden()
        .pans(PanDirection::Right, 10);
    // No time is given for the picture, so the end of its pan is what gives the room back.
    event.picture("view");
    playAndPull();

    player.frames(5);
    EXPECT_TRUE(showsSprite());
    EXPECT_LT(timeUntilRoom(), 500);
    EXPECT_FALSE(showsSprite());
}

TEST_F(Events, ARippleLastsForItsDelayAndTheNextStepFollows) {
    IndexedImage stripes = IndexedImage::filled(kRoomViewSize, kPlainBackground);
    // Every third pixel differs, because a ripple over a view of one colour would not be visible.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 3) stripes.pixels[i] = 0;
    hall.background(stripes);
    event.ripple(2000).countdown(50'000);
    play();
    const auto view = [&] {
        player.frames();
        std::vector<Pixel> pixels;
        for (int y = 0; y < 190; ++y) {
            for (int x = 0; x < 480; ++x) pixels.push_back(machine.display().pixelAt({x, y}));
        }
        return pixels;
    };
    // Taken before the event starts, as the measure for both the rippling view and the one that
    // has come to rest.
    const std::vector<Pixel> still = view();

    player.click(kLever);
    player.wait(1900);
    EXPECT_TRUE(view() != still);
    EXPECT_FALSE(game->countdownRunning());
    player.wait(100);
    EXPECT_TRUE(game->countdownRunning());
    EXPECT_TRUE(view() == still);
}

TEST_F(Events, OnlyAnOpeningMovieRunsOnAndTheRestWaitsForTheNextClosedText) {
    event.movie("Aura").picture("face").movie("boilerdown").countdown(50'000);
    playAndPull();

    player.waitForRoom();
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("Aura", "boilerdown"));
    EXPECT_FALSE(game->countdownRunning());
    // Closing the shelf's line is what sets off the countdown left over from the event.
    answerTo(kShelf);
    EXPECT_TRUE(game->countdownRunning());
}

TEST_F(Events, TheNextPlayKnowsNothingOfAnEventThatWasCutShort) {
    event.ending().countdown(50'000);
    lever.says("last words");
    playAndPull();

    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("EndingFull", "EndingRoll"));
    // The countdown is still ahead and the lever's line unsaid when the endings lead to the menu.
    // Neither may turn up in the new game.
    player.passes(2);
    ASSERT_TRUE(game->menuScreensActive());
    EXPECT_FALSE(messageBoxManager->isVisible());
    player.newGame();
    EXPECT_FALSE(game->countdownRunning());
}

TEST_F(Events, ASceneHasItsCursorAndATextWithinItReturnsToIt) {
    event.picture("face", 100).scene("puzzle6");
    playAndPull();

    player.waitUntil([] { return game->mode() == GameMode::Puzzle; }, "the puzzle");
    EXPECT_TRUE(showsCursor());
    // The text is raised from outside the event while the scene is open; once it is read, the mode
    // must be the scene's again and not the room's.
    eventRunner->showTextThenResume("hint");
    EXPECT_EQ(player.readDialogue(), "hint");
    EXPECT_EQ(game->mode(), GameMode::Puzzle);
    EXPECT_TRUE(showsCursor());
}

TEST_F(Events, AWaitForTextLastsUntilTheLineIsClosed) {
    event.waitForText().countdown(50'000);
    lever.says("listen");
    playAndPull();

    player.wait(1000);
    EXPECT_FALSE(game->countdownRunning());
    // Reading the line also closes it, and that lets the countdown begin.
    EXPECT_EQ(player.readDialogue(), "listen");
    EXPECT_TRUE(game->countdownRunning());
}

TEST_F(Events, AWaitForTextEndsAtOnceEvenIfNoLineWasEverShownInThisRun) {
    event.picture("face").waitForText().countdown(50'000);
    play();
    player.save(1);
    // A fresh launch with a loaded game, so that no line has been shown since the program started.
    ASSERT_TRUE(player.launch());
    player.loadFromTitle(1);

    player.click(kLever);
    EXPECT_LT(timeUntilRoom(), 10);
    EXPECT_TRUE(game->countdownRunning());
}

TEST_F(Events, ALineSpokenOverASoundWaitsForTheSoundToo) {
    addSounds({"Ebell"}, 3000);
    event.sound("Ebell");
    lever.says("a bell");
    playAndPull();

    // Without the sound there would be nothing to wait for, so the 3000 milliseconds come from it
    // alone.
    EXPECT_THAT(timeUntilRoom(), about(3000));
}

TEST_F(Events, TheIntroStepLetsTheRoomSwimForSixSecondsAndThenTheHeroSpeaks) {
    event.picture("face").waitForTextThenIntro();
    playAndPull();

    // 5900 lies just before the end of the six seconds, and 200 more lie just after it.
    player.wait(5900);
    EXPECT_EQ(game->mode(), GameMode::IntroScene);
    EXPECT_TRUE(machine.audio().isPlaying("Eenter2"));
    player.wait(200);
    EXPECT_FALSE(machine.audio().isPlaying("Eenter2"));
    // Any line will do here; its words are not part of the test.
    EXPECT_NE(player.readDialogue(), "");
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
}

TEST_F(Events, AReactionDelayIsThatOfTheReactionsCaseEvenAfterAJump) {
    event.reactionDelay();
    // The first pull is one click short and takes the other case with 700, the second takes the
    // first case with 300. The loop below depends on that order.
    lever.needsClicks(2).delaysEvent(300).otherwise().runs("event").delaysEvent(700);
    hall.spot("", kDoor).go("h20").then().run("TIMEDELAY").delaysEvent(900);
    // A decoy in the block the door leads to: a delay looked up there would give 100 instead of
    // 900.
    landing.spot("", kTable).run("event").delaysEvent(100);
    play();

    for (const auto& [spot, delay] : {std::pair{kLever, 700}, {kLever, 300}, {kDoor, 900}}) {
        player.click(spot);
        EXPECT_THAT(timeUntilRoom(), about(delay));
    }
}

TEST_F(Events, OnlyACountdownOfMoreThanAHundredSecondsCanBePaused) {
    event.countdown(100'000);
    house.event("long").countdown(100'001);
    house.event("off").stopCountdown();
    hall.spot("", kDoor).run("long");
    hall.spot("", kTable).run("off");
    playAndPull();

    // Exactly 100'000 is still the plain kind, and one millisecond more makes the countdown
    // pausable.
    EXPECT_TRUE(game->isPlainCountdownRunning());
    player.click(kDoor);
    EXPECT_TRUE(game->countdownRunning() && game->countdownPausable());
    player.click(kTable);
    EXPECT_FALSE(game->countdownRunning());
}

TEST_F(Events, AStepWithNothingToWaitForGivesTheRoomBack) {
    event.picture("face").countdown(50'000);
    house.event("off").picture("face").stopCountdown();
    // The reaction that runs this sets no delay, so the step has nothing to wait for.
    house.event("delay").picture("face").reactionDelay();
    house.event("odd").picture("face").unknownStep();
    // None of these names exists, so even the 5000 milliseconds of the picture are passed over.
    house.event("gaps").picture("none", 5000).animation("none").sound("Enone");
    hall.spot("", kDoor).run("off");
    hall.spot("", kTable).run("delay");
    hall.spot("", kWindow).run("odd");
    const Bounds corner{560, 100, 620, 160};
    hall.spot("", corner).run("gaps").then().run("no such event");
    play();

    for (const Bounds& spot : {kLever, kDoor, kTable, kWindow, corner}) {
        player.click(spot);
        // The left edge in the message tells which of the five spots failed.
        EXPECT_LT(timeUntilRoom(), 10) << spot.left;
        EXPECT_TRUE(showsCursor());
    }
}

TEST_F(Events, TheChainWaitsForItsEvent) {
    event.animation("bat");
    // The mark is made by the chain's next reaction, so holding it shows how far the chain has
    // come.
    lever.then().handle().marks("after");
    playAndPull();

    EXPECT_TRUE(showsAnimation(kOtherPicture));
    EXPECT_FALSE(holds("after"));
    player.waitUntil([] { return game->mode() == GameMode::RoomPlay; }, "the bat to leave");
    EXPECT_TRUE(holds("after"));
}

TEST_F(Events, AWaitingTextEventSaysTheLineOfTheChainsReactionIfThereIsOne) {
    // The event waits in the landing until the next visit, and the way there decides whether it
    // has a line.
    hall.spot("", kTable).handle().changes("H", "h20").runs("TEXT");
    hall.spot("", kWindow).go("h20");
    hall.spot("", kDoor).handle().then().go("h20").says("first").says("second");
    play();

    player.click(kTable);
    EXPECT_EQ(answerTo(kWindow), "");
    // The first visit used up the waiting event, so the second way in needs a new play and another
    // click on the table.
    playAgain();
    player.click(kTable);
    EXPECT_EQ(answerTo(kDoor), "second");
}

TEST_F(Events, OpeningTheBagNeverStartsAStep) {
    event.movie("Aura").animation("bat").countdown(50'000);
    playAndPull();

    player.wait(1000);
    player.openBag();
    player.closeBag();
    // A closed text would move a waiting event on; closing the bag must leave the countdown
    // unstarted.
    EXPECT_FALSE(game->countdownRunning());
}

}  // namespace
}  // namespace tolven
