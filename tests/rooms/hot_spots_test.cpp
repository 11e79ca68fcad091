/*
 * Checks how hot spots answer the pointer: which of them are awake, what cursor they show, how one
 * click runs through a spot's chain of reactions, and when a resting pointer or a lit flashlight
 * counts. Each test describes its spots through the hall and landing builders, then calls play(),
 * and from there on acts through the player. Results are read from what is said, heard or shown,
 * and from the traces, items and block records in heroState.
 */
#include "rooms/room_fixture.h"
#include "ui/cursor_manager.h"
#include "ui/interface_bar.h"

namespace tolven {
namespace {

class HotSpots : public RoomFixture {
protected:
    // Takes a whole Bounds or a single Point, since the edge checks need exact pixels.
    CursorKind cursorOver(const auto& place) {
        player.pointAt(place);
        return cursorManager->cursorSprite().kind();
    }
};

TEST_F(HotSpots, TheCursorShowsTheFirstReactionOfAnActiveSpot) {
    hall.spot("", kDoor).go("h20").cursor(CursorShape::Left).then().look("second");
    // This spot and the next three each miss something a cursor needs: a kind that counts, being
    // awake, a usable cursor record, or a reaction at all.
    hall.spot("", kTable).reaction("Event").cursor(CursorShape::Look);
    hall.spot("", kShelf).inactive().look("asleep");
    hall.spot("", kLever).handle().record(Opcode::CursorKind, 9);
    hall.spot("", kWindow);
    play();

    // Going back to the door each time makes the arrow a real change, not one left over from the
    // spot before.
    for (const Bounds& spot : {kTable, kShelf, kLever, kWindow}) {
        EXPECT_EQ(cursorOver(kDoor), CursorKind::GoLeft);
        EXPECT_EQ(cursorOver(spot), CursorKind::Arrow) << spot.left;
    }
    // The door spans 50 to 150 across and 50 to 300 down. Points exactly on those four lines are
    // outside, while 51, 51 is inside.
    for (const Point edge : {Point{50, 100}, {150, 100}, {100, 50}, {100, 300}}) {
        EXPECT_EQ(cursorOver(Point{51, 51}), CursorKind::GoLeft);
        EXPECT_EQ(cursorOver(edge), CursorKind::Arrow);
    }
}

TEST_F(HotSpots, OverlappingSpotsAllGetTheClickInTheirOrder) {
    hall.spot("lower", kDoor).handle().marks("lower");
    // The jump passes only if the lower spot has already left its trace in the same click, so
    // reaching h20 proves the order. The trace of the top spot then shows that a jump does not cut
    // off the spots after it.
    hall.spot("upper", kDoor).go("h20").needs("lower");
    hall.spot("top", kDoor).handle().marks("top");
    play();

    player.click(kDoor);
    EXPECT_EQ(player.block(), "h20");
    EXPECT_TRUE(holds("top"));
    // The click is recorded under h19, where the spot lies, although the player is in h20 by now.
    EXPECT_TRUE(heroState->blockState("h19").clickedRects().at(house.spotId("h19", "upper")));
}

TEST_F(HotSpots, TheBlocksRecordOutranksATakenThingWhichOutranksTheScenario) {
    hall.sprite("key", kPicture);
    hall.spot("table", kTable).take("IKey", "key").atOnce().says("taken").wakesWithItem("IKey");
    hall.spot("", kLever).handle().activates("table");
    hall.spot("", kShelf).handle().deactivates("window");
    hall.spot("window", kWindow).look("window");
    play();

    EXPECT_THAT(answersTo(kTable, 2), ElementsAre("taken", ""));
    EXPECT_FALSE(showsSprite());
    // Owning IKey, which the wake condition names, does not bring the table back once its thing is
    // taken. The lever's entry in the block's record does.
    EXPECT_EQ(cursorOver(kTable), CursorKind::Arrow);
    player.click(kLever);
    EXPECT_EQ(cursorOver(kTable), CursorKind::Take);

    EXPECT_EQ(answerTo(kWindow), "window");
    player.click(kShelf);
    EXPECT_EQ(answerTo(kWindow), "");
}

TEST_F(HotSpots, AnInactiveSpotWakesOnlyWhenAllConditionsOfItsFirstReactionHold) {
    hall.spot("", kDoor).inactive().look("awake").wakesWith("pulled").wakesWithItem("IKey");
    // The wake condition sits on the second reaction. The first has none, so pulling the lever
    // leaves this spot asleep.
    hall.spot("", kWindow).inactive().look("never").then().look("nor this").wakesWith("pulled");
    hall.spot("", kLever).handle().marks("pulled");
    hall.spot("", kTable).take("IKey", "key");
    play();

    player.click(kLever);
    EXPECT_EQ(answerTo(kDoor), "");
    player.take(kTable);
    EXPECT_EQ(answerTo(kDoor), "awake");
    EXPECT_EQ(answerTo(kWindow), "");
}

// One click runs a and b. As b is used up by running, the chain pauses there, and c follows in the
// passes after the click instead of being lost.
TEST_F(HotSpots, AWokenSpotRunsOnInTheSameClickUntilAReactionIsUsedUp) {
    SpotBuilder& door = hall.spot("", kDoor).inactive();
    door.handle().wakesWith("pulled").marks("a");
    door.handle().wakesWith("pulled").marks("b").once();
    door.handle().marks("c");
    hall.spot("", kLever).handle().marks("pulled");
    play();

    player.click(kLever);
    player.click(kDoor);
    EXPECT_TRUE(holds("a") && holds("b"));
    EXPECT_FALSE(holds("c"));
    player.passes();
    EXPECT_TRUE(holds("c"));
}

using Chains = RoomFixture;

TEST_F(Chains, EachReactionRunsOnceInAChainAndOnlyThoseNotUsedUpRunInTheNext) {
    SpotBuilder& door = hall.spot("", kDoor);
    door.look("a").once().then().look("b").then().look("c").once().then().look("d");
    hall.spot("", kTable).look("x").once().then().look("y").once();
    play();

    // The first click runs all four. It uses up a and c, so later chains are b d. At the table
    // both are used up, and the second click finds nothing to say.
    EXPECT_THAT(answersTo(kDoor, 3), ElementsAre("a b c d", "b d", "b d"));
    EXPECT_THAT(answersTo(kTable, 2), ElementsAre("x y", ""));
}

TEST_F(Chains, AFailingReactionEndsTheChainWhereverItStands) {
    SpotBuilder& door = hall.spot("", kDoor);
    door.look("a").once().then().look("b").needs("pulled").otherwiseSays("no").then().look("c");
    SpotBuilder& window = hall.spot("", kWindow).inactive();
    // A silent first reaction carries the wake condition, so the failure at b happens in the
    // middle of a woken spot's chain.
    window.handle().wakesWith("pulled");
    window.look("b").wakesWith("pulled").needs("never").otherwiseSays("no").then().look("c");
    hall.spot("", kLever).handle().marks("pulled");
    play();

    // The first click says a, fails at b and stops before c. The second has no a left and starts
    // with the failure.
    EXPECT_THAT(answersTo(kDoor, 2), ElementsAre("a no", "no"));
    player.click(kLever);
    EXPECT_EQ(answerTo(kDoor), "b c");
    EXPECT_EQ(answerTo(kWindow), "no");
}

TEST_F(Chains, AnExtinctReactionSilencesAllThatFollowItForAsLongAsItIsExtinct) {
    hall.spot("", kDoor).look("a").marksForNow("seen").diesWith("seen").then().look("b");
    hall.spot("", kWindow).look("alive").diesWith("seen").diesWithItem("IKey");
    hall.spot("", kLever).handle().marksForNow("something else");
    hall.spot("", kTable).take("IKey", "key");
    play();

    // Saying a sets the trace that makes a extinct, so b is already silenced within the first
    // click, though b has no such condition itself.
    EXPECT_THAT(answersTo(kDoor, 2), ElementsAre("a", ""));
    // One of the two conditions is met here, and that is not enough to make the reaction extinct.
    EXPECT_EQ(answerTo(kWindow), "alive");
    player.take(kTable);
    // A live look makes a click sound, so asking for sounds shows that the spot does not react at
    // all.
    EXPECT_THAT(soundsOf(kWindow), IsEmpty());
    // The new passing trace replaces "seen", which brings the door's first reaction back to life.
    player.click(kLever);
    EXPECT_EQ(answerTo(kDoor), "a");
}

TEST_F(Chains, AChainGoesOnAfterAJumpAndAfterAYesButNotAfterANo) {
    hall.spot("", kTable).take("IKey", "key").then().look("taken");
    hall.spot("", kDoor).go("h20").then().look("arrived");
    play();

    player.click(kTable);
    player.click(place::kTakeNo);
    // Gives the chain time to go on, so that the silence after the No means something.
    player.passes();
    EXPECT_EQ(player.readDialogue(), "");
    player.take(kTable);
    player.passes();
    EXPECT_EQ(player.readDialogue(), "taken");
    // The rest of the chain belongs to the hall's door but is spoken in h20.
    EXPECT_EQ(answerTo(kDoor), "arrived");
    EXPECT_EQ(player.block(), "h20");
}

TEST_F(Chains, TakingAThingInMidChainLeavesTheSpotOnUnlessAHoverReactionWasPassedOver) {
    hall.spot("", kTable).look("table").then().take("IKey", "key").atOnce().once();
    SpotBuilder& shelf = hall.spot("", kShelf);
    // Differs from the table's chain by the hover reaction that a click passes over on the way to
    // the take. That is what switches the spot off afterwards.
    shelf.look("shelf").then().look("hover").onHover(500).then().take("IRuby", "ruby").atOnce();
    play();

    EXPECT_THAT(answersTo(kTable, 2), ElementsAre("table", "table"));
    EXPECT_THAT(answersTo(kShelf, 2), ElementsAre("shelf", ""));
    EXPECT_TRUE(owns("IKey") && owns("IRuby"));
}

class Hovering : public RoomFixture {
protected:
    /// How long the pointer rests on the spot before something is said; 0 if nothing is.
    std::uint64_t restUntilSpoken(const Bounds& spot) {
        // Time is read from the test machine's clock, so results are exact to the millisecond.
        // Waiting ends after 3000 ms, which must stay longer than the delays under test.
        const std::uint64_t start = machine.clock().elapsed();
        for (player.pointAt(spot); machine.clock().elapsed() - start < 3000; player.passes()) {
            if (game->mode() == GameMode::Event) return machine.clock().elapsed() - start;
        }
        return 0;
    }

    /// The timers count from the moment the pointer leaves a spot.
    void leaveASpot() {
        // The lever has to be a spot, because going from wall to wall would leave nothing and
        // start no timer.
        player.pointAt(kLever);
        player.pointAt(kBareWall);
    }

    // Needs a table that offers IFlash(on) and a game already playing. The flashlight ends up in
    // the hand but unlit; a right click lights it.
    void takeFlashlight() {
        player.take(kTable);
        player.takeInHand("IFlash(on)");
    }

    // Has no reactions and exists for leaveASpot(). As a member it is built before the test body,
    // and so before play().
    SpotBuilder& lever = hall.spot("", kLever);
};

TEST_F(Hovering, ATimerFiresOnceInARunAndClicksPassItOver) {
    hall.spot("", kDoor).look("hm").onHover(1500).then().look("door");
    play();

    EXPECT_EQ(answerTo(kDoor), "door");
    leaveASpot();
    // The delay must be exceeded, not just reached: 1500 ms is still silent and 1501 fires.
    EXPECT_EQ(restUntilSpoken(kDoor), 1501);
    EXPECT_EQ(player.readDialogue(), "hm");
    EXPECT_EQ(restUntilSpoken(kDoor), 0);
    playAgain();
    EXPECT_EQ(restUntilSpoken(kDoor), 0);
}

TEST_F(Hovering, ARepeatingTimerCountsFromItsLastFiringEvenWhenTheReactionIsDone) {
    hall.spot("", kDoor).handle().onEveryHover(1000).once().sounds("button");
    play();

    leaveASpot();
    player.pointAt(kDoor);
    // 3500 ms hold three intervals of just over 1000 ms; a fourth firing would need more than
    // 4000.
    player.wait(3500);
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("button", "button", "button"));
}

TEST_F(Hovering, ASpotThatThePlayerArrivesOnWaitsUntilHeHasLeftIt) {
    hall.spot("", kDoor).go("h20");
    // Lies in the same place as the hall's door, so the pointer is already on it when the player
    // arrives.
    landing.spot("", kDoor).look("hm").onHover(500);
    play();

    player.click(kDoor);
    EXPECT_EQ(restUntilSpoken(kDoor), 0);
    player.pointAt(kBareWall);
    EXPECT_EQ(restUntilSpoken(kDoor), 501);
}

TEST_F(Hovering, WhatNeedsTheFlashlightShowsOnlyInItsBeam) {
    hall.dark().spot("", kTable).take("IFlash(on)", "torch");
    hall.spot("", kDoor).look("once").onHover(500).needsFlashlight();
    hall.spot("", kWindow)
        .look("always")
        .linesRunOut()
        .onHover(500)
        .needsFlashlightEveryTime()
        .says("again");
    play();

    takeFlashlight();
    EXPECT_EQ(restUntilSpoken(kDoor), 0);
    leaveASpot();
    player.rightClick();
    EXPECT_GT(restUntilSpoken(kDoor), 0);
    EXPECT_EQ(player.readDialogue(), "once");
    EXPECT_EQ(restUntilSpoken(kDoor), 0);
    EXPECT_GT(restUntilSpoken(kWindow), 0);
    EXPECT_EQ(player.readDialogue(), "always again");
}

using Flashlight = Hovering;

// Right clicks light the flashlight, put it out and light it again. The shelf, once seen by its
// light, answers in the dark too, while the window asks again.
TEST_F(Flashlight, AReactionNeedsItOnceUnlessItKeepsTheNeed) {
    hall.dark().spot("", kTable).take("IFlash(on)", "torch");
    hall.spot("", kShelf).look("seen").needsFlashlight().otherwiseSays("dark");
    hall.spot("", kWindow).look("seen").needsFlashlightEveryTime().otherwiseSays("dark");
    hall.spot("", kDoor).go("h20");
    play();

    takeFlashlight();
    EXPECT_EQ(answerTo(kShelf), "dark");
    player.rightClick();
    EXPECT_EQ(answerTo(kShelf), "seen");
    EXPECT_EQ(answerTo(kWindow), "seen");
    player.rightClick();
    EXPECT_EQ(answerTo(kShelf), "seen");
    EXPECT_EQ(answerTo(kWindow), "dark");

    player.rightClick();
    // Without this check the last expectation would also pass if the light had been out before the
    // jump.
    ASSERT_TRUE(interfaceBar->isFlashlightLit());
    player.click(kDoor);
    EXPECT_FALSE(interfaceBar->isFlashlightLit());
}

}  // namespace
}  // namespace tolven
