/*
 * Checks what a single reaction does once it is triggered: the sprites, traces, status, lines and
 * sounds of its passing and failing case, the conditions that choose between the two, and how
 * items are used and taken. Calls on a ReactionBuilder describe the passing case until otherwise()
 * turns to the failing one. As in the other room tests, the scenario is laid out before play(),
 * and answerTo() or soundsOf() then clicks a spot and collects the outcome.
 */
#include <set>

#include "rooms/room_fixture.h"
#include "ui/cursor_manager.h"
#include "ui/item_window.h"

namespace tolven {
namespace {

// The reply to an item that does not fit the place. It is compared letter for letter, so it must
// match the game's text exactly.
constexpr const char* kWrongItem = "이곳에 맞지 않는 아이템이다.";

using Reactions = RoomFixture;

TEST_F(Reactions, EachCaseHasItsOwnSpriteTraceAndStatus) {
    hall.sprite("open", kPicture).hidden();
    hall.sprite("alarm", kOtherPicture).hidden();
    // Both traces are needed. With a alone the failing case runs; b turns the next click into the
    // passing one.
    ReactionBuilder& door = hall.spot("", kDoor).handle().needs("a").needs("b").hides("alarm");
    door.setsSprite("open", true).marks("opened").feels(2);
    door.otherwise().setsSprite("alarm", true).marks("tried").feels(3);
    hall.spot("", kLever).handle().marks("a");
    hall.spot("", kShelf).handle().marks("b");
    play();

    player.click(kLever);
    player.click(kDoor);
    EXPECT_TRUE(!showsSprite() && showsSprite(kOtherPicture));
    EXPECT_TRUE(holds("tried") && !holds("opened"));
    EXPECT_EQ(heroState->status(), 3);

    player.click(kShelf);
    // The shelf sets no status of its own, so the 3 from the failed try stays.
    EXPECT_EQ(heroState->status(), 3);
    player.click(kDoor);
    EXPECT_TRUE(showsSprite() && !showsSprite(kOtherPicture));
    EXPECT_TRUE(holds("opened"));
    EXPECT_EQ(heroState->status(), 2);
}

TEST_F(Reactions, OnlyTheNewestPassingTraceHolds) {
    hall.spot("", kDoor).handle().marks("for good").then().handle().marksForNow("old");
    hall.spot("", kTable).handle().marksForNow("new");
    play();

    // The door's second reaction follows a silent one, and answerTo() gives the chain the passes
    // it may need to get there.
    answerTo(kDoor);
    EXPECT_TRUE(holds("old"));
    answerTo(kTable);
    EXPECT_TRUE(holds("for good") && holds("new") && !holds("old"));
}

TEST_F(Reactions, AnUnknownKindStillSpeaksAndSwitchesPictures) {
    hall.animation("fire", kPicture).loops();
    hall.spot("", kDoor).reaction("Jump").hides("fire").says("out").sounds("candle");
    play();

    // Seen before the click, so that its absence afterwards is the work of the reaction.
    EXPECT_TRUE(showsAnimation());
    EXPECT_EQ(answerTo(kDoor), "out");
    EXPECT_FALSE(showsAnimation());
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("candle"));
}

TEST_F(Reactions, AClickCountFailsUntilItsLastClickAndLastsForTheRun) {
    hall.spot("", kDoor).look("yes").needsClicks(3).otherwiseSays("no");
    hall.spot("", kTable).look("yes").needsClicksEveryTime(2).otherwiseSays("no");
    play();

    // The count starts afresh after each success: clicks 1 and 3 fail, 2 and 4 pass.
    EXPECT_THAT(answersTo(kTable, 4), ElementsAre("no", "yes", "no", "yes"));
    EXPECT_EQ(answerTo(kDoor), "no");
    playAgain();
    // The click before the new game still counts. These three are therefore clicks 2, 3 and 4; the
    // third passes, and the need stays met after that.
    EXPECT_THAT(answersTo(kDoor, 3), ElementsAre("no", "yes", "yes"));
}

TEST_F(Reactions, LinesGoRoundRunOutOrComeAtRandom) {
    hall.spot("", kDoor).look("a").says("b");
    hall.spot("", kTable).look("a").says("b").linesRunOut();
    hall.spot("", kShelf).look("a").needs("never").otherwise().says("x").says("y").linesRunOut();
    // Random choice overrides running out: thirty clicks bring no empty answer, or the set below
    // would hold one.
    hall.spot("", kLever).look("a").says("b").says("c").linesRunOut().linesAtRandom();
    play();

    EXPECT_THAT(answersTo(kDoor, 3), ElementsAre("a", "b", "a"));
    EXPECT_THAT(answersTo(kTable, 3), ElementsAre("a", "b", ""));
    EXPECT_THAT(answersTo(kShelf, 3), ElementsAre("x", "y", ""));
    const std::vector<std::string> random = answersTo(kLever, 30);
    EXPECT_THAT(std::set(random.begin(), random.end()), ElementsAre("a", "b", "c"));
    // Some line must come twice in a row, which rules out a list that merely goes round in a mixed
    // order.
    EXPECT_NE(std::ranges::adjacent_find(random), random.end());

    // A new play forgets that lines were used up, but not how far a list has got.
    playAgain();
    EXPECT_EQ(answerTo(kTable), "a");
    // The door has said a, b, a, so its list stands at b.
    EXPECT_EQ(answerTo(kDoor), "b");
}

TEST_F(Reactions, TheMarkedPartOfALineIsAllThatItsCaseSaysFromThenOn) {
    // The angle brackets mark the part that stays and are not spoken. Once the marked line has
    // been said, the list no longer moves on, which is why "unsaid" is not heard.
    ReactionBuilder& door = hall.spot("", kDoor).look("ah <open>").says("unsaid").needs("pulled");
    door.otherwiseSays("oh <locked>");
    hall.spot("", kLever).handle().marks("pulled");
    play();

    EXPECT_THAT(answersTo(kDoor, 2), ElementsAre("oh locked", "locked"));
    player.click(kLever);
    // Each case keeps its own mark: the failing one being cut down to "locked" does not shorten
    // the first passing line.
    EXPECT_THAT(answersTo(kDoor, 3), ElementsAre("ah open", "open", "open"));
}

TEST_F(Reactions, ALineCanBringItsAnimation) {
    hall.animation("lips", kPicture).hidden();
    hall.spot("", kDoor).look("hello").animatesLines("lips");
    play();

    EXPECT_FALSE(showsAnimation());
    // A bare click, because the animation must be looked for while the line is still up;
    // answerTo() would have read it away.
    player.click(kDoor);
    EXPECT_TRUE(showsAnimation());
    EXPECT_EQ(player.readDialogue(), "hello");
}

TEST_F(Reactions, OnlyLookingAndHandlingClickAndNotWithTheTakeCursorOrNone) {
    hall.spot("", kDoor).look("door");
    hall.spot("", kTable).handle().cursor(CursorShape::Forward);
    // The same kind as the table but with no cursor set, and that alone makes it silent. The
    // window shows the reverse: a Look cursor does not help a kind that does not click.
    hall.spot("", kShelf).handle();
    hall.spot("", kLever).reaction("sprite");
    hall.spot("", kWindow).run("nothing").cursor(CursorShape::Look);
    play();

    for (const Bounds& spot : {kDoor, kTable}) EXPECT_THAT(soundsOf(spot), ElementsAre("Eclick"));
    for (const Bounds& spot : {kShelf, kLever, kWindow}) EXPECT_THAT(soundsOf(spot), IsEmpty());
}

TEST_F(Reactions, SoundSettingsSwitchMusicAndEffectsByCase) {
    addSounds({"Sradio", "Ehum", "Ebuzz"});
    hall.spot("", kDoor).look("on").playsMusic("Sradio").loopsSound("Ehum");
    hall.spot("", kTable).look("off").stopsMusic().stopsSound("Ehum");
    hall.spot("", kShelf).look("no").needs("never").stopsMusic().otherwise().sounds("Ebuzz");
    play();
    const TestAudio& audio = machine.audio();

    // Reactions with sound settings of their own leave out the usual Eclick, though these are
    // looks.
    EXPECT_THAT(soundsOf(kDoor), ElementsAre("Sradio", "Ehum"));
    // Music that is already playing is not started again, while the looped effect is.
    EXPECT_THAT(soundsOf(kDoor), ElementsAre("Ehum"));
    EXPECT_THAT(soundsOf(kShelf), ElementsAre("Ebuzz"));
    // Outlasts the 100 ms that addSounds() gives each sound, so what still plays is looping. Two
    // sounds in total also means that the second Ehum replaced the first.
    player.wait(500);
    EXPECT_TRUE(audio.isPlaying("Sradio") && audio.isPlaying("Ehum"));
    EXPECT_EQ(audio.playing().size(), 2);
    EXPECT_THAT(soundsOf(kTable), IsEmpty());
    EXPECT_THAT(audio.playing(), IsEmpty());
}

class UsingItems : public RoomFixture {
protected:
    // Call it after the other spots are laid out, since it starts the game itself. It takes up
    // kTable, which a test must leave free.
    void playWithKeyInHand() {
        hall.spot("", kTable).take("IKey", "key");
        play();
        player.take(kTable);
        player.takeInHand("IKey");
    }
};

TEST_F(UsingItems, AWrongItemChangesNothingAndStaysInTheHand) {
    // A wrong item is not a failed condition: the otherwise case does not run and leaves no trace.
    // The shelf, which asks for no item, refuses one just the same.
    hall.spot("", kDoor).go("h20").uses("IRuby").otherwise().marks("tried");
    hall.spot("", kShelf).look("shelf").marks("seen").then().look("more");
    playWithKeyInHand();

    EXPECT_EQ(answerTo(kDoor), kWrongItem);
    EXPECT_EQ(answerTo(kShelf), kWrongItem);
    EXPECT_FALSE(holds("tried") || holds("seen"));
    EXPECT_TRUE(game->hasItemInHand());
}

TEST_F(UsingItems, AnItemIsUsedUpAndItsReactionAsksForNothingAfterwards) {
    addSounds({"Elock"});
    house.item("IKey").soundsOnUse("Elock");
    hall.spot("", kDoor).look("open").uses("IKey").needs("oiled").otherwiseSays("shut");
    hall.spot("", kLever).handle().marksForNow("oiled");
    hall.spot("", kShelf).handle().marksForNow("rusty");
    playWithKeyInHand();

    // The key goes back to the bag first, as the lever would refuse it and leave no trace.
    player.rightClick();
    player.click(kLever);
    // The trace holds but the hand is empty, so the item is still wanted.
    EXPECT_EQ(answerTo(kDoor), "shut");
    player.rightClick();
    EXPECT_THAT(soundsOf(kDoor), ElementsAre("Elock", "Eclick"));
    EXPECT_FALSE(game->hasItemInHand());
    EXPECT_EQ(itemWindow->selectedItem(), nullptr);
    // Drops "oiled" by setting another passing trace. The door opens all the same, now with
    // neither the key nor the trace.
    player.click(kShelf);
    EXPECT_EQ(answerTo(kDoor), "open");
}

TEST_F(UsingItems, AReservedConditionWantsItsItemEveryTimeAndTwoItemsNeverPass) {
    house.item("IKey").keptAfterUse();
    hall.spot("", kDoor).look("open").usesEveryTime("IKey").otherwiseSays("shut");
    hall.spot("", kShelf).look("open").uses("IKey").uses("IRuby").otherwiseSays("shut");
    playWithKeyInHand();

    // The key leaves the hand after use but not the bag, so the second try fails until it is taken
    // in hand again.
    EXPECT_THAT(answersTo(kDoor, 2), ElementsAre("open", "shut"));
    player.takeInHand("IKey");
    // The key is one of the two items asked for, so the failing case answers instead of the wrong
    // item message.
    EXPECT_EQ(answerTo(kShelf), "shut");
}

TEST_F(UsingItems, TheRightClickThatRetakesAnItemDoesNotAlsoPutItAway) {
    hall.spot("", kDoor).look("open").uses("IKey");
    playWithKeyInHand();
    player.rightClick();
    ASSERT_FALSE(game->hasItemInHand());

    // With frames passing while the button is read, one press can meet several of them. If it
    // acted twice, the key would be back in the bag.
    machine.mouse().millisecondsPerRead = 60;  // A frame in every pass.
    player.rightClick();
    EXPECT_TRUE(cursorManager->isHolding());
    EXPECT_EQ(answerTo(kDoor), "open");
}

using TakingItems = RoomFixture;

TEST_F(TakingItems, AnOffersChangesWaitForTheYes) {
    hall.sprite("key", kPicture);
    hall.sprite("dust", kOtherPicture).hidden();
    ReactionBuilder& offer = hall.spot("", kTable).take("IKey", "key");
    // The line is left for h20, not said here. It waits in that block's pending dialogues and is
    // heard when the door leads there.
    offer.shows("dust").sounds("candle").changes("H", "h20").says("later");
    hall.spot("", kDoor).go("h20");
    play();

    player.click(kTable);
    EXPECT_TRUE(showsSprite() && !showsSprite(kOtherPicture));
    EXPECT_THAT(machine.audio().playedNames(), IsEmpty());
    EXPECT_THAT(heroState->blockState("h20").pendingDialogues(), IsEmpty());
    player.click(place::kTakeYes);
    EXPECT_TRUE(machine.audio().isPlaying("candle"));
    EXPECT_TRUE(!showsSprite() && showsSprite(kOtherPicture));
    EXPECT_EQ(answerTo(kDoor), "later");
}

TEST_F(TakingItems, AFullBagLeavesAThingLyingButNotADocumentAndAnEleventhThingCounts) {
    SpotBuilder& heap = hall.spot("", kTable);
    // Nine pieces of junk and the key make ten things, which fill the bag. All come from one
    // click, as each take is a link in the same chain.
    for (int i = 1; i < 10; ++i) heap.take("IJunk" + std::to_string(i), "junk").atOnce().once();
    heap.take("IKey", "key").atOnce().once();
    hall.sprite("ruby", kPicture);
    hall.spot("", kShelf).take("IRuby", "ruby").atOnce();
    house.item("IDiary").diary();
    hall.spot("", kWindow).take("IDiary", "diary").atOnce();
    hall.spot("", kLever).handle().uses("IKey");
    hall.spot("", kDoor).inactive().look("glows").wakesWithItem("IRuby");
    play();
    player.click(kTable);
    // Lets the long chain of takes finish before the bag is tried.
    player.waitForRoom();

    EXPECT_EQ(answerTo(kShelf), "가방에 빈곳이 없군...");
    EXPECT_TRUE(showsSprite());
    EXPECT_EQ(answerTo(kWindow), "");
    EXPECT_TRUE(shows({577, 425}, "doc"));
    // The diary goes to the documents and is not counted among the hero's items, so a full bag
    // does not stop it.
    EXPECT_FALSE(owns("IDiary"));

    // Using up the key frees one place. The ruby, eleventh thing taken, then goes in without a
    // word and wakes the door.
    player.takeInHand("IKey");
    player.click(kLever);
    EXPECT_EQ(answerTo(kShelf), "");
    EXPECT_EQ(answerTo(kDoor), "glows");
}

}  // namespace
}  // namespace tolven
