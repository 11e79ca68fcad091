/*
 * Plays the game through clicks and looks at the bag from outside: its pictures, its words, its
 * sounds and what the hero then owns. Each test sets up the house, the hall or the folder first,
 * then starts with play() or playWith(), and only then opens the bag. The fixture class adds the
 * click sequences that several tests share.
 */
#include "core/game.h"
#include "rooms/hero_state.h"
#include "ui/interface_bar.h"
#include "ui/play_screen_fixture.h"

namespace tolven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Points at which shows() tells which picture lies there, or pixelAt() that the plain background
// is back.
constexpr Point kBagPicture{450, 402};
constexpr Point kWindow{120, 25};
constexpr Point kItemPicture{223, 100};
constexpr Point kGauge{312, 80};
constexpr Bounds kLock{300, 100, 400, 200};

class Bag : public PlayScreenFixture {
protected:
    // The bag must be open and hold something, because the selected item is dereferenced at once.
    std::string itemAfter(Point arrow) {
        player.click(arrow);
        return itemWindow->selectedItem()->name();
    }

    // Clicks Yes whatever the bag has answered, so it also serves for an item that may not be
    // dropped.
    void drop(std::string_view item) {
        player.select(item);
        player.click(place::kDrop);
        player.click(place::kBagYes);
    }

    // The first click on Combine begins the choice with the item shown, the second tries it with
    // the other one.
    void combine(std::string_view first, std::string_view second) {
        player.select(first);
        player.click(place::kCombine);
        player.select(second);
        player.click(place::kCombine);
    }

    // This is an action as well as a question. Ask it with an empty hand, since a right click with
    // an item in hand puts that item away.
    bool aRightClickFillsTheHand() {
        player.rightClick();
        return game->hasItemInHand();
    }
};

TEST_F(Bag, OpensFrameByFrameAndOnlyOnceForADoubleClick) {
    playWith({"IRuby", "IKey"});
    player.click(place::kBag);
    player.click();
    // The frames run to 2 and stay there. The second click of the pair neither starts them again
    // nor closes the bag.
    EXPECT_THAT(watch(kBagPicture, "bag", 3), ElementsAre(1, 2, 2));
    EXPECT_TRUE(shows(kWindow, "main"));
    EXPECT_TRUE(shows(kItemPicture, "IRuby"));
    EXPECT_TRUE(shows(kGauge, "c08"));

    player.rightClick();
    // Closing runs the same frames backwards, to rest at 0.
    EXPECT_THAT(watch(kBagPicture, "bag", 3), ElementsAre(1, 0, 0));
    EXPECT_EQ(player.pixelAt(kWindow), pixelOf(kPlainBackground));
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
}

TEST_F(Bag, WorksOnWithoutAnyOfItsPictures) {
    for (const std::string file :
         {"inter.dat", "inv.dat", "interani.dat", "heani.dat", "item.spr", "itemcursor.dat"}) {
        // The files are there but hold no pictures, only the length of an empty directory.
        folder["Data/" + file] = PictureWriter().bytes();
    }
    hall.spot("lock", kLock).look("열렸다.").uses("IKey");
    playWith({"IKey"});
    player.takeInHand("IKey");
    player.click(kLock);
    EXPECT_EQ(player.readDialogue(), "열렸다.");
}

TEST_F(Bag, AnEmptyOneOffersOnlyTheSystemMenu) {
    play();
    player.openBag();
    for (const Point button : {place::kUse, place::kView, place::kDrop, place::kCombine,
                               place::kPreviousItem, place::kNextItem}) {
        player.click(button);
        EXPECT_EQ(player.words(), "");
    }
    // Compare the first test, where two items in the bag give "c08".
    EXPECT_TRUE(shows(kGauge, "c10"));
    player.click(place::kSystemMenu);
    EXPECT_TRUE(game->menuScreensActive());
}

TEST_F(Bag, AButtonLightsUpAndSoundsOnceUnderThePointer) {
    play();
    player.openBag();
    // Forgets the sounds made so far, so that the exact match below sees only what the pointer
    // caused. Leaving the button adds no second sound.
    machine.clearRecords();
    player.pointAt(place::kView);
    EXPECT_TRUE(shows({377, 97}, "view"));
    player.pointAt(place::kNowhere);
    EXPECT_TRUE(shows({377, 97}, "main"));
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("inter2"));
}

TEST_F(Bag, TheArrowsGoRoundTheSlotsAndAFreedSlotIsFilledFirst) {
    playWith({"IRuby", "IKey", "ICross"});
    player.openBag();
    // IRuby is shown first, so one step back goes round the end to ICross and one step on returns.
    EXPECT_EQ(itemAfter(place::kPreviousItem), "ICross");
    EXPECT_EQ(itemAfter(place::kNextItem), "IRuby");
    // This empties the middle slot. The picture moves on to ICross, and the next step back finds
    // IRuby.
    drop("IKey");
    EXPECT_TRUE(shows(kItemPicture, "ICross"));
    EXPECT_EQ(itemAfter(place::kPreviousItem), "IRuby") << "from the slot that was emptied";

    player.closeBag();
    // IKey is found a second time and goes into the slot it had left. One step on from IRuby
    // therefore gives IKey; had it been put at the end, ICross would come first.
    player.take(spotOf(1));
    player.openBag();
    EXPECT_EQ(itemAfter(place::kNextItem), "IKey");
}

TEST_F(Bag, ViewExplainsTheItemShown) {
    house.item("IKey").explained("녹슨 열쇠다.");
    playWith({"IKey", "IRuby"});
    player.openBag();
    player.click(place::kView);
    EXPECT_EQ(player.words(), "녹슨 열쇠다.");
    EXPECT_EQ(machine.display().texts().back().corner, (Point{230, 279}));

    // IRuby was given no explanation, so View has nothing to show, and the text of IKey must not
    // linger.
    player.click(place::kNextItem);
    player.click(place::kView);
    EXPECT_EQ(player.words(), "");
}

TEST_F(Bag, AQuestionBarsEverythingButItsAnswer) {
    // The two items do go together, so it is the question that holds Combine back and not a lack
    // of partners.
    house.combination("IKey", "IRuby", "ICross");
    playWith({"IKey", "IRuby"});
    player.openBag();
    for (const auto& [button, question] : {std::pair{place::kUse, "아이템을 사용하시겠습니까?"},
                                           std::pair{place::kDrop, "아이템을 버리시겠습니까?"}}) {
        player.click(button);
        for (const Point other : {place::kUse, place::kDrop, place::kCombine, place::kSystemMenu,
                                  place::kNextItem, place::kBag}) {
            player.click(other);
        }
        // Without a question a right click closes the bag; here it must leave the question
        // standing.
        player.rightClick();
        EXPECT_EQ(player.words(), question);

        // No has to restore the state from before, with the same item shown and the hand empty,
        // which the second round also starts from.
        player.click(place::kBagNo);
        EXPECT_EQ(player.words(), "");
        EXPECT_TRUE(shows(kItemPicture, "IKey"));
        EXPECT_FALSE(game->hasItemInHand());
    }
}

TEST_F(Bag, ItsQuestionWithNothingToAnswerGivesWayOnlyToNo) {
    constexpr Point kQuestion{430, 295};
    playWith({"IKey"});
    player.openBag();
    // Opened directly, the question has no action behind it. Yes then leaves it up, and No takes
    // it away but keeps the bag open.
    interfaceBar->openConfirm(ConfirmKind::ItemWindow);  // As no button of the window does.

    player.click(place::kBagYes);
    EXPECT_TRUE(shows(kQuestion, "byesno"));
    player.click(place::kBagNo);
    EXPECT_TRUE(shows(kQuestion, "main"));
    EXPECT_EQ(game->mode(), GameMode::ItemWindow);
}

TEST_F(Bag, ADroppedItemLiesWhereItWasFound) {
    house.item("IRuby").undroppable();
    playWith({"IKey", "IRuby"});
    player.openBag();
    // The refusal shows its message, and the check of the bag below proves that the Yes click
    // after it did nothing.
    drop("IRuby");
    EXPECT_EQ(player.words(), "버릴수 없는 아이템입니다.");
    drop("IKey");
    player.closeBag();

    EXPECT_THAT(bag(), ElementsAre("IRuby"));
    EXPECT_FALSE(heroState->hasItem(house.itemId("IKey")));
    // IKey was first in the list for playWith(), so its place in the room is number 0.
    EXPECT_TRUE(liesInTheRoom(0));
}

TEST_F(Bag, AnItemFoundTwiceTakesOneSlot) {
    Names items = aBagful();
    // Ia stands at the front once more than aBagful() has it, yet the bag must come out as
    // aBagful() alone.
    items.insert(items.begin(), "Ia");
    playWith(items);
    EXPECT_EQ(bag(), aBagful());
}

TEST_F(Bag, TheLastTwoItemsBecomeOne) {
    house.combination("IKey", "IRuby", "ICross");
    playWith({"IKey", "IRuby"});
    player.openBag();
    // The order is the reverse of the one declared above, and must make no difference.
    combine("IRuby", "IKey");
    EXPECT_EQ(player.words(), "아이템을 조합했습니다.");
    EXPECT_THAT(bag(), ElementsAre("ICross"));
    EXPECT_TRUE(shows(kItemPicture, "ICross"));

    // A single item is left, so Combine is refused at the first click, with another message than
    // the one for a wrong pair.
    player.click(place::kCombine);
    EXPECT_EQ(player.words(), "조합할 수 없는 아이템입니다.");
}

TEST_F(Bag, ARefusedCombinationKeepsBothItems) {
    house.combination("IKey", "IRuby", "ICross");
    // Three ways to fail with IGum: IKey has a different partner, IResultless has the right
    // partner but no result, and the result of IHopeless is an item without a record.
    house.item("IResultless").combinesWith("IGum");
    house.item("IHopeless").combinesWith("IGum").combinesInto("IUnrecorded");
    house.item("IUnrecorded").unrecorded();
    const Names items{"IGum", "IHopeless", "IKey", "IResultless"};
    playWith(items);
    player.openBag();

    for (const char* source : {"IKey", "IResultless", "IHopeless"}) {
        combine(source, "IGum");
        EXPECT_EQ(player.words(), "조합될수 없는 아이템입니다.") << source;
        EXPECT_EQ(bag(), items) << source;
        // A refusal leaves the choice open. It has to be ended here, or the next round's first
        // click on Combine would count as the second half of this one.
        player.rightClick();
        EXPECT_TRUE(game->inItemWindowMode()) << "the right click only ends the choosing";
    }
}

TEST_F(Bag, ClosingItForgetsAHalfMadeCombination) {
    house.combination("IKey", "IRuby", "ICross");
    playWith({"IKey", "IRuby"});
    // The second visit is the real test: had the first choice survived the closing, the click
    // would try to combine instead of asking for an item.
    for (int visit = 0; visit < 2; ++visit) {
        player.openBag();
        player.click(place::kCombine);
        EXPECT_EQ(player.words(), "조합할 아이템을 선택하시오.");
        player.closeBag();
    }
}

TEST_F(Bag, TheHolyCreatureClosesItWithAMovie) {
    house.combination("ICross", "IRuby", "IHolyCreature");
    playWith({"ICross", "IRuby"});
    player.openBag();
    combine("ICross", "IRuby");
    // Gives the game a few frames to start the movie and close the bag. Other combinations leave
    // the bag open on their result, as in TheLastTwoItemsBecomeOne.
    player.frames(3);

    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("Aura"));
    EXPECT_TRUE(heroState->hasTrace(107));
    EXPECT_EQ(player.words(), "");
    EXPECT_EQ(player.pixelAt(kWindow), pixelOf(kPlainBackground));
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
}

TEST_F(Bag, AUsedItemIsGoneUnlessItIsKept) {
    constexpr Bounds kAltar{100, 100, 200, 200};
    addStandInSound(folder, "Eturn");
    house.item("IKey").soundsOnUse("Eturn");
    house.item("ICross").keptAfterUse();
    hall.spot("lock", kLock).handle().uses("IKey");
    hall.spot("altar", kAltar).handle().uses("ICross");
    playWith({"IKey", "ICross"});

    player.takeInHand("IKey");
    player.click(kLock);
    EXPECT_THAT(machine.audio().playedNames(), Contains("Eturn"));
    // The key was used up, so there is nothing for the right click to bring back.
    EXPECT_FALSE(aRightClickFillsTheHand());

    player.takeInHand("ICross");
    player.click(kAltar);
    EXPECT_THAT(bag(), ElementsAre("ICross"));
    // Using the cross empties the hand but not the bag, so a right click takes it up again.
    EXPECT_TRUE(aRightClickFillsTheHand());
}

TEST_F(Bag, AnItemThatHasLeftItCannotBeTakenInHandAgain) {
    house.combination("IKey", "IRuby", "IChew");
    playWith({"IKey", "IRuby", "ICross", "IGum"});
    // Leaves the hand empty with this item as the last one held, which is what a right click would
    // bring back. Each part below then removes it from the bag in a different way.
    const auto holdAndPutAway = [this](std::string_view item) {
        player.takeInHand(item);
        player.rightClick();
    };

    holdAndPutAway("IKey");
    player.openBag();
    combine("IKey", "IRuby");
    player.closeBag();
    EXPECT_FALSE(aRightClickFillsTheHand()) << "combined";

    holdAndPutAway("ICross");
    player.openBag();
    drop("ICross");
    player.closeBag();
    EXPECT_FALSE(aRightClickFillsTheHand()) << "dropped";

    holdAndPutAway("IGum");
    // A new game starts with an empty bag, and the item held in the last play must be forgotten
    // with it.
    player.quitToTitle();
    player.newGame();
    EXPECT_THAT(bag(), IsEmpty());
    EXPECT_FALSE(aRightClickFillsTheHand()) << "of the last play";
}

TEST_F(Bag, APlayThatEndsAtItsQuestionLeavesItClosed) {
    const Bounds fuse = addFuse();
    playWith({"IKey"});
    // The click lights the fuse. From here on the system menu is barred, while the bag can still
    // be opened and its question asked.
    player.click(fuse);
    player.openBag();
    player.click(place::kSystemMenu);
    EXPECT_FALSE(game->menuScreensActive()) << "there is no saving against the clock";
    player.click(place::kDrop);
    EXPECT_TRUE(shows({430, 295}, "byesno"));

    // The play ends with the question still up. In the new one neither it nor the bag may be left
    // on the screen, and the system menu must open again.
    startAgainAfterTheFuse();
    EXPECT_EQ(player.pixelAt({430, 295}), pixelOf(kPlainBackground));
    EXPECT_TRUE(shows(kBagPicture, "bag", 0));
    player.openSystemMenu();
}

}  // namespace
}  // namespace tolven
