/*
 * Covers changes that reach a block from elsewhere: those a reaction sends to another block and
 * those a block makes some time after it is entered. The tests set up the hall and the landing,
 * block "h20" of room "H", then start the game and walk between them, by kDoor to the landing and
 * by kWindow back. What changed is read from spoken lines, sprites, sounds and the marks the
 * player holds. playAgain() separates what ends with a play from what lasts longer.
 */
#include "rooms/room_fixture.h"

namespace tolven {
namespace {

class Controls : public RoomFixture {
protected:
    Controls() { joinHallAndLanding(); }
};

TEST_F(Controls, AReactionChangesAnotherBlockForTheRestOfThePlay) {
    // Sprite and spot begin switched off, so seeing the one and getting an answer from the other
    // can only come from the lever.
    landing.sprite("ladder", kPicture).hidden();
    landing.spot("ladder", kTable).inactive().look("ladder");
    hall.spot("", kLever).handle().changes("H", "h20").shows("ladder").activates("ladder");
    play();

    player.click(kLever);
    player.click(kDoor);
    EXPECT_EQ(answerTo(kTable), "ladder");
    EXPECT_TRUE(showsSprite());

    playAgain();
    player.click(kDoor);
    EXPECT_EQ(answerTo(kTable), "");
    player.frames(2);
    EXPECT_FALSE(showsSprite());
}

TEST_F(Controls, OnlyTheFirstTwoApplyEachInItsOwnCase) {
    // The first pull falls short of the two clicks and applies the negated change, the second
    // applies the plain one. The third change has the same case as the first, yet its line is
    // never said.
    ReactionBuilder& lever = hall.spot("", kLever).handle().needsClicksEveryTime(2);
    lever.changes("H", "h20").says("passed");
    lever.changes("H", "h20").says("failed").negated();
    lever.changes("H", "h20").says("third");
    play();

    for (const char* line : {"failed", "passed"}) {
        player.click(kLever);
        EXPECT_EQ(answerTo(kDoor), line);
        player.click(kWindow);
    }
}

TEST_F(Controls, WaitingEventsRunInNameOrderAtTheNextVisitOnly) {
    addSounds({"Ea", "Eb"});
    // Both the events and the runs name "b" first, so hearing "Ea" first shows that the names
    // decide.
    house.event("b").sound("Eb");
    house.event("a").sound("Ea");
    hall.spot("", kLever).handle().changes("H", "h20").runs("b").runs("a").marks("heard");
    play();

    player.click(kLever);
    // The mark waits as well: pulling the lever alone does nothing in the hall.
    EXPECT_FALSE(holds("heard"));
    player.click(kDoor);
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("Ea", "Eb", "Efootstep"));
    EXPECT_TRUE(holds("heard"));

    player.waitForRoom();
    player.click(kWindow);
    // The second visit brings only the footstep, so the waiting events were used up by the first.
    EXPECT_THAT(soundsOf(kDoor), ElementsAre("Efootstep"));
}

using TimedControls = Controls;

TEST_F(TimedControls, TheDelayCountsFromTheLatestEntryAndTheChangeLastsForTheRun) {
    landing.sprite("ghost", kPicture).hidden();
    landing.spot("ghost", kTable).inactive().handle().marks("touched");
    landing.after(3000).shows("ghost").activates("ghost");
    play();

    player.click(kDoor);
    player.wait(2000);
    player.click(kWindow);
    player.wait(2000);
    player.click(kDoor);
    // 4000 milliseconds have passed since the first entry, more than the delay, but the second
    // entry starts the count anew. The click after 2998 still comes too early.
    player.wait(2998);
    player.click(kTable);  // Seen in the very pass at whose end the control fires.
    EXPECT_FALSE(holds("touched"));
    player.click();
    EXPECT_TRUE(holds("touched"));
    EXPECT_TRUE(showsSprite());

    playAgain();
    // The new play does not wait another 3000 milliseconds: the ghost is there within two frames.
    player.click(kDoor);
    player.frames(2);
    EXPECT_TRUE(showsSprite());
}

TEST_F(TimedControls, OneWaitsForItsTracesAndAThirdNeverApplies) {
    hall.sprite("first", kPicture).hidden();
    hall.sprite("third", kOtherPicture).hidden();
    hall.spot("", kLever).handle().marks("a");
    hall.spot("", kShelf).handle().marks("b");
    hall.after(100).needs("a").needs("b").shows("first");
    // The second control aims at a block that does not exist and still uses up the second place,
    // so the one after it never acts.
    hall.after(100, "H", "missing").shows("third");
    hall.after(100).shows("third");
    play();

    player.click(kLever);
    // Far longer than the delay, but only "a" is held. Once "b" is added the sprite shows without
    // a new wait.
    player.wait(1000);
    EXPECT_FALSE(showsSprite());
    player.click(kShelf);
    EXPECT_TRUE(showsSprite());
    EXPECT_FALSE(showsSprite(kOtherPicture));
}

TEST_F(TimedControls, NoneSwitchesASpotOffRunsAnEventOrActsWhenNegated) {
    house.event("clock").countdown(5000);
    landing.sprite("ghost", kPicture).hidden();
    landing.spot("table", kTable).look("table");
    // One control with three effects that must all fail to happen. The table has to keep
    // answering, which is why its spot starts out active.
    hall.after(100, "H", "h20").deactivates("table").runs("clock").says("unsaid");
    hall.after(100, "H", "h20").shows("ghost").negated();
    play();

    // Twice the delay, so a control that did act would have done so by now.
    player.wait(200);
    EXPECT_EQ(answerTo(kDoor), "");
    EXPECT_EQ(answerTo(kTable), "table");
    EXPECT_FALSE(game->countdownRunning());
    EXPECT_FALSE(showsSprite());
}

}  // namespace
}  // namespace tolven
