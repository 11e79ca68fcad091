/*
 * Drives the game's world on a test machine and checks names against numbers, the loading of a
 * scenario, and jumps, chains and records during play. The first two tests work on a house written
 * by hand. The others describe one through house and hall before install() or play(), then act
 * through player and look at what the screen, sound, movies and files show. Several expectations
 * depend on the steps before them, as state carries on within a test.
 */
#include "core/game.h"
#include "scenario/hand_written_house.h"
#include "scenario/record_text.h"
#include "support/game_fixture.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Bounds kDoor{50, 50, 150, 300};
constexpr Bounds kTable{300, 200, 340, 240};

using WorldTables = HandWrittenHouse;

TEST_F(WorldTables, TurnNamesIntoNumbersAndBack) {
    EXPECT_EQ(world->itemIdByName("ICross"), 2);
    // Names are matched by case, so the small letter alone makes this one unknown.
    EXPECT_EQ(world->itemIdByName("icross"), kNoId);
    EXPECT_EQ(world->itemNameById(4), std::nullopt);
    EXPECT_EQ(world->roomIdByName("C"), 1);
    EXPECT_EQ(world->roomNameById(2), "");
    EXPECT_EQ(world->findStepSound(0), "Ewood");
    // An empty name and a number out of reach are told apart: 1 gives an empty string, 2 gives
    // nullopt.
    EXPECT_EQ(world->findStepSound(1), "");
    EXPECT_EQ(world->findStepSound(2), std::nullopt);

    EXPECT_EQ(world->blockIdByName("c7"), 7);
    // The numbers run on in order of asking, 736 and then 737, and asking again for the first name
    // must not use up another.
    EXPECT_EQ(world->blockIdByName("new"), 736);
    EXPECT_EQ(world->blockIdByName("newer"), 737);
    EXPECT_EQ(world->blockIdByName("new"), 736);
    EXPECT_EQ(world->blockNameById(737), "newer");
}

TEST_F(WorldTables, AScenarioLoadsWithItsDialogueAndWithoutTraceNames) {
    // Text 1 has 2998 characters and loads whole. Text 2 has one more, and from there on nothing
    // is kept: text 3 is short, yet comes back empty.
    const std::string longest(2998, 'x');
    machine.files().put("Data/dialogData.dlg",
                        "#1\n" + longest + "\n&\n#2\n" + longest + "x\n&\n#3\nlost\n&\n");
    // The later records win: #42:7 comes after #42:19, so the current block ends as number 7,
    // which is c7.
    machine.files().put("Data/house", recordTextFile("#49:0;#42:19;#49:1;#42:7;#55;"));
    EXPECT_EQ(world->currentBlock(), nullptr);

    ASSERT_TRUE(world->loadBaseScenario("house"));
    EXPECT_EQ(world->dialogueTextById(1), longest);
    EXPECT_EQ(world->dialogueTextById(3), "");
    EXPECT_EQ(world->currentBlock()->name(), "c7");
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());

    // An unknown room changes nothing, but a known room with a wrong block is entered before the
    // call gives false.
    EXPECT_FALSE(world->selectRoomAndBlock("nowhere", "h19"));
    EXPECT_EQ(world->currentRoom()->name(), "C");
    EXPECT_FALSE(world->selectRoomAndBlock("H", "c7"));
    EXPECT_EQ(world->currentRoom()->name(), "H");
    EXPECT_TRUE(world->selectRoomAndBlock("C", "c7"));
}

using House = GameFixture;

TEST_F(House, PlaysTheSameFromFilesWithEitherLineEnding) {
    hall.spot("table", kTable).take("IKey", "key").atOnce();
    hall.spot("door", kDoor).go("C", "c7").uses("IKey").then().run("creak").says("열렸다.");
    house.room("C").block("c7").footsteps("Ewood");
    house.event("creak").movie("boilerdown");
    house.item("IKey").explained("녹슨 열쇠.").soundsOnUse("Esdoor");
    install();

    for (const std::string ending : {"\r\n", "\n"}) {
        for (const std::string name : {"data.dat", "rbindex.dat", "dialogData.dlg", "herotrace.dat",
                                       "tolven.itm", "tolven.evt", "itemexp.dlg"}) {
            std::string file;
            // Carriage returns are dropped and each line feed becomes the ending under test, so
            // the result is the same whichever ending the source had.
            for (const char byte : folder.at("Data/" + name)) {
                if (byte == '\n') file += ending;
                else if (byte != '\r') file += byte;
            }
            machine.files().put("Data/" + name, file);
        }
        ASSERT_TRUE(player.launch());
        player.newGame();
        // ElementsAre below accepts exactly one movie, so records from the launch or the earlier
        // pass must be gone.
        machine.clearRecords();

        player.click(kTable);
        player.openBag();
        player.click(place::kView);
        EXPECT_EQ(player.words(), "녹슨 열쇠.");
        player.closeBag();
        // The door's spot uses IKey, so the key has to be taken from the table first and then
        // held.
        player.takeInHand("IKey");
        player.click(kDoor);
        player.passes();

        EXPECT_EQ(player.dialogue(), "열렸다.");
        EXPECT_EQ(player.block(), "c7");
        EXPECT_THAT(machine.movies().playedNames(), ElementsAre("boilerdown"));
        EXPECT_THAT(machine.audio().playedNames(), testing::Contains("Esdoor"));
        EXPECT_EQ(world->stepSound(), "Ewood");
    }
}

TEST_F(House, AJumpToAPlaceThatIsNotThereLeavesThePlayerWhereHeIs) {
    hall.sprite("key", kTable.topLeft());
    // The three exits lie side by side from x 0, 100 and 200, so clicks at x 50, 150 and 250 hit
    // one each.
    hall.spot("no block", {0, 0, 100, 100}).go("h99");
    hall.spot("no room", {100, 0, 200, 100}).go("attic", "h19");
    hall.spot("no block there", {200, 0, 300, 100}).go("C", "h19");
    house.room("C").block("c7");
    play();

    player.click(Point{50, 50});
    EXPECT_EQ(player.pixelAt({320, 220}), pixelOf(kPlainSprite));
    EXPECT_TRUE(machine.audio().isPlaying("Smainhall-2"));

    // A change of rooms has taken down the sounds and the sprites before it looks for its goal.
    for (const Point spot : {Point{150, 50}, {250, 50}}) {
        player.click(spot);
        EXPECT_EQ(world->currentBlock(), world->findBlock("H", "h19"));
        EXPECT_EQ(player.pixelAt({320, 220}), pixelOf(kPlainBackground));
        EXPECT_FALSE(machine.audio().isPlaying("Smainhall-2"));
    }
}

TEST_F(House, WithoutItsStartBlockStillTakesClicksAndFrames) {
    install();
    // Put after install(), so that install() cannot write over it. It has no #42 record, so no
    // block is ever chosen.
    machine.files().put("Data/tolven.tvd", recordTextFile("#55;"));
    ASSERT_TRUE(player.launch());
    player.newGame();

    player.click(kDoor);
    player.rightClick();
    player.save(1);
    EXPECT_EQ(player.block(), "");
    EXPECT_FALSE(machine.files().exists("Data/savedata1.dat"));
}

TEST_F(House, AfterAResetOfTheOrderNewReactionsReplaceTheFirstOnes) {
    hall.spot("door", kDoor).look("첫째.").then().look("둘째.");
    const int replacement = house.dialogueId("새것.");
    play();

    // Only the first reaction gives way to the new one; the second still follows it, hence the two
    // texts below.
    world->applyRecords("#88;#38:EVENT;64:1;1:" + std::to_string(replacement));
    player.click(kDoor);
    EXPECT_EQ(player.readDialogue(), "새것. 둘째.");
}

TEST_F(House, AChainEndsWhenItsBlockIsReplaced) {
    hall.spot("door", kDoor).look("첫째.").then().look("둘째.");
    play();
    player.click(kDoor);
    // Without a pending second step the last expectation would hold even if replacing the block
    // did nothing.
    ASSERT_TRUE(game->rectContinuationPending());

    // The text already on show can still be read to its end, but the second one must not follow.
    world->applyRecords("#42:" + std::to_string(house.blockId("h19")));
    EXPECT_EQ(game->currentRect(), nullptr);
    EXPECT_EQ(player.readDialogue(), "첫째.");
    EXPECT_FALSE(game->rectContinuationPending());
}

}  // namespace
}  // namespace tolven
