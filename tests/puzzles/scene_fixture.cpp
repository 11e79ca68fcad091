#include "puzzles/scene_fixture.h"

#include <utility>

#include "core/game.h"
#include "media/input_devices.h"
#include "ui/cursor_manager.h"

namespace tolven {
namespace {

using Names = std::vector<std::string>;

constexpr Size kPiece{12, 12};

/// In the order of PuzzleKind. No scene has the name "puzzle7".
constexpr const char* kSceneNames[] = {"puzzle1", "puzzle2", "puzzle3", "puzzle4", "puzzle5",
                                       "action0", "puzzle7", "action1", "puzzle6"};

// A null background leaves the pieces alone in the file, as the pictures of held things need it.
PictureWriter stills(const char* background, const Names& pieces) {
    PictureWriter file;
    if (background) file.addImage(background, standInImage(background, kRoomViewSize));
    for (const std::string& name : pieces) file.addImage(name, standInImage(name, kPiece));
    return file;
}

PictureWriter strips(const Names& names, int frames) {
    PictureWriter file;
    for (const std::string& name : names) {
        file.addAnimation(name, standInFrames(name, kPiece, frames));
    }
    return file;
}

// Runs through all endings for one stem before the next. An empty ending gives the bare stem, so
// "RedKey" with "" and "1" becomes "RedKey" and "RedKey1".
Names combined(const Names& stems, const Names& endings) {
    Names names;
    for (const std::string& stem : stems) {
        for (const std::string& ending : endings) names.push_back(stem + ending);
    }
    return names;
}

/// Bands of 25 columns, each a frame of its own, so that the screen tells how far the view has
/// slid.
IndexedImage axeBackground() {
    IndexedImage image = IndexedImage::filled({1040, 385}, {});
    // 1040 columns make 41 full bands and a last one of 15, hence the <=. Band n uses palette
    // entry n + 1, which leaves entry 0 as it was.
    for (int band = 0; band <= 1040 / 25; ++band) {
        image.palette[band + 1] = standInColour("action0", band);
    }
    // The remainder gives the column. Column 60 lies in band 2 and so gets entry 3, the colour of
    // frame 2 of "action0".
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 1040 / 25 + 1;
    return image;
}

/// Of each clip only the first picture and the last.
Names duelPictures() {
    // The letters tell where the player stands, where the shot goes and, if he moves, where he
    // ends: "clr" is a step from the centre to the right while the shot goes left.
    Names names = combined({"cc", "cl", "cr", "ccl", "cll", "crl", "ccr", "clr", "crr", "ll", "lc",
                            "llc", "lcc", "rr", "rc", "rrc", "rcc"},
                           {"001", "009"});
    names.insert(names.end(), {"l", "c", "r"});
    return names;
}

void addScenePictures(GameFolder& folder) {
    const Names wines{"BLUEWINE", "REDWINE", "YELLOWWINE", "VIOLETWINE"};
    const Names keys{"RedKey", "BlueKey", "YellowKey", "GreenKey"};
    const Names candles{"RedCandle", "BlueCandle", "YellowCandle", "WhiteCandle", "GreenCandle"};
    const Names holders{"", "1", "2", "3", "4", "5"};

    Names rack = combined(wines, {"0", "END"});
    rack.insert(rack.end(), {"OUTLINE1", "OUTLINE2", "exit02"});
    folder["Data/puzzle1.spr"] = stills("Cpuzzle", rack).bytes();
    folder["Data/puzzle1.dat"] = strips(wines, SceneFixture::kBottleFrames).bytes();
    const Names digits = combined({"t0"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    folder["Data/puzzle2.spr"] = stills("Temperature", digits).bytes();
    const Names doll{"Fbuttonon",  "Sbuttonon",    "Tbuttonon",
                     "lefteyeoff", "centereyeoff", "righteyeoff"};
    folder["Data/puzzle3.spr"] = stills("Doll(back)", doll).bytes();
    folder["Data/puzzle4.spr"] = stills("Key(back)", combined(keys, holders)).bytes();
    folder["Data/puzzle5.spr"] = stills("Candle(back)", combined(candles, holders)).bytes();
    folder["Data/puzzle6.spr"] = stills("back", {"star"}).bytes();
    folder["Data/action.dat"] = PictureWriter().addImage("action0", axeBackground()).bytes();
    folder["Data/action.can"] = strips({"ac", "al", "ar", "alc", "arc"}, 19).bytes();
    folder["Data/action1.can"] = strips({"flash"}, 7).bytes();

    // Bottles in the hand have the same names as on the shelf, so one name serves holds() and
    // isDrawnAt alike. Keys and candles get an "I" in front.
    Names held = combined(wines, {"0"});
    for (const Names& pieces : {keys, candles}) {
        for (const std::string& piece : pieces) held.push_back("I" + piece);
    }
    folder["Data/itemcursor.dat"] = stills(nullptr, held).bytes();
}

}  // namespace

SceneFixture::SceneFixture() {
    addScenePictures(folder);
    // The number is both the index of the name and the PuzzleKind, so the order of the names
    // decides which spot opens which scene.
    for (int number = 0; number < std::ssize(kSceneNames); ++number) {
        const std::string name = kSceneNames[number];
        house.event(name).scene(name);
        hall.spot(name, spotOf(static_cast<PuzzleKind>(number))).run(name);
    }
    for (const char* block : {"C055", "C012-1", "boil001", "boil009", "boil022", "Puzzlefront",
                              "Puzzleright", "Pray09", "Exr0012", "Exr0013"}) {
        house.room("H").block(block);
    }
    // Made as large as the room view, because the duel shows them as whole views and not as
    // pieces.
    for (const std::string& picture : duelPictures()) {
        house.room("H").background(picture, standInImage(picture, kRoomViewSize));
    }
    house.room("U").block("Pray10");
    house.line(FixedLine::WineRackSolved, "rack solved")
        .line(FixedLine::WineOrderWrong, "wrong order")
        .line(FixedLine::DollSolved, "doll solved")
        .line(FixedLine::CandlesSolved, "candles solved")
        .line(FixedLine::AttackSurvived, "survived");
}

void SceneFixture::enter(PuzzleKind kind) {
    // The exchange marks the game as running, so that later calls go straight to the hot spot. The
    // test must then be in the block that has it.
    if (!std::exchange(playing_, true)) play();
    player.pointAt(spotOf(kind));
    // Cleared between pointing and clicking: what the start of the game left behind is gone, while
    // sounds caused by the click are kept.
    machine.clearRecords();
    player.click();
}

Bounds SceneFixture::spotOf(PuzzleKind kind) {
    // Spots are 30 wide and 40 apart, so they never touch: kind 3 reaches from 140 to 170.
    const int left = 20 + 40 * static_cast<int>(kind);
    return {left, 10, left + 30, 40};
}

std::string SceneFixture::nameOf(PuzzleKind kind) {
    return kSceneNames[static_cast<int>(kind)];
}

void SceneFixture::clickWithCorner(Point corner) {
    // The click is given for the tip, so the tip's offset within the picture is added to the
    // corner.
    player.click(corner + kCursorHotSpot);
}

bool SceneFixture::inScene() {
    return game->mode() == GameMode::Puzzle;
}

CursorKind SceneFixture::cursor() {
    return cursorManager->cursorSprite().kind();
}

std::vector<std::string> SceneFixture::heard() {
    // The names are copied before the record is emptied; the other way round nothing would be
    // returned.
    Names names = machine.audio().playedNames();
    machine.audio().played.clear();
    return names;
}

bool SceneFixture::drawnAt(Point corner, std::string_view picture, int frame) {
    // Moves the game on by a frame, so two calls in a row look at different frames. Use isDrawnAt
    // for a second look at the same one.
    player.frames();
    return isDrawnAt(corner, picture, frame);
}

bool SceneFixture::isDrawnAt(Point corner, std::string_view picture, int frame) {
    const Pixel colour = pixelOf(standInColour(picture, frame));
    const TestDisplay& display = machine.display();
    // Two opposite corners fix the place exactly: for {315, 65} the other is {326, 76}, and a
    // piece shifted by a single pixel misses one of them. Anything drawn over either corner also
    // makes this false.
    return display.pixelAt(corner) == colour &&
           display.pixelAt(corner + Point{kPiece.width - 1, kPiece.height - 1}) == colour;
}

bool SceneFixture::holds(std::string_view picture) {
    // A held picture has its top left corner at the mouse position. This draws a frame as well.
    return drawnAt(inputDevices->mousePosition(), picture);
}

}  // namespace tolven
