/*
 * Checks the title menu, the menu within a game and its options page. Buttons are recognised by
 * pictures at fixed corners that change when the pointer is over them, and their effects by the
 * sounds, movies, message boxes and pixels that the simulated machine records. Tests of the title
 * begin at launch; those of the inner menu and the options begin in a running play and open the
 * menu from there. Records are cleared just before a step whose sounds are counted.
 */
#include <algorithm>
#include <string>

#include "core/game.h"
#include "media/display_device.h"
#include "support/game_fixture.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kEmptySpace{600, 300};

using TitleMenu = GameFixture;

TEST_F(TitleMenu, LightsTheButtonUnderThePointer) {
    launch();
    EXPECT_TRUE(machine.audio().isPlaying("bgmop"));
    EXPECT_TRUE(shows({0, 0}, "mmback"));
    EXPECT_TRUE(shows({393, 9}, "mmtitle"));

    const struct {
        std::string stem;
        Point corner;
    } buttons[] = {{"load", {184, 413}}, {"new", {10, 414}}, {"exit", {555, 415}}};
    for (const auto& [stem, corner] : buttons) {
        // The top edge is outside: for load, with its corner at y 413, a pointer at 413 leaves it
        // unlit and one at 414 lights it.
        player.pointAt(corner + Point{30, 0});
        EXPECT_TRUE(shows(corner, stem + "0")) << "the edge of " << stem << " is outside";
        player.pointAt(corner + Point{30, 1});
        EXPECT_TRUE(shows(corner, stem + "1")) << stem;
    }
}

TEST_F(TitleMenu, SoundsOnlyWhenThePointerComesFromEmptySpace) {
    launch();
    machine.clearRecords();
    player.click(kEmptySpace);
    EXPECT_THAT(machine.audio().played, IsEmpty());

    player.pointAt(place::kNewGame);
    player.wait(500);
    // Passes from button to button without touching empty space, so no second sound is due.
    player.pointAt(place::kExit);
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("startmenu"));

    player.click();
    player.passes();
    EXPECT_FALSE(game->isRunning());
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("startmenu"));
}

TEST_F(TitleMenu, LeadsIntoANewGameAndBack) {
    launch();
    // The second round shows that a play which was left does not change how the next one begins.
    for (int round = 0; round < 2; ++round) {
        player.pointAt(place::kNewGame);
        // Cleared after pointing, because reaching the button has a sound of its own.
        machine.clearRecords();
        player.click();
        player.passes();
        EXPECT_THAT(machine.movies().playedNames(), ElementsAre("opening"));
        EXPECT_THAT(machine.audio().playedNames(), ElementsAre("start", "Smainhall-2"));

        player.pointAt(place::kNowhere);
        player.readDialogue();
        EXPECT_EQ(player.pixelAt({5, 5}), pixelOf(kPlainBackground));

        player.quitToTitle();
        EXPECT_TRUE(shows({393, 9}, "mmtitle"));
        EXPECT_TRUE(machine.audio().isPlaying("bgmop"));
    }
}

TEST_F(TitleMenu, ReturnsWhenTheScenarioIsMissingAndCanBeTriedAgain) {
    launch();
    // Removed after the launch, so the title comes up and the failure falls on the new game.
    machine.files().erase("Data/tolven.tvd");
    player.click(place::kNewGame);
    player.passes();
    // Reads the display directly: the loading picture is still the last thing drawn, and the title
    // replaces it afterwards.
    EXPECT_EQ(machine.display().pixelAt({5, 5}), pixelOf(standInColour("loading")));
    EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("file open error"));
    EXPECT_TRUE(shows({393, 9}, "mmtitle"));
    EXPECT_TRUE(machine.audio().isPlaying("bgmop"));

    install();
    player.newGame();
    EXPECT_EQ(player.pixelAt({5, 5}), pixelOf(kPlainBackground));
}

TEST_F(TitleMenu, EveryPageWorksWithoutItsPictures) {
    // An archive with no pictures in it. The walk through saving, options, quitting and loading
    // must reach the room again without a message box.
    folder["Data/system.dat"] = PictureWriter().bytes();
    play();
    player.save(1);
    player.openSystemMenu();
    player.click(place::kOptions);
    player.frames();
    player.rightClick();
    player.click(place::kQuitToTitle);
    player.frames();
    player.loadFromTitle(1);
    EXPECT_EQ(player.pixelAt({5, 5}), pixelOf(kPlainBackground));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

using InGameMenu = GameFixture;

TEST_F(InGameMenu, EachButtonActsOnThePress) {
    play();
    player.openSystemMenu();
    const struct {
        std::string name;
        Point corner;
        std::string heading;
        Point headingCorner;
    } pages[] = {{"savegame", {169, 133}, "tsavegame", {194, 20}},
                 {"loadgame", {168, 181}, "tloadgame", {194, 20}},
                 {"option", {169, 229}, "toptions", {220, 22}}};

    for (const auto& [name, corner, heading, headingCorner] : pages) {
        EXPECT_TRUE(shows({164, 24}, "tsystem"));
        EXPECT_TRUE(shows(corner, "u" + name));
        player.pointAt(corner + Point{60, 20});
        EXPECT_TRUE(shows(corner, name));

        machine.mouse().press();
        // The heading is expected while the button is still held down, so a menu that waits for
        // the release would fail here.
        player.passes(2);
        EXPECT_TRUE(shows(headingCorner, heading));
        machine.mouse().release();
        // Moves off the buttons, so that the next one is seen unlit when the menu is back.
        player.pointAt(kEmptySpace);
        player.rightClick();
    }
}

TEST_F(InGameMenu, APressBesideTheButtonsOnlySounds) {
    play();
    player.openSystemMenu();
    machine.clearRecords();
    player.click(kEmptySpace);
    EXPECT_THAT(machine.audio().playedNames(), ElementsAre("Eclick3"));
    EXPECT_TRUE(shows({164, 24}, "tsystem"));
}

TEST_F(InGameMenu, GoingBackReturnsTheTimeThatTheCountdownLost) {
    play();
    game->startPausableCountdown(120'000);
    player.openSystemMenu();
    player.wait(100'000);
    player.backToGame();
    // With the 100 seconds in the menu this makes 200, far beyond the 120 of the countdown, yet
    // nothing may have played. Just the time in the room counts, and 20 seconds more complete it.
    player.wait(100'000);
    EXPECT_THAT(machine.movies().played, IsEmpty());
    player.wait(20'000);
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("barrierfalse"));
}

class Options : public GameFixture {
protected:
    static constexpr Point kDarker{195, 208};
    static constexpr Point kBrighter{450, 198};
    static constexpr Point kQuieter{195, 322};
    static constexpr Point kLouder{450, 312};
    static constexpr Point kNormalMove{225, 438};
    static constexpr Point kFastMove{440, 438};
    static constexpr Bounds kDoor{100, 100, 200, 200};

    // The two blocks have doors at the same place that lead to each other, and backgrounds of
    // different colours. A test can therefore go back and forth with the same click and tell old
    // view from new.
    void SetUp() override {
        hall.spot("door", kDoor).go("h20");
        house.room("H").block("h20").background(Rgb{200, 0, 0}).spot("door", kDoor).go("h19");
        play();
        openOptions();
    }

    void openOptions() {
        player.openSystemMenu();
        player.click(place::kOptions);
    }

    void backToGame() {
        // The right click leaves the options for the menu, which must then be left for the room.
        player.rightClick();
        player.backToGame();
    }

    int musicVolume() {
        for (const PlayedSound& sound : machine.audio().playing()) {
            if (sound.name == "Smainhall-2") return sound.volume;
        }
        // The expected volumes are 0 or less, so 1 cannot be taken for a level if the music is not
        // playing.
        return 1;
    }

    /// Whether anything of the old view is left in the first frame of the new one.
    bool doorDissolves() {
        player.pointAt(kDoor);
        const Pixel oldView = player.pixelAt({0, 0});
        player.click();
        player.frames();
        const Pixel* top = machine.display().frame().row(0);
        // Searches the top 20 rows as one run of pixels, which needs the rows of the frame to
        // follow each other without gaps.
        const bool dissolves = std::count(top, top + kScreenSize.width * 20, oldView) > 0;
        // Lets the change finish, so that the next step starts from a settled view.
        player.frames(3);
        return dissolves;
    }
};

TEST_F(Options, TheVolumeHasFiveLevels) {
    const struct {
        Point arrow;
        int volume;
        const char* bar;
    } steps[] = {{kQuieter, -1000, "soundbar00"}, {kLouder, -700, "soundbar01"},
                 {kLouder, -400, "soundbar02"},   {kLouder, -200, "soundbar03"},
                 {kLouder, 0, "soundbar04"},      {kLouder, 0, "soundbar04"},
                 {kQuieter, -200, "soundbar03"}};
    // From the lowest level the volume climbs through -1000, -700, -400, -200 and 0. A further
    // click at the top changes nothing but still sounds.
    for (const auto& [arrow, volume, bar] : steps) {
        machine.clearRecords();
        player.click(arrow);
        EXPECT_EQ(musicVolume(), volume);
        EXPECT_TRUE(shows({172, 271}, bar));
        EXPECT_THAT(machine.audio().playedNames(), ElementsAre("Eclick3"));
    }
    // The pointer rests on the volume's lower arrow, so that one is lit, while the lower arrow of
    // the brightness and the upper one of the volume are not.
    EXPECT_TRUE(shows({186, 303}, "min"));
    EXPECT_TRUE(shows({186, 187}, "umin"));
    EXPECT_TRUE(shows({426, 290}, "umax"));
}

TEST_F(Options, BrightnessCountsForPicturesLoadedAfterwards) {
    player.click(kDarker);
    EXPECT_EQ(displayDevice->brightnessPercent(), 100);
    // Brightness starts at its lowest, 100. Four steps of 8 lead to 132, where the fifth click has
    // no effect.
    for (const int percent : {108, 116, 124, 132, 132}) {
        player.click(kBrighter);
        EXPECT_EQ(displayDevice->brightnessPercent(), percent);
    }
    EXPECT_TRUE(shows({172, 154}, "gammabar04"));

    backToGame();
    // The hall was loaded before the change and keeps its colour. The block behind the door is
    // loaded afterwards and comes out brighter than the red it was given.
    EXPECT_EQ(player.pixelAt({5, 5}), pixelOf(kPlainBackground));
    player.click(kDoor);
    player.frames(3);
    EXPECT_GT(player.pixelAt({5, 5}), pixelOf({200, 0, 0}));
}

TEST_F(Options, TheFastMoveDoesWithoutTheMosaic) {
    player.click(kFastMove);
    EXPECT_TRUE(shows({345, 415}, "movemarble"));
    backToGame();
    // This passage leads to h20 and the later one back to h19, so both settings are judged on a
    // real change of colour.
    EXPECT_FALSE(doorDissolves());

    openOptions();
    player.click(kNormalMove);
    EXPECT_TRUE(shows({156, 415}, "movemarble"));
    backToGame();
    EXPECT_TRUE(doorDissolves());
}

}  // namespace
}  // namespace tolven
