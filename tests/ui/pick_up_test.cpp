#include "core/game.h"
#include "platform/code_page.h"
#include "ui/message_box_manager.h"
#include "ui/play_screen_fixture.h"

namespace tolven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The tests look for "ayesno" here while the question is open and for "inter" once it has gone.
constexpr Point kQuestionBox{385, 466};
constexpr Bounds kDoor{300, 100, 400, 200};

using PickUp = PlayScreenFixture;

TEST_F(PickUp, NothingChangesUntilHeSaysYes) {
    constexpr Point kDust{100, 100};
    addStandInSound(folder, "Ejingle");
    hall.sprite("dust", kDust).hidden();
    layOut("IKey").shows("dust").sounds("Ejingle").changes("H", "h20").says("열쇠 소리가 났다.");
    hall.spot("door", kDoor).go("h20");
    house.room("H").block("h20");
    play();

    player.click(spotOf(0));
    EXPECT_EQ(player.words(), "습득 하시겠습니까?");
    EXPECT_TRUE(shows(kQuestionBox, "ayesno"));
    // With the question open a click on the door must not lead anywhere, so the block is still h19
    // although the door goes to h20.
    player.click(kDoor);
    EXPECT_EQ(player.block(), "h19");
    player.pointAt(place::kTakeNo);
    EXPECT_TRUE(shows({418, 462}, "zno"));
    player.click();
    EXPECT_EQ(player.words(), "");
    EXPECT_TRUE(shows({418, 462}, "inter"));
    EXPECT_TRUE(liesInTheRoom(0));
    EXPECT_EQ(player.pixelAt(kDust), pixelOf(kPlainBackground));
    // The list is compared whole, so this also proves that refusing did not play Ejingle.
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("Eclick3"));

    player.take(spotOf(0));
    EXPECT_THAT(bag(), ElementsAre("IKey"));
    EXPECT_TRUE(shows(kQuestionBox, "inter"));
    EXPECT_FALSE(liesInTheRoom(0));
    EXPECT_EQ(player.pixelAt(kDust), pixelOf(kPlainSprite));
    EXPECT_THAT(machine.audio().playedNames(), Contains("Ejingle"));

    player.click(spotOf(0));
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
    player.click(kDoor);
    EXPECT_EQ(player.readDialogue(), "열쇠 소리가 났다.");
}

TEST_F(PickUp, AFullBagRefusesAnItemButNotADocument) {
    house.item("Letter").paper("paper0");
    layOut("IKey");
    layOut("Letter");
    // The key and the letter are things 0 and 1, so the ten items that fill the bag become things
    // 2 to 11 and playWith takes just those.
    playWith(aBagful());

    player.take(spotOf(0));
    EXPECT_EQ(player.readDialogue(), "가방에 빈곳이 없군...");
    EXPECT_THAT(bag(), Not(Contains("IKey")));
    EXPECT_TRUE(liesInTheRoom(0));

    // Checked before the take as well, so that the picture seen afterwards must come from the
    // letter.
    EXPECT_FALSE(shows({577, 425}, "doc"));
    player.take(spotOf(1));
    EXPECT_TRUE(shows({577, 425}, "doc"));
    player.click(place::kDocuments);
    EXPECT_EQ(game->mode(), GameMode::Document);
}

TEST_F(PickUp, TheQuestionReturnsAfterTheOffersOwnLine) {
    layOut("IKey").says("열쇠가 있다.");
    play();

    player.click(spotOf(0));
    EXPECT_EQ(player.readDialogue(), "열쇠가 있다.");
    EXPECT_EQ(player.words(), "습득 하시겠습니까?");
    EXPECT_EQ(game->mode(), GameMode::Confirm);
    player.click(place::kTakeYes);
    EXPECT_THAT(bag(), ElementsAre("IKey"));
}

TEST_F(PickUp, AQuestionEndsWithItsPlay) {
    const Bounds fuse = addFuse();
    layOut("IKey");
    play();
    // The countdown has to be running before the question opens, since the open question is what
    // it must cut off.
    player.click(fuse);
    player.click(spotOf(0));
    player.pointAt(place::kTakeYes);

    startAgainAfterTheFuse();
    EXPECT_TRUE(shows(kQuestionBox, "inter"));
    EXPECT_TRUE(shows({360, 447}, "inter"));
    // The pointer was left on the yes of the old question; a click there in the new play must not
    // take the key after all.
    player.click(place::kTakeYes);
    EXPECT_THAT(bag(), IsEmpty());
}

TEST_F(PickUp, AnItemWithoutARecordStaysOutOfTheBag) {
    house.item("IKey").unrecorded();
    playWith({"IKey"});
    player.waitForRoom();
    EXPECT_THAT(bag(), IsEmpty());
}

TEST_F(PickUp, TheQuestionKnowsWhatThePlayerWouldCallTheItem) {
    layOut("I퓨즈대용");
    play();
    player.click(spotOf(0));
    EXPECT_EQ(toUtf8(messageBoxManager->itemName()), "퓨즈 대용");
}

}  // namespace
}  // namespace tolven
