/*
 * Checks what scenes do to the rest of the game when they are entered, left, solved, won or lost.
 * Each case enters a scene from a spot in the hall, lets the scene player finish it, and then
 * looks at the block, sounds, movies, traces, bag and mode. Two tables drive most of it, one for
 * the six puzzles and one for the two action scenes. The single tests at the end cover what only
 * one scene does, and altered picture files.
 */
#include <string>
#include <vector>

#include "core/game.h"
#include "media/input_devices.h"
#include "puzzles/scene_fixture.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "ui/item_window.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// No piece of a scene covers this point, so it shows the background of the scene while one is up
// and the plain room otherwise.
constexpr Point kClearOfPieces{630, 5};

// One puzzle with what is expected after leaving it and after solving it. The fields with defaults
// are for consequences that not every puzzle has: a text, items used up, movies.
struct PuzzleCase {
    PuzzleKind kind;
    const char* title;
    const char* background;
    const char* exitBlock;
    Names leavingSounds;
    int trace;
    const char* solvedBlock;
    Names lastSounds;
    const char* text = "";
    Names itemsUsedUp{};
    Names movies{};
};

void PrintTo(const PuzzleCase& puzzle, std::ostream* out) {
    *out << puzzle.title;
}

// The dial ends in boil001 whether it is left or solved, so only its trace, its spent spot and its
// movie tell the two apart. The other puzzles lead to a different block when solved.
const PuzzleCase kPuzzles[] = {
    {.kind = PuzzleKind::WineRack,
     .title = "WineRack",
     .background = "Cpuzzle",
     .exitBlock = "C055",
     .leavingSounds = {"Efootstep"},
     .trace = 16,
     .solvedBlock = "C012-1",
     .lastSounds = {"Eclick", "Epuzzleok"},
     .text = "rack solved",
     .itemsUsedUp = {"IWine(Red)", "IWine(Blue)", "IWine(Yellow)", "IWine(Violet)"}},
    {.kind = PuzzleKind::Temperature,
     .title = "Dial",
     .background = "Temperature",
     .exitBlock = "boil001",
     .leavingSounds = {"button", "Efootstep"},
     .trace = 57,
     .solvedBlock = "boil001",
     .lastSounds = {"button"},
     .movies = {"boilerdown"}},
    {.kind = PuzzleKind::Doll,
     .title = "Doll",
     .background = "Doll(back)",
     .exitBlock = "Puzzlefront",
     .leavingSounds = {"buttonclick", "Efootstep"},
     .trace = 85,
     .solvedBlock = "Puzzleright",
     .lastSounds = {"buttonclick", "draweropen3"},
     .text = "doll solved"},
    {.kind = PuzzleKind::KeyBlocks,
     .title = "KeyBlocks",
     .background = "Key(back)",
     .exitBlock = "boil009",
     .leavingSounds = {"Efootstep"},
     .trace = 56,
     .solvedBlock = "boil022",
     .lastSounds = {"blockpuzzle", "Esdoor"},
     .itemsUsedUp = {"Iblock1", "Iblock2", "Iblock3", "Iblock4"},
     .movies = {"Aura"}},
    {.kind = PuzzleKind::Candles,
     .title = "Candles",
     .background = "Candle(back)",
     .exitBlock = "Pray09",
     .leavingSounds = {"Efootstep"},
     .trace = 58,
     .solvedBlock = "Pray10",
     .lastSounds = {"candle"},
     .text = "candles solved",
     .itemsUsedUp = {"ICandle(All)"}},
    {.kind = PuzzleKind::Keypad,
     .title = "Keypad",
     .background = "back",
     .exitBlock = "Exr0012",
     .leavingSounds = {"button", "Efootstep"},
     .trace = 105,
     .solvedBlock = "Exr0013",
     .lastSounds = {"button", "buttonok"}},
};

class Dispatcher : public SceneFixture {
protected:
    bool overlayIsOff() { return player.pixelAt(kClearOfPieces) == pixelOf(kPlainBackground); }
    bool spotIsSpent(PuzzleKind kind) {
        // The spot lies in the hall and bears the name of the scene that it starts. Once spent it
        // is no longer active.
        return heroState->findRectActive(house.spotId("h19", nameOf(kind))) == false;
    }
    bool cursorIsShown() {
        player.pointAt(Point{331, 100});
        const Point corner = inputDevices->mousePosition();
        // The pixel at the pointer's corner is compared with one ten rows lower. This works only
        // where the room has the same colour at both points: without a cursor they are then equal.
        const Pixel beside = player.pixelAt(corner + Point{0, 10});
        return machine.display().pixelAt(corner) != beside;
    }
};

class EachPuzzle : public Dispatcher, public testing::WithParamInterface<PuzzleCase> {
protected:
    EachPuzzle() {
        // The house has to know its events and items before enter() starts the play, so they are
        // added on construction. The members puzzle and bag are already set when this body runs.
        house.event("EVENT(KEY)").movie("Aura");
        for (const std::string& item : bag) house.item(item);
        house.item("IKey");
    }

    void enterWithFullBag() {
        enter(puzzle.kind);
        for (const std::string& item : bag) itemWindow->addItemById(house.itemId(item));
        // No puzzle uses up IKey. It shows that solving removes just the items listed and leaves
        // the rest of the bag alone.
        itemWindow->addItemById(house.itemId("IKey"));
    }

    const PuzzleCase& puzzle = GetParam();
    // Refers into puzzle and therefore has to be declared after it.
    const Names& bag = puzzle.itemsUsedUp;
};

TEST_P(EachPuzzle, LeavingItChangesNothingButTheView) {
    enterWithFullBag();
    EXPECT_TRUE(shows(kClearOfPieces, puzzle.background));
    scenes.leave(puzzle.kind);

    EXPECT_EQ(player.block(), puzzle.exitBlock);
    EXPECT_EQ(heard(), puzzle.leavingSounds);
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
    EXPECT_TRUE(overlayIsOff());
    EXPECT_THAT(heroState->permanentTraces(), IsEmpty());
    EXPECT_FALSE(spotIsSpent(puzzle.kind));
    // The items of the puzzle and IKey are all still there: five for the wine rack, which uses
    // four bottles, and one for the dial, which uses none.
    EXPECT_EQ(itemWindow->items().size(), bag.size() + 1);
}

TEST_P(EachPuzzle, SolvingItHasItsConsequences) {
    enterWithFullBag();
    scenes.solve(puzzle.kind);

    Names sounds = heard();
    // Has to hold before the erase below, which would otherwise start counting from before the
    // beginning of the list.
    ASSERT_GE(sounds.size(), puzzle.lastSounds.size());
    // Keeps only the tail. How many sounds come earlier depends on the moves made to solve the
    // puzzle; with six heard and two expected, the first four are dropped.
    sounds.erase(sounds.begin(), sounds.end() - std::ssize(puzzle.lastSounds));
    EXPECT_EQ(sounds, puzzle.lastSounds);
    EXPECT_EQ(player.block(), puzzle.solvedBlock);
    EXPECT_EQ(machine.movies().playedNames(), puzzle.movies);
    EXPECT_THAT(heroState->permanentTraces(), ElementsAre(puzzle.trace));
    EXPECT_TRUE(spotIsSpent(puzzle.kind));
    EXPECT_THAT(itemWindow->items(), ElementsAre(testing::Key("IKey")));
    EXPECT_EQ(player.readDialogue(), puzzle.text);
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
    EXPECT_TRUE(overlayIsOff());
}

TEST_P(EachPuzzle, ItCanBeSolvedWithoutItsPictures) {
    // The files are removed before the scene is entered, so it finds none of them. It must still
    // run by its rules, over the plain room and without a message box.
    std::erase_if(folder, [](const auto& file) { return file.first.starts_with("Data/puzzle"); });
    enter(puzzle.kind);
    EXPECT_EQ(player.pixelAt(kClearOfPieces), pixelOf(kPlainBackground));
    scenes.solve(puzzle.kind);

    EXPECT_EQ(player.block(), puzzle.solvedBlock);
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

// With the empty prefix a test is named after its suite, the test and the title alone, ending for
// example in "/WineRack".
INSTANTIATE_TEST_SUITE_P(, EachPuzzle, testing::ValuesIn(kPuzzles),
                         testing::PrintToStringParamName());

struct ActionCase {
    PuzzleKind kind;
    const char* gameOverMovie;
};

// Every kind but the axe is called "Duel", so a third kind in the list would need a name of its
// own here to keep the test names apart.
void PrintTo(const ActionCase& action, std::ostream* out) {
    *out << (action.kind == PuzzleKind::AxeDodge ? "Axe" : "Duel");
}

class EachActionScene : public Dispatcher, public testing::WithParamInterface<ActionCase> {
protected:
    const PuzzleKind kind = GetParam().kind;
};

// Unlike a solved puzzle, an action scene that was won plays no movie and leaves its spot in the
// hall active.
TEST_P(EachActionScene, WinningItGivesTheRoomAndTheCursorBack) {
    enter(kind);
    EXPECT_FALSE(cursorIsShown());
    scenes.solve(kind);

    EXPECT_EQ(player.readDialogue(), "survived");
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
    EXPECT_TRUE(cursorIsShown());
    EXPECT_FALSE(spotIsSpent(kind));
    EXPECT_THAT(machine.movies().played, IsEmpty());
}

TEST_P(EachActionScene, LosingItEndsThePlayAndTheNextOneCanWinIt) {
    enter(kind);
    scenes.lose(kind);
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre(GetParam().gameOverMovie));
    // The title is up within two passes after the movie of the loss.
    player.passes(2);
    ASSERT_TRUE(game->menuScreensActive());

    player.newGame();
    // Checked before the scene is entered again, so a picture left from the lost one would be seen
    // over the new room.
    EXPECT_TRUE(overlayIsOff());
    enter(kind);
    scenes.solve(kind);
    // Winning after a loss in the same run shows that nothing of the lost scene, such as its
    // strikes or hits, counts in the next.
    EXPECT_EQ(player.dialogue(), "survived");
}

TEST_P(EachActionScene, ItCanBeWonWithoutItsPictures) {
    std::erase_if(folder, [](const auto& file) { return file.first.starts_with("Data/action"); });
    enter(kind);
    scenes.solve(kind);
    EXPECT_EQ(player.dialogue(), "survived");
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EachActionScene,
                         testing::Values(ActionCase{PuzzleKind::AxeDodge, "gameoveraxe"},
                                         ActionCase{PuzzleKind::Shootout, "Gameoversmoke"}),
                         testing::PrintToStringParamName());

// Solving the doll also changes blocks that are not on screen. Without the two active spots there
// would be no way from pray1 to pray2 and back, which the Candles step of the whole play takes.
TEST_F(Dispatcher, TheDollOpensItsDrawerInTwoOtherViews) {
    enter(PuzzleKind::Doll);
    scenes.solve(PuzzleKind::Doll);

    EXPECT_EQ(heroState->blockState("pray1").findRectActive("&praysecret"), true);
    EXPECT_EQ(heroState->blockState("pray2").findRectActive("&pray2"), true);
    for (const char* block : {"pray1", "pray2"}) {
        EXPECT_EQ(heroState->blockState(block).findSpriteVisible("Hopensmall"), true) << block;
    }
}

TEST_F(Dispatcher, CandlesSolvedInTheirOwnRoomLeaveItsMusicPlaying) {
    constexpr Bounds kDoor{500, 100, 600, 200};
    // Both spots have the same bounds, so one click position serves for the door and then for the
    // altar. The wait between the clicks keeps the second from falling into the change of rooms.
    hall.spot("door", kDoor).go("U", "chapel");
    house.room("U").block("chapel").spot("altar", kDoor).run("puzzle5").playsMusic("bgmop");
    play();
    player.click(kDoor);
    player.waitForRoom();
    player.click(kDoor);
    scenes.solve(PuzzleKind::Candles);

    EXPECT_EQ(player.block(), "Pray10");
    EXPECT_TRUE(machine.audio().isPlaying("bgmop"));
}

// A kind without a scene must not leave the game stuck in puzzle mode with nothing on screen to
// end it.
TEST_F(Dispatcher, AnUnknownSceneGivesTheRoomBack) {
    enter(PuzzleKind::None);
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
    EXPECT_TRUE(overlayIsOff());
    player.openBag();
}

TEST_F(Dispatcher, EntriesThatASceneHasNoUseForAreSkipped) {
    // "Alien" stands before the real background, so a scene that took its pictures by position and
    // not by name would show it.
    folder["Data/puzzle1.spr"] = PictureWriter()
                                     .addImage("Alien", standInImage("Alien", kRoomViewSize))
                                     .addImage("Cpuzzle", standInImage("Cpuzzle", kRoomViewSize))
                                     .bytes();
    // Both files get the contents of a file made for the action scenes, whose entries these two
    // puzzles do not know.
    folder["Data/puzzle1.dat"] = folder["Data/puzzle5.dat"] = folder["Data/action.can"];

    enter(PuzzleKind::WineRack);
    EXPECT_TRUE(shows(kClearOfPieces, "Cpuzzle"));
    scenes.leave(PuzzleKind::WineRack);
    // enter() starts from the hall, so the second scene needs the player back there.
    world->enterBlock("h19");
    enter(PuzzleKind::Candles);
    EXPECT_TRUE(shows(kClearOfPieces, "Candle(back)"));
}

// Black has two meanings: in a background it is a colour that covers the room, in a piece it lets
// what lies beneath show through.
TEST_F(Dispatcher, BlackInABackgroundHidesTheRoomButBlackInAPieceDoesNot) {
    const IndexedImage black = IndexedImage::filled(kRoomViewSize, {});
    folder["Data/puzzle3.spr"] = PictureWriter()
                                     .addImage("Doll(back)", black)
                                     .addImage("Fbuttonon", standInImage("lit", {200, 100}))
                                     .addImage("Sbuttonon", IndexedImage::filled({40, 40}, {}))
                                     .bytes();
    enter(PuzzleKind::Doll);
    // 0 is black. If the background let the room through, the plain colour of the hall would be
    // read here.
    EXPECT_EQ(player.pixelAt(kClearOfPieces), 0);
    // "Sbuttonon" is black all over, so the "lit" picture of "Fbuttonon" still shows at this
    // point.
    EXPECT_TRUE(shows({140, 290}, "lit"));
}

}  // namespace
}  // namespace tolven
