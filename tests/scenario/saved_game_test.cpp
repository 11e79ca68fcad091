/*
 * Plays through a small house to check saving and loading: the exact text of a save, the slot
 * pages with picture and time, and what remains after failed writes or damaged files. The tests
 * drive the game by clicks and look at files, pixels, message boxes and log lines. A slot is two
 * files, records and picture, and several tests damage or withhold one of them to see how the
 * other fares.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/screen.h"
#include "media/sound_manager.h"
#include "rooms/hero_state.h"
#include "scenario/record_text.h"
#include "scenario/world.h"
#include "support/game_fixture.h"
#include "ui/interface_bar.h"

namespace tolven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The bounds of the spots do not overlap, so a click inside one reaches no other.
constexpr Bounds kDoor{50, 50, 150, 150};
constexpr Bounds kCellarDoor{200, 50, 300, 150};
constexpr Bounds kKey{300, 200, 340, 240};
constexpr Rgb kStudyColour{200, 120, 40};
constexpr Rgb kCellarColour{248, 252, 248};
// Lies outside the bounds of every spot and thus shows the background of the block.
constexpr Point kWall{5, 5};

const std::string kSaveFile = "Data/savedata1.dat";
const std::string kPictureFile = "Data/savebmp1.spr";

std::string record(int opcode, int number) {
    return std::to_string(opcode) + ':' + std::to_string(number) + ';';
}

class SavedGames : public GameFixture {
protected:
    // The hall leads to a study in the same room and to a dark cellar in room B. Their backgrounds
    // differ, so one pixel tells where the hero is.
    SavedGames() {
        hall.sprite("key", kKey.topLeft());
        hall.spot("key", kKey).take("IKey", "key");
        hall.spot("door", kDoor).go("study");
        hall.spot("cellar door", kCellarDoor).go("B", "cellar");
        study.background(kStudyColour).footsteps("Ewood").spot("door", kDoor).go("h19");
        house.room("B").block("cellar").background(kCellarColour).dark();
    }

    // Records 159 and 160 hold the room and block of the hero; a save without a valid pair does
    // not load.
    std::string placeRecords(std::string_view room, std::string_view block) {
        return record(159, house.roomId(room)) + record(160, house.blockId(block));
    }

    /// Into slot 1, with a plain picture.
    void putSave(const std::string& text) {
        machine.files().put(kSaveFile, recordTextFile(text));
        machine.files().put(kPictureFile, imageRecord(standInImage("old", {128, 77})));
    }

    // A slot's picture file is the front part of what the writer makes: 1032 bytes and then the
    // pixels. The writer's remaining bytes are cut off.
    static std::string imageRecord(const IndexedImage& image) {
        return PictureWriter().addImage("", image).bytes().substr(0, 1032 + image.pixels.size());
    }

    std::string file(const std::string& path) {
        return machine.files().contents(path).value_or("");
    }
    // A missing file and one whose length does not fit both give an empty text, so comparisons
    // fail instead of crashing.
    std::string savedText() { return std::string(recordTextOf(file(kSaveFile)).value_or("")); }

    void openSlots(Point button) {
        player.openSystemMenu();
        player.click(button);
    }

    // The right click leaves the open slot page, and entering it again reads the files anew. Files
    // changed while the page is open show up only this way.
    void reopenSlots(Point button) {
        player.rightClick();
        player.click(button);
    }

    Pixel slotColour(int slot) { return player.pixelAt(place::slot(slot) + Point{30, 20}); }

    std::vector<std::string> shownTimes() {
        player.frames();
        std::vector<std::string> times;
        for (const DrawnText& drawn : machine.display().texts()) times.push_back(drawn.text);
        return times;
    }

    // Bound before the body of the constructor runs, which relies on it to fill the block.
    BlockBuilder& study = house.room("H").block("study");
    const Pixel emptySlot = pixelOf(standInColour("empty"));
};

TEST_F(SavedGames, TheFileHoldsEveryRecordInItsOrder) {
    const auto id = [this](int opcode, const char* item) {
        return record(opcode, house.itemId(item));
    };
    house.item("IRoll").roll();
    house.item("ILetter").paper("paper0");
    house.item("INote").paper("paper1");

    // 1 hour and 59 minutes; the 7,190,000 ms set below are 119 minutes and 50 seconds, and the
    // seconds are dropped.
    const std::string head = "157:1;158:59;" + placeRecords("H", "study");
    const std::string reactions =
        "214:3;188:4;191:5;191:12;187:6;193:7;215:8;197:no;196:9;195:a:b c;"
        "200:1;199:0;200:2;199:1;190:10;";
    const std::string blocks =
        "216:cellar;202:31;202:30;203:bang;204:-1;203:ring;204:17;207:lamp;208:1;207:rug;208:0;"
        "209:coin;210:hatch;211:1;212:4;213:1;216:h19;209:key;";
    const std::string hero = "#161;162:2;162:40;" + id(181, "ILetter") + id(181, "INote") +
                             id(181, "IRoll") + "182:1;183:1500;" + id(163, "ICross") +
                             id(163, "IKey") + record(168, house.roomId("H")) +
                             record(169, house.blockId("h19")) + "170:key;174:0;164:2;#55;";
    launch();
    // A hand may write them in another order.
    putSave(head + "184:300000;" + hero.substr(0, hero.find("#55;")) + blocks + reactions);
    player.loadFromTitle(1);
    game->setPlayTimeMs(7'190'000);
    soundManager->playBgm("bgmop", true);

    openSlots(place::kSave);
    player.pointAt(place::slot(1));
    // The click is spelt out in passes so that the time left can be read between them; the file
    // must hold exactly this number.
    machine.mouse().click();
    player.passes();
    const int millisecondsLeft = static_cast<int>(screen->countdownRemaining());
    player.passes();

    // Started from 300,000 ms, the countdown may have lost at most one second.
    EXPECT_NEAR(millisecondsLeft, 299'500, 500);
    const std::string text = head + "176:bgmop;177:1;178:Ewood;" + record(184, millisecondsLeft) +
                             reactions + blocks + hero;
    // The length follows the text with its lowest byte first. Two bytes are filled in, so this
    // holds for texts below 65,536 bytes.
    const std::string length{static_cast<char>(text.size()), static_cast<char>(text.size() >> 8), 0,
                             0};
    EXPECT_EQ(file(kSaveFile), text + length);
}

TEST_F(SavedGames, ATextEventUsesUpTheEmptyLinesOfTheReactionThatItSpeaksFor) {
    constexpr Bounds kLever{400, 50, 450, 100};
    constexpr Bounds kArch{460, 50, 510, 100};
    // The lever prepares a text event, and the arch then changes the block with a reaction whose
    // lines have run out.
    hall.spot("lever", kLever).handle().changes("H", "study").runs("TEXT");
    hall.spot("arch", kArch).handle().then().go("study").linesRunOut();
    play();
    player.click(kLever);
    player.click(kArch);
    player.waitForRoom();
    // Fetched after the change of room, so it is checked for null before its reaction is used.
    RoomRect* arch = game->currentRect();
    ASSERT_NE(arch, nullptr);
    player.save(1);

    // 191 lists reactions whose dialogue is done; the arch's own number must be there.
    EXPECT_THAT(savedText(), HasSubstr(record(191, arch->currentProcess()->id())));
}

TEST_F(SavedGames, AGameSavedLoadedAfterARestartAndSavedAgainIsTheSame) {
    play();
    player.take(kKey);
    player.click(kDoor);
    player.save(1);
    std::string first = savedText();
    // Loading does not start music again, so the second save lacks these two records. They are
    // taken out of the first text before the two are compared.
    const std::string music = "176:Smainhall-2;177:1;";
    ASSERT_THAT(first, HasSubstr(music));
    first.erase(first.find(music), music.size());

    ASSERT_TRUE(player.launch());
    player.loadFromTitle(1);
    EXPECT_EQ(player.pixelAt(kWall), pixelOf(kStudyColour));
    EXPECT_THAT(machine.audio().playing(),
                Not(Contains(testing::Field(&PlayedSound::looping, true))));
    // With the file gone, the comparison below cannot pass on the strength of the old save.
    machine.files().erase(kSaveFile);
    player.save(1);
    EXPECT_EQ(savedText(), first);

    // The key is not in the hall any more, but finds its way back there.
    player.click(kDoor);
    player.frames(3);
    EXPECT_EQ(player.pixelAt(kKey.topLeft()), pixelOf(kPlainBackground));
    player.openBag();
    // The key was taken before the save, so its return to the hall shows that its place of origin
    // was saved and loaded too.
    player.click(place::kDrop);
    player.click(place::kBagYes);
    player.closeBag();
    EXPECT_EQ(player.pixelAt(kKey.topLeft()), pixelOf(kPlainSprite));
}

TEST_F(SavedGames, EachSlotShowsItsRoomAndPlayTimeAtOnceAndLater) {
    play();
    // 187 minutes, shown as 03 : 07. The 59 seconds set later for slot 2 are less than a minute
    // and show as 00 : 00.
    game->setPlayTimeMs((3 * 60 + 7) * 60'000);
    player.save(3);
    player.click(kDoor);
    game->setPlayTimeMs(59'000);
    openSlots(place::kSave);
    player.click(Point{250, 170});  // The frame of slot 1.
    player.click(place::slot(2));

    // Run once right after saving and once after a restart, when the page has nothing but the
    // files to go by. The empty slot 1 shows no time, hence two texts for three slots.
    const auto expectSlots = [&] {
        EXPECT_EQ(slotColour(1), emptySlot);
        EXPECT_EQ(slotColour(2), pixelOf(kStudyColour));
        EXPECT_EQ(slotColour(3), pixelOf(kPlainBackground));
        EXPECT_THAT(machine.display().texts(),
                    ElementsAre(DrawnText{"00  : 00", {250, 274}, 25, 0x1A1AC6},
                                DrawnText{"03  : 07", {250, 376}, 25, 0x1A1AC6}));
    };
    expectSlots();
    EXPECT_EQ(file("Data/savebmp2.spr"),
              imageRecord(IndexedImage::filled({128, 77}, kStudyColour)));

    ASSERT_TRUE(player.launch());
    player.click(place::kLoadFromTitle);
    // Clicking an empty slot does nothing, and the load page stays open.
    player.click(place::slot(1));
    expectSlots();
    EXPECT_TRUE(shows({400, 11}, "titleloadgame"));
    player.rightClick();
    EXPECT_TRUE(shows({393, 9}, "mmtitle"));

    player.loadFromTitle(3);
    EXPECT_EQ(player.block(), "h19");
    // Compared in seconds, so that the few milliseconds played since the load do not matter.
    EXPECT_EQ(game->playTimeMs() / 1000, (3 * 60 + 7) * 60);
    player.load(2);
    EXPECT_EQ(player.block(), "study");
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(SavedGames, ALoadGivesTheSameGameFromTheTitleAndInPlay) {
    play();
    player.click(kCellarDoor);
    const Pixel darkWall = player.pixelAt(kWall);
    // Makes sure that darkness changes the wall's colour; otherwise the later comparison could not
    // tell a dark cellar from a lit one.
    ASSERT_NE(darkWall, pixelOf(kCellarColour));
    player.save(1);

    // Ends on the title screen, so each of the loads below has to be made from there or from a new
    // game.
    const auto expectTheCellar = [&] {
        EXPECT_EQ(player.pixelAt(kWall), darkWall);
        EXPECT_FALSE(heroState->hasItem(house.itemId("IKey")));
        // The system menu comes at its first opening, even in a frame drawn before its first pass.
        player.openSystemMenu();
        // Draws without a pass of the game in between, to catch a menu that appears one frame
        // late.
        screen->render();
        EXPECT_EQ(machine.display().pixelAt({164, 24}), pixelOf(standInColour("tsystem")));
        player.passes(5);
        EXPECT_TRUE(shows({164, 24}, "tsystem"));
        player.click(place::kQuitToTitle);
        player.passes();
    };

    ASSERT_TRUE(player.launch());
    player.loadFromTitle(1);
    expectTheCellar();
    player.loadFromTitle(1);
    expectTheCellar();
    player.newGame();
    // The saved game has no key. Taking one first shows that a load in play replaces the bag and
    // does not add to it.
    player.take(kKey);
    player.load(1);
    expectTheCellar();
}

TEST_F(SavedGames, AFailedSaveSaysSoAndLeavesTheSlotAsItWas) {
    play();
    player.save(1);
    const std::string oldGame = file(kSaveFile);
    // Place and play time now differ from the saved game, so a slot that was wrongly updated would
    // show the study and 00 : 10.
    player.click(kDoor);
    game->setPlayTimeMs(600'000);
    openSlots(place::kSave);

    machine.files().setDiskFull(true);
    player.click(place::slot(1));
    player.click(place::slot(2));
    // The disk has room again before the file becomes read-only, so the third click can fail for
    // that reason alone, and with another message.
    machine.files().setDiskFull(false);
    machine.files().makeReadOnly(kSaveFile);
    player.click(place::slot(1));

    EXPECT_THAT(machine.window().messageBoxTexts(),
                ElementsAre("File Write Error", "File Write Error", "file open error"));
    EXPECT_EQ(file(kSaveFile), oldGame);
    EXPECT_FALSE(machine.files().exists("Data/savedata2.dat"));
    EXPECT_EQ(slotColour(1), pixelOf(kPlainBackground));
    EXPECT_EQ(slotColour(2), emptySlot);
    EXPECT_THAT(shownTimes(), ElementsAre("00  : 00"));
}

TEST_F(SavedGames, AGameThatCouldNotBeLoadedDoesNotReplaceTheOldOne) {
    play();
    player.save(1);
    const std::string oldGame = file(kSaveFile);
    // The hall's name now leads to a number under which the house has no block.
    const std::string number = '#' + std::to_string(house.blockId("study"));
    // The added lines give h19 the study's number and then file "attic" under it as well, a block
    // that the house lacks. The hero's place would thus not read back, and the save is refused.
    machine.files().put("Data/rbindex.dat",
                        file("Data/rbindex.dat") + number + "\nh19\n&\n" + number + "\nattic\n&\n");
    machine.files().put("Data/tolven.tvd", recordTextFile("#49:0;#42:0;"));
    ASSERT_TRUE(player.launch());
    player.newGame();
    player.save(1);

    EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("File Write Error"));
    EXPECT_EQ(file(kSaveFile), oldGame);
}

TEST_F(SavedGames, WhicheverFileOperationFailsTheSlotHoldsTheOldGameOrTheNew) {
    play();
    player.save(1);
    const std::string oldGame = file(kSaveFile);
    const std::string oldPicture = file(kPictureFile);
    player.click(kDoor);
    player.save(1);
    const std::string newPicture = file(kPictureFile);
    // Slot 2 is the way back: loading it at the end of each round puts the hero in the study
    // again, where the next save has to start.
    player.save(2);

    int oldGames = 0;
    int gamesWithoutPicture = 0;
    // Lets the first file operation of a save fail, then the second and so on. Once the failure is
    // still pending after the click, the save needs fewer operations than that and the loop is
    // done.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        // A round may have left the new game or no picture behind, so both files go back to the
        // old state first.
        machine.files().put(kSaveFile, oldGame);
        machine.files().put(kPictureFile, oldPicture);
        // Opened before the failure is set, so that reading the slots does not use up the counted
        // operations.
        openSlots(place::kSave);
        machine.clearRecords();
        machine.files().failOperation(operation);
        player.click(place::slot(1));
        if (machine.files().failurePending()) break;

        // Whatever fails, no temporary file may stay behind.
        EXPECT_FALSE(machine.files().exists(kSaveFile + ".tmp"));
        EXPECT_FALSE(machine.files().exists(kPictureFile + ".tmp"));
        const bool keptOldGame = file(kSaveFile) == oldGame;
        // Up to a certain operation the save fails as a whole: old records, old picture and one
        // message. After that the new game counts, and only its picture is lost.
        if (keptOldGame) {
            ++oldGames;
            EXPECT_EQ(file(kPictureFile), oldPicture);
            EXPECT_EQ(slotColour(1), pixelOf(kPlainBackground));
            EXPECT_EQ(machine.window().messageBoxes.size(), 1U);
        } else {
            ++gamesWithoutPicture;
            // The old picture must go too, since it would show the hall beside a game saved in the
            // study.
            EXPECT_FALSE(machine.files().exists(kPictureFile));
            EXPECT_EQ(slotColour(1), emptySlot);
            EXPECT_THAT(machine.logLines, Contains(HasSubstr("savebmp1.spr")));
        }

        reopenSlots(place::kLoad);
        player.click(place::slot(1));
        ASSERT_FALSE(game->menuScreensActive());
        EXPECT_EQ(player.block(), keptOldGame ? "h19" : "study");
        player.load(2);
    }
    // Both outcomes must have occurred, or the loop would have tested half of what it claims.
    EXPECT_GT(oldGames, 0);
    EXPECT_GT(gamesWithoutPicture, 0);
    // The round that ended the loop was a complete save, so the new picture is in place.
    EXPECT_EQ(file(kPictureFile), newPicture);
}

TEST_F(SavedGames, ADamagedSaveLeavesTheRunningGameUntouched) {
    play();
    player.take(kKey);
    const std::string time = "157:0;158:5;";
    const std::string good = time + placeRecords("H", "study");
    // A good save comes first, because a slot that reads as empty when the page opens would not
    // react to the click.
    putSave(good);
    openSlots(place::kLoad);

    // Each is damaged after the slots were read.
    const std::optional<std::string> damaged[] = {
        std::nullopt,
        "",
        good + "\xFF\xFF\xFF\x7F",
        recordTextFile(time),
        recordTextFile(time + "#55;" + placeRecords("H", "study")),
        recordTextFile(time + placeRecords("B", "study")),
        recordTextFile(good + "159:999;"),
    };
    // In turn: no file, no bytes, a length beyond the end, no place, a place behind #55 where
    // reading has stopped, a block that is not in that room, and a good place overruled by an
    // unknown room.
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.value_or("no file"));
        if (bytes) machine.files().put(kSaveFile, *bytes);
        else machine.files().erase(kSaveFile);
        machine.clearRecords();
        player.click(place::slot(1));
        ASSERT_THAT(machine.window().messageBoxTexts(), ElementsAre("file open error"));
        EXPECT_THAT(machine.window().messageBoxes[0].detail, HasSubstr("savedata1.dat"));
        EXPECT_TRUE(shows({194, 20}, "tloadgame"));
    }

    player.rightClick();
    player.backToGame();
    // The key taken before the failed loads is still missing from the hall and can be taken in
    // hand, so neither house nor bag was reset.
    EXPECT_EQ(player.pixelAt(kKey.topLeft()), pixelOf(kPlainBackground));
    player.takeInHand("IKey");
    EXPECT_TRUE(game->hasItemInHand());
}

TEST_F(SavedGames, ALoadThatFailsOnTheTitleCanBeFollowedByAnother) {
    launch();
    putSave("157:0;158:5;" + placeRecords("H", "study"));
    // The save itself is good; without this file the load has to fail for another reason.
    machine.files().erase("Data/tolven.tvd");
    player.loadFromTitle(1);
    EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("file open error"));
    EXPECT_TRUE(shows({400, 11}, "mmtitle"));

    // Puts the game's files back without a restart, so the second load starts from whatever the
    // failed one left behind.
    install();
    player.loadFromTitle(1);
    EXPECT_EQ(player.pixelAt(kWall), pixelOf(kStudyColour));
}

TEST_F(SavedGames, ASlotWhoseSummaryCannotBeReadShowsAsEmpty) {
    launch();
    const std::string place = placeRecords("H", "study");
    player.click(place::kLoadFromTitle);
    // Three bytes are too few for a length, and the second length is far too big. The third text
    // is whole, but its 158 stands ahead of both 157 records, one of which is structural.
    for (const std::string& bytes : {std::string("157"), "157:1;" + place + "\xFF\xFF\xFF\xFF",
                                     recordTextFile("158:1;#157:1;" + place + "157:1;")}) {
        // Gives the slot a good picture, so that its empty look can come only from the records.
        putSave("");
        machine.files().put(kSaveFile, bytes);
        machine.clearRecords();
        reopenSlots(place::kLoadFromTitle);
        player.click(place::slot(1));
        EXPECT_EQ(slotColour(1), emptySlot);
        EXPECT_THAT(shownTimes(), IsEmpty());
        EXPECT_THAT(machine.logLines, ElementsAre(HasSubstr("savedata1.dat")));
        EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
    }
}

TEST_F(SavedGames, ASlotWithABadPictureStillLoads) {
    launch();
    putSave("162:1; 157:12;158:5;" + placeRecords("H", "study"));
    player.click(place::kLoadFromTitle);
    // One picture breaks off after 2000 bytes, the other is one row too high. Both are logged and
    // the slot looks empty.
    for (const std::string& picture :
         {file(kPictureFile).substr(0, 2000), imageRecord(standInImage("old", {128, 78}))}) {
        machine.files().put(kPictureFile, picture);
        machine.clearRecords();
        reopenSlots(place::kLoadFromTitle);
        EXPECT_EQ(slotColour(1), emptySlot);
        EXPECT_THAT(machine.logLines, ElementsAre(HasSubstr("savebmp1.spr")));
    }

    // A missing picture brings a message box, unlike a bad one, but the time is shown and the slot
    // still loads.
    machine.files().erase(kPictureFile);
    reopenSlots(place::kLoadFromTitle);
    EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("File error"));
    EXPECT_THAT(shownTimes(), ElementsAre("12  : 05"));
    player.click(place::slot(1));
    EXPECT_EQ(player.pixelAt(kWall), pixelOf(kStudyColour));
}

TEST_F(SavedGames, WhatWouldNotReadBackIsLeftOutWithItsKey) {
    play();
    // 255 characters are the most that a record's text can hold when read, so one more would come
    // back cut.
    const std::string longest(255, 'x');
    // Written as it is, this text would end at its semicolon and the rest would be read as a
    // record 162 of its own.
    heroState->setProcessText(1, Case::Ok, "one;162:9");
    heroState->setProcessText(2, Case::Ok, longest + 'x');
    heroState->setProcessText(3, Case::Ok, longest);
    // Would read as -1 and be left out on loading, while the -10 of the next text is read as it
    // stands.
    heroState->setProcessText(4, Case::Ok, " -1st floor");
    heroState->setProcessText(5, Case::Ok, "-10");
    heroState->blockState("a").addPendingEvent("ring;ring", 7);
    heroState->blockState("b;").addPendingDialogue(3);
    player.save(1);

    // Block "a" keeps its own record though its event is dropped, while "b;" disappears together
    // with its dialogue.
    EXPECT_THAT(savedText(), HasSubstr(";196:3;195:" + longest + ";196:5;195:-10;216:a;#161;"));
    // A number without its text must not stay behind, or it would be read as the start of a pair.
    EXPECT_THAT(savedText(), Not(HasSubstr("196:1;")));
    EXPECT_THAT(savedText(), Not(HasSubstr("196:2;")));
    EXPECT_THAT(machine.logLines,
                ElementsAre(HasSubstr("one;162:9"), HasSubstr("196:2;"), HasSubstr("-1st floor"),
                            HasSubstr("ring;ring"), HasSubstr("216:b;")));
}

}  // namespace
}  // namespace tolven
