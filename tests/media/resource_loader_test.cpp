/*
 * Plays small games built in the tests and compares pixels to find out which pictures were loaded,
 * from which disc, and what happens when one is missing or damaged. A test describes rooms, blocks
 * and spots through hall and house, then launches the game, mostly through play(), and clicks its
 * way around. Pictures are coloured by name, so a single pixel tells which one is on screen. Discs
 * adds the taking out and putting in of discs, where the game waits inside a click and the tests
 * answer from within its mouse reads.
 */
#include "media/resource_loader.h"

#include <functional>

#include "core/game.h"
#include "media/input_devices.h"
#include "platform/code_page.h"
#include "support/game_fixture.h"
#include "ui/interface_bar.h"

namespace tolven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// kWall lies outside both spots, but within reach of the pictures placed at (0, 0).
constexpr Bounds kDoor{50, 50, 150, 300};
constexpr Bounds kTable{300, 200, 340, 240};
constexpr Point kWall{5, 5};

using Pictures = GameFixture;

TEST_F(Pictures, WithoutTheSystemsOwnTheGameDoesNotStart) {
    for (const char* path :
         {"Data/mouse.dat", "Data/system.dat", "Data/document.dat", "Data/system1.spr"}) {
        SCOPED_TRACE(path);
        install();
        machine.clearRecords();
        // First the file is there but unreadable, then it is gone; both end the launch, each with
        // its own box.
        machine.files().put(path, "no directory");
        EXPECT_FALSE(player.launch());
        machine.files().erase(path);
        EXPECT_FALSE(player.launch());

        EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("File error", "File error"));
        EXPECT_THAT(machine.movies().played, IsEmpty());
    }
}

TEST_F(Pictures, OfThePlayScreenLieInTheirPlaces) {
    hall.spot("table", kTable).take("IKey", "key").atOnce();
    // The portrait that is last by name is shown, so "z" is expected although "a" is added after
    // it.
    folder["Data/heani.dat"] = PictureWriter()
                                   .addAnimation("z", std::vector(160, standInImage("z", {9, 9})))
                                   .addAnimation("a", std::vector(160, standInImage("a", {9, 9})))
                                   .bytes();
    play();
    // True only for the exact top left corner: the picture is at this pixel, but neither at the
    // one to its left nor at the one above.
    const auto hasCornerAt = [&](Point corner, const char* name) {
        return shows(corner, name) && !shows(corner - Point{1, 0}, name) &&
               !shows(corner - Point{0, 1}, name);
    };

    EXPECT_TRUE(hasCornerAt({15, 393}, "z"));
    EXPECT_TRUE(hasCornerAt({450, 402}, "bag"));
    player.click(kTable);
    player.openBag();
    EXPECT_TRUE(hasCornerAt({223, 100}, "IKey"));
}

TEST_F(Pictures, ADamagedOneLeavesItsOwnerWithThePictureItHad) {
    std::string portraits = PictureWriter()
                                .addAnimation("z", std::vector(160, standInImage("z", {9, 9})))
                                .addAnimation("a", std::vector(160, standInImage("a", {9, 9})))
                                .bytes();
    portraits[3] = '\x7F';  // The width of "z", which comes last by name.
    folder["Data/heani.dat"] = portraits;
    play();
    // (16, 394) lies one pixel inside the portrait's corner at (15, 393); with "z" unreadable, "a"
    // keeps the place.
    EXPECT_TRUE(shows({16, 394}, "a"));
}

TEST_F(Pictures, OfABlockAreAsTheScenarioSetsThem) {
    const IndexedImage black = IndexedImage::filled({40, 40}, {});
    hall.sprite("keyed", {0, 0}, black);
    hall.sprite("opaque", {50, 0}, black).opaque();
    hall.sprite("hidden", {100, 0}).hidden();
    hall.animation("once", {150, 0});
    hall.animation("slow", {200, 0}, standInFrames("slow", {40, 40}, 2)).loops().slowedBy(2);
    // A record for which no picture is added here; the room must load without a message box all
    // the same.
    hall.record(Opcode::BlockSprite, "unpainted");
    play();

    EXPECT_EQ(player.pixelAt({10, 10}), pixelOf(kPlainBackground));
    EXPECT_EQ(player.pixelAt({60, 10}), 0);
    EXPECT_EQ(player.pixelAt({110, 10}), pixelOf(kPlainBackground));
    EXPECT_EQ(player.pixelAt({160, 10}), pixelOf(kPlainBackground));
    std::string seen;
    for (int frame = 0; frame < 12; ++frame) seen += shows({210, 10}, "slow") ? '0' : '1';
    // Slowed by 2, each of the two pictures stays for three frames, so a cycle takes 6. The 7
    // characters sought begin within the first 6 of the 12 frames, whatever the phase at the
    // start.
    EXPECT_THAT(seen, HasSubstr("0001110"));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(Pictures, OfABlockComeBackAsThePlayerLeftThem) {
    hall.sprite("lid", {0, 0}).hidden();
    hall.animation("gem", kTable.topLeft()).loops();
    hall.spot("table", kTable).take("IRuby", "gem").atOnce().shows("lid");
    hall.spot("door", kDoor).go("C", "c7").shows("gem");  // In vain, once it has been taken.
    house.room("C").block("c7").spot("back", kDoor).go("H", "h19");
    play();

    for (const Bounds& spot : {kTable, kDoor, kDoor}) player.click(spot);
    EXPECT_EQ(player.pixelAt(kWall), pixelOf(kPlainSprite));
    EXPECT_EQ(player.pixelAt({320, 220}), pixelOf(kPlainBackground));
}

TEST_F(Pictures, TwoRoomsMayEachHaveABackgroundOfTheSameName) {
    hall.background(standInColour("hall")).spot("door", kDoor).go("C", "h19");
    house.room("C").block("a");  // Moves the other to a different offset.
    BlockBuilder& cellar = house.room("C").block("h19");
    cellar.background(standInColour("cellar")).spot("back", kDoor).go("H", "h19");
    play();

    // Going to and fro catches a background remembered by its name alone, which would show the
    // other room's picture.
    for (const char* view : {"cellar", "hall", "cellar"}) {
        player.click(kDoor);
        EXPECT_TRUE(shows(kWall, view)) << view;
    }
}

TEST_F(Pictures, ARoomDoesWithoutThoseThatAreMissingOrDamaged) {
    hall.sprite("key", {0, 0});
    hall.animation("flame", {0, 0}).loops();
    // The steps of play() are taken singly here, as the files must be spoilt after install() has
    // written them and before the launch.
    install();
    std::string sprites = folder.at("disc1/Data/H.spr");
    sprites[3] = '\x7F';  // The first picture's width.
    machine.files().put("disc1/Data/H.spr", sprites);
    machine.files().erase("disc1/Data/H.can");
    ASSERT_TRUE(player.launch());
    player.newGame();

    EXPECT_EQ(player.pixelAt(kWall), pixelOf(kPlainBackground));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
    EXPECT_THAT(machine.logLines, Contains(HasSubstr("H.spr")));
}

class Discs : public GameFixture {
protected:
    // The prompt's pictures are named after the disc that is to come out.
    static constexpr const char* kAsksForFirst = "cd2";
    static constexpr const char* kAsksForSecond = "cd1";
    static constexpr Point kOnPrompt{330, 150};

    BlockBuilder& addRoomBehindDoor(const char* name) {
        hall.spot("door", kDoor).go(name, "제단");
        BlockBuilder& block = house.room(name).block("제단").background(standInColour(name));
        // The way back covers the same area as the door, so clicking kDoor again returns to the
        // hall.
        block.spot("back", kDoor).go("H", "h19");
        return block;
    }

    /// Goes through the door, looks at the prompt for a while, and then acts.
    void answerPrompt(const char* picture, const std::function<void()>& answer) {
        int polls = 0;
        machine.mouse().onRead = [&] {
            if (++polls == 100) machine.window().requestClose();  // So that no test hangs.
            if (polls != 20) return;
            EXPECT_EQ(machine.display().pixelAt(kOnPrompt), pixelOf(standInColour(picture)));
            EXPECT_TRUE(showsArrow());
            answer();
        };
        player.click(kDoor);
        // The callback refers to the local polls and to answer, so it must be gone before this
        // method returns.
        machine.mouse().onRead = nullptr;
        EXPECT_THAT(polls, testing::AllOf(testing::Ge(20), testing::Lt(100)));
    }

    bool showsArrow() {
        const Pixel pixel = machine.display().pixelAt(inputDevices->mousePosition());
        // Any of the 15 frames from 68 to 82 will do, as the arrow may be at any point of its
        // animation.
        for (int frame = 68; frame <= 82; ++frame) {
            if (pixel == pixelOf(standInColour("mouse", frame))) return true;
        }
        return false;
    }
};

TEST_F(Discs, TheTitleWaitsForTheFirst) {
    machine.files().takeOutDisc(1);
    launch();
    player.click(Point{390, 290});  // OK, though nothing has changed.
    EXPECT_TRUE(shows(kOnPrompt, kAsksForFirst));
    EXPECT_TRUE(showsArrow());
    machine.files().putInDisc(1);
    // No click this time: the title comes up by itself once the disc is in.
    EXPECT_TRUE(shows(kOnPrompt, "mmback"));

    machine.files().takeOutDisc(1);
    launch();
    player.click(Point{550, 290});
    EXPECT_FALSE(game->isRunning() || machine.window().exists());
}

TEST_F(Discs, ARoomIsFoundByItsKoreanNameOnWhicheverHasIt) {
    addRoomBehindDoor("서재").spot("stairs", kTable).go("UD지하제단", "u1");
    house.room("UD지하제단").block("u1").sprite("촛대", {0, 0});
    play();

    player.click(kDoor);
    EXPECT_TRUE(shows(kWall, "서재"));
    // The disc that has the room becomes the current drive, and moving on to a room of the other
    // disc switches it.
    EXPECT_EQ(game->cdDrive(), TestFiles::disc(1));
    player.click(kTable);
    EXPECT_EQ(player.pixelAt(kWall), pixelOf(kPlainSprite));
    EXPECT_EQ(game->cdDrive(), TestFiles::disc(2));
}

TEST_F(Discs, FiveRoomsBelongToTheSecond) {
    // Names must match letter for letter: the third has 자하 where the one refused below has 지하, so
    // neither spelling may be tidied.
    for (const char* room :
         {"UD지하진입로1", "UD지하통로1", "UD자하통로2", "UD지하제단", "B3지하동굴통로"}) {
        EXPECT_TRUE(ResourceLoader::isDiscTwoRoom(toCp949(room))) << room;
    }
    EXPECT_FALSE(ResourceLoader::isDiscTwoRoom(toCp949("UD지하통로2")));
}

TEST_F(Discs, ThePromptAsksForEachUntilItIsPutIn) {
    addRoomBehindDoor("UD지하제단");
    machine.files().takeOutDisc(2);
    play();

    answerPrompt(kAsksForSecond, [&] {
        // One disc is swapped for the other, so the way back has to ask again, now for the first.
        machine.files().takeOutDisc(1);
        machine.files().putInDisc(2);
    });
    EXPECT_TRUE(shows(kOnPrompt, "UD지하제단"));
    answerPrompt(kAsksForFirst, [&] { machine.files().putInDisc(1); });
    EXPECT_EQ(player.pixelAt(kOnPrompt), pixelOf(kPlainBackground));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(Discs, NeitherTheDarkNorTheFlashlightSpoilsThePrompt) {
    hall.dark();
    addRoomBehindDoor("UD지하제단");
    machine.files().takeOutDisc(2);
    play();
    interfaceBar->obtainFlashlight();
    player.rightClick();

    // The check inside compares exact colours, so darkness or lamplight laid over the prompt would
    // fail it.
    answerPrompt(kAsksForSecond, [&] { machine.files().putInDisc(2); });
}

TEST_F(Discs, ThePromptHasTheArrowEvenWithAnItemInTheHand) {
    hall.spot("table", kTable).take("IKey", "key").atOnce();
    hall.spot("door", kDoor).go("UD지하제단", "u1").uses("IKey");
    house.room("UD지하제단").block("u1").spot("back", kDoor).go("H", "h19");
    house.item("IKey").keptAfterUse();
    play();
    player.click(kTable);
    player.takeInHand("IKey");
    player.click(kDoor);
    player.click(kDoor);
    player.rightClick();  // The unlocked door does not mind the key in the hand.
    // Without an item in the hand, finding the arrow would prove nothing.
    ASSERT_TRUE(game->hasItemInHand());

    machine.files().takeOutDisc(2);
    answerPrompt(kAsksForSecond, [&] { machine.files().putInDisc(2); });
}

TEST_F(Discs, CancellingThePromptEndsTheGameWithoutAnotherWord) {
    addRoomBehindDoor("UD지하제단");
    hall.spot("bell", kTable).handle().changes("UD지하제단", "제단").runs("rite");
    // No file has this name, so looking for the movie after the cancel would leave a message box.
    house.event("rite").movie("on the missing disc");
    hall.spot("same door", kDoor).go("UD지하제단", "제단");
    play();
    player.click(kDoor);
    player.click(kDoor);
    player.click(kTable);
    machine.files().takeOutDisc(2);

    answerPrompt(kAsksForSecond, [&] {
        machine.mouse().move(Point{250, 280} - inputDevices->mousePosition());
        machine.mouse().click();
    });
    EXPECT_FALSE(game->isRunning() || machine.window().exists());
    EXPECT_THAT(machine.window().messageBoxTexts(), IsEmpty());
}

TEST_F(Discs, TakingOneOutInTheMiddleOfARoomIsAnOpenError) {
    hall.spot("door", kDoor).go("h20");
    house.room("H").block("h20");
    play();
    machine.files().takeOutDisc(1);

    player.click(kDoor);
    EXPECT_EQ(player.block(), "h20");
    // Within a room there is no prompt: the block still changes, and the failure is reported in a
    // box that the window does not own.
    EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("Open error"));
    EXPECT_THAT(machine.window().messageBoxes, Contains(Field(&MessageBox::ownedByWindow, false)));
}

}  // namespace
}  // namespace tolven
