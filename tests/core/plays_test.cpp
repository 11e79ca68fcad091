/*
 * Plays games from the title back to it and checks what a new game, a load, a failed start, an
 * ending, a countdown and the intro scene leave behind. Tests write their rooms and events into
 * the house before play() or launch(), then read the results from the movies played, the pixels
 * shown and the game's own objects. The list of movies goes on growing from one play to the next,
 * so one check can cover several of them.
 */
#include <optional>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/screen.h"
#include "rooms/hero_state.h"
#include "scenario/record_text.h"
#include "support/game_fixture.h"
#include "ui/item_window.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

constexpr Bounds kLever{50, 50, 150, 300};
constexpr Bounds kDoor{200, 50, 280, 300};
constexpr Bounds kTable{300, 200, 340, 240};

class Play : public GameFixture {
protected:
    EventBuilder& leverEvent() {
        hall.spot("lever", kLever).run("lever");
        return house.event("lever");
    }

    bool showsTitle() { return shows({5, 5}, "mmback"); }
    std::vector<std::string> movies() { return machine.movies().playedNames(); }

    /// Lets that much time go by in a single pass.
    void skip(std::uint32_t milliseconds) {
        // The pass itself adds the last millisecond: skip(5000) advances 4,999 and then runs one.
        // The loop sees a single jump, with no pass inside it. The argument must be at least 1,
        // since 0 - 1 wraps round.
        machine.clock().advance(milliseconds - 1);
        player.passes();
    }

    std::string saveInHall() {
        return recordTextFile("157:0;158:0;159:" + std::to_string(house.roomId("H")) +
                              ";160:" + std::to_string(house.blockId("h19")) + ";#55;");
    }
};

TEST_F(Play, ASecondNewGameStartsAfreshWithoutReadingTheHouseAgain) {
    hall.sprite("key", kTable.topLeft());
    hall.spot("table", kTable).take("IKey", "key").atOnce().marks("has key");
    hall.spot("door", kDoor).go("C", "c7");
    house.room("C").block("c7").dark();
    play();
    player.click(kTable);
    player.click(kDoor);
    skip(3'600'000);
    player.quitToTitle();

    player.click(place::kNewGame);
    player.passes();
    EXPECT_THAT(player.readDialogue(), testing::StartsWith("[나] 실례합니다"));
    EXPECT_EQ(player.block(), "h19");
    EXPECT_EQ(player.pixelAt({320, 220}), pixelOf(kPlainSprite));
    EXPECT_THAT(itemWindow->items(), IsEmpty());
    EXPECT_FALSE(heroState->hasTrace(house.traceId("has key")));
    EXPECT_LT(game->playTimeMs(), 60'000U);
    EXPECT_TRUE(machine.audio().isPlaying("Smainhall-2"));
    EXPECT_THAT(machine.files().opened, Not(Contains("Data/tolven.tvd")));
}

TEST_F(Play, EvenTheFirstLoadOfARunBringsBackNothingButTheSave) {
    // The trace stands in the hall's own record, not in the save, so finding it after the load
    // would mean that the house's records had been applied too.
    hall.record(Opcode::SavedTrace, 5);
    folder["Data/savedata1.dat"] = saveInHall();
    launch();
    player.loadFromTitle(1);
    EXPECT_EQ(player.block(), "h19");
    EXPECT_FALSE(heroState->hasTrace(5));
}

TEST_F(Play, WithoutItsDataEndsAtTheTitleAndCanBeTriedAgain) {
    // No bytes means that the file is erased; otherwise they take its place. The message is the
    // one expected from both tries, the new game and the load.
    struct Harm {
        const char* path;
        std::optional<std::string> bytes;
        const char* message;
    };
    const Harm harms[] = {
        {"Data/inv.dat", {}, "File error"},
        {"Data/heani.dat", {}, "File error"},
        {"Data/inter.dat", {}, "File error"},
        {"Data/item.spr", {}, "File error"},
        {"Data/itemcursor.dat", {}, "File error"},
        {"Data/interani.dat", "no directory", "File error"},
        {"Data/document.spr", {}, "File error"},
        {"Data/tolven.tvd", {}, "file open error"},
        {"Data/tolven.tvd", "#49:0;#55;", "file open error"},
    };
    // With a save and its picture in slot 1, the load gets far enough to meet the same harmed file
    // as the new game.
    folder["Data/savedata1.dat"] = saveInHall();
    folder["Data/savebmp1.spr"] =
        PictureWriter().addImage("slot", standInImage("slot", {128, 77})).bytes();

    for (const auto& [path, bytes, message] : harms) {
        SCOPED_TRACE(path);
        launch();
        machine.clearRecords();
        if (bytes) machine.files().put(path, *bytes);
        else machine.files().erase(path);

        player.newGame();
        EXPECT_TRUE(showsTitle());
        player.loadFromTitle(1);
        EXPECT_TRUE(shows({400, 10}, "mmtitle"));
        EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre(message, message));

        // Puts the good bytes back without another launch, so the new game below shows that the
        // same run has recovered.
        machine.files().put(path, folder.at(path));
        player.newGame();
        EXPECT_EQ(player.pixelAt({5, 5}), pixelOf(kPlainBackground));
    }
}

TEST_F(Play, EachEndHasItsMoviesAndLeadsToTheTitle) {
    const std::pair<EndMovieKind, std::vector<std::string>> ends[] = {
        {EndMovieKind::GameOverAxe, {"gameoveraxe"}},
        {EndMovieKind::GameOverSauna, {"Gameoversauna"}},
        {EndMovieKind::Ending, {"EndingFull", "EndingRoll"}},
        {EndMovieKind::BarrierFalse, {"barrierfalse"}},
        {EndMovieKind::GameOverSmoke, {"Gameoversmoke"}},
        {static_cast<EndMovieKind>(7), {}},
    };
    hall.dark();
    launch();
    for (const auto& [kind, names] : ends) {
        player.newGame();
        // Drops what the new game has played, such as its opening, so that only the end's movies
        // are compared.
        machine.clearRecords();
        game->playEndMovie(kind);
        EXPECT_EQ(movies(), names);
        EXPECT_THAT(machine.audio().playing(), IsEmpty());
        EXPECT_TRUE(showsTitle());
    }
}

TEST_F(Play, LeavesNeitherItsDialogueNorTheRestOfItsEventToTheNext) {
    hall.spot("lever", kLever).run("trap").says("함정이다!");
    house.event("trap").countdown(1000).movie("boilerdown");
    play();
    player.click(kLever);
    player.wait(1500);
    ASSERT_TRUE(showsTitle());
    EXPECT_FALSE(messageBoxManager->isVisible());

    player.newGame();
    // The countdown ends the play with its own movie. The film boilerdown, which the event had
    // still to play, must not turn up in either game.
    EXPECT_THAT(movies(), ElementsAre("Gameoversauna", "opening"));
}

using Countdown = Play;

TEST_F(Countdown, APlainOneBarsTheMenuAndRunsOutAfterItsLastMillisecond) {
    // At 100,000 a countdown still bars the menu; the pausable one in the next test is a single
    // millisecond longer.
    leverEvent().countdown(100'000);
    play();
    // The 32-bit clock wraps 50 seconds into the countdown, so comparing plain times instead of
    // differences would go wrong halfway.
    machine.clock().set(0U - 50'000);
    player.click(kLever);
    const std::uint64_t start = machine.clock().elapsed();

    player.openBag();
    player.click(place::kSystemMenu);
    EXPECT_FALSE(game->menuScreensActive());
    // Lands on exactly 100,000 since the click on the lever, less what the clicks on the bag and
    // the menu used up. The text reads zero then, but the end comes a pass later, at 100,001.
    skip(100'000 - (machine.clock().elapsed() - start));
    EXPECT_THAT(machine.display().texts(), Contains(Field(&DrawnText::text, "00  : 00")));
    EXPECT_THAT(movies(), IsEmpty());

    player.passes();
    EXPECT_THAT(movies(), ElementsAre("Gameoversauna"));
    EXPECT_TRUE(showsTitle());
    EXPECT_THAT(machine.display().texts(), IsEmpty());
}

TEST_F(Countdown, APausableOneGivesBackTheTimeInTheMenuUnlessItRunsOutThere) {
    leverEvent().countdown(100'001);
    play();
    player.click(kLever);

    player.openSystemMenu();
    const std::uint32_t left = screen->countdownRemaining();
    // The countdown goes on in the menu, which is how it can run out there. Going back to the game
    // restores what was left on the way in.
    skip(10'000);
    EXPECT_EQ(screen->countdownRemaining(), left - 10'000);
    player.click(place::kBackToGame);
    EXPECT_EQ(screen->countdownRemaining(), left);

    player.click(place::kSystemMenu);
    ASSERT_TRUE(game->menuScreensActive());
    skip(left);
    EXPECT_THAT(movies(), ElementsAre("barrierfalse"));
    EXPECT_TRUE(showsTitle());
}

TEST_F(Countdown, APlainOneReplacesAPausableOneAndAStoppedOneIsGone) {
    leverEvent().countdown(200'000);
    hall.spot("door", kDoor).run("short");
    hall.spot("table", kTable).run("stop");
    house.event("short").countdown(1000);
    house.event("stop").stopCountdown();
    play();

    player.click(kDoor);
    player.click(kTable);
    skip(5000);
    EXPECT_THAT(machine.display().texts(), IsEmpty());

    player.click(kLever);
    player.click(kDoor);
    // One millisecond past the short countdown's length. The single movie also shows that the
    // stopped countdown did not end the play during the 5,000 before.
    skip(1001);
    EXPECT_THAT(movies(), ElementsAre("Gameoversauna"));
}

TEST_F(Countdown, ThatWouldRunOutDuringTheEndingDoesNotSpoilIt) {
    leverEvent().countdown(100);
    hall.spot("door", kDoor).run("escape");
    house.event("escape").ending();
    play();

    player.click(kLever);
    player.click(kDoor);
    EXPECT_TRUE(showsTitle());
    EXPECT_THAT(movies(), ElementsAre("EndingFull", "EndingRoll"));
}

TEST_F(Play, TheIntroSceneLetsTheRoomSwimForSixSeconds) {
    IndexedImage stripes = IndexedImage::filled(kRoomViewSize, kPlainBackground);
    stripes.palette[2] = kPlainSprite;
    // A plain background would look the same however it was shifted; every third pixel in a second
    // colour makes the movement visible.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 3) stripes.pixels[i] = 2;
    hall.background(stripes).spot("mirror", kLever).run("vision").says("누구지?");
    house.event("vision").waitForText().waitForTextThenIntro();
    play();
    const auto view = [&] {
        player.frames();
        const ConstPixelView frame = machine.display().frame();
        // Copies the rows from 0 up to but not including 370, so that this picture can be compared
        // with later frames.
        return std::vector(frame.row(0), frame.row(370));
    };
    const std::vector still = view();

    for (int time = 0; time < 2; ++time) {
        player.click(kLever);
        ASSERT_EQ(player.dialogue(), "누구지?");
        player.click();
        player.waitUntil([] { return game->mode() == GameMode::IntroScene; }, "the scene");
        const std::uint64_t start = machine.clock().elapsed();

        player.click(kLever);
        player.click(place::kBag);
        player.wait(3000);
        EXPECT_TRUE(view() != still);
        EXPECT_TRUE(machine.audio().isPlaying("Eenter2"));

        player.waitUntil([] { return game->mode() != GameMode::IntroScene; }, "its end");
        EXPECT_NEAR(machine.clock().elapsed() - start, 6003, 2);
        EXPECT_FALSE(machine.audio().isPlaying("Eenter2"));
        EXPECT_THAT(player.readDialogue(), testing::HasSubstr("헛것이"));
        EXPECT_EQ(game->mode(), GameMode::RoomPlay);
        EXPECT_TRUE(view() == still);
    }
}

}  // namespace
}  // namespace tolven
