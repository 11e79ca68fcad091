#include "fuzz/fuzz_house.h"

#include <string>

#include "support/stand_ins.h"
#include "writers/house_builder.h"

namespace tolven {
namespace {

constexpr Size kSmall{8, 8};

// The letter is both the spot's name and its place. 'h' is index 7, so with seven columns it falls
// in column 0 of row 1, from (0, 90) to (90, 180).
SpotBuilder& spot(BlockBuilder& block, char letter) {
    return block.spot(std::string(1, letter), cell(letter));
}

PlacementBuilder& sprite(BlockBuilder& block, std::string_view name) {
    return block.sprite(name, {100, 100}, standInImage(name, kSmall));
}

PlacementBuilder& animation(BlockBuilder& block, std::string_view name) {
    return block.animation(name, {200, 100}, standInFrames(name, kSmall, 2));
}

void describeItems(HouseBuilder& house) {
    house.item("IKey").explained("[R]낡은[R] 열쇠~key").soundsOnUse("Eclick");
    house.item("IRuby").keptAfterUse();
    house.item("ICross").undroppable();
    house.combination("IKey", "IRuby", "ICross");
    house.item("note").paper("paper0");
    house.item("diary").diary();
    house.item("file").file();
    house.item("roll").roll();
    house.item("IChew");
    house.line(FixedLine::GumTaken, "gum").line(FixedLine::GumChewed, "chewed");
}

void describeEvents(HouseBuilder& house) {
    house.event("show").picture("still", 100).withSound("Eclick").picture("wide").ripple(100);
    house.event("film").movie("opening").animation("once").sound("Eclick").reactionDelay();
    house.event("pause").reactionDelay();
    house.event("intro").sound("Eclick").waitForText().waitForTextThenIntro();
    house.event("sauna").countdown(5000);
    house.event("barrier").countdown(200'000);
    house.event("safe").stopCountdown();
    house.event("dial").scene("puzzle2");
    house.event("axe").scene("action0");
    house.event("end").ending().unknownStep();
}

// The hall and the cellar both get this set, because the hall's lever shows "still" and runs
// "film" in the cellar too, and "film" plays "once".
void addPictures(BlockBuilder& block) {
    sprite(block, "key");
    sprite(block, "still").hidden().opaque();
    sprite(block, "wide").hidden().pans(PanDirection::Right, 2);
    animation(block, "loop").loops(100).slowedBy(1);
    animation(block, "once").hidden().removedAtEnd();
}

// Only 'c' is without atOnce(), which is why the tours that pick up the key follow 'c' with 'Y',
// but go straight on after 'd', 'e' or 'i'.
void addThings(BlockBuilder& hall) {
    spot(hall, 'c').take("IKey", "key").sounds("Eclick").changes("H", "h20").activates("c");
    spot(hall, 'd').take("IRuby", "still").atOnce();
    spot(hall, 'e').take("IFlash(on)", "key").atOnce();
    spot(hall, 'g').take("note", "key").atOnce();
    // The three documents hang on one spot, each with once(), so that repeated clicks can work
    // through them, as the tour that begins with "hhh" does.
    SpotBuilder& shelf = spot(hall, 'h');
    for (const char* document : {"diary", "file", "roll"})
        shelf.take(document, "key").atOnce().once();
    spot(hall, 'i').take("IGum", "key").atOnce();
}

void addEventSpots(BlockBuilder& hall) {
    spot(hall, 'j').run("show").once().then().run("pause").delaysEvent(100);
    spot(hall, 'k').run("film").delaysEvent(100).playsMusic("bgmop");
    spot(hall, 'l').run("TEXT").says("said").then().run("TIMEDELAY").delaysEvent(100);
    spot(hall, 'm').run("intro").says("so");
    spot(hall, 'n').run("sauna");
    spot(hall, 'o').run("barrier");
    spot(hall, 'p').run("safe").needsClicks(2).otherwise().runs("sauna").stopsMusic();
    spot(hall, 't').run("dial");
    spot(hall, 'u').run("axe");
    spot(hall, 'y').run("end");
}

void addHall(BlockBuilder& hall) {
    addPictures(hall);
    addThings(hall);
    addEventSpots(hall);
    spot(hall, 'a').look("{나}둘~b(c)").says("<one>").linesRunOut().animatesLines("once").feels(2);
    spot(hall, 'b').go("h20").uses("IKey").playsMovie("door").otherwiseSays("shut").linesAtRandom();
    spot(hall, 'f').go("C", "dark").pausesAfterwards(100).withoutMosaic().then().run("show");

    // The mark "pulled" links this spot to others: 's' wakes with it, and 'x' and the first timed
    // change below need it. Renaming it here alone would cut them off.
    ReactionBuilder& lever = spot(hall, 'q').handle().setsSprite("still", true).marks("pulled");
    lever.activates("s").hides("loop").loopsSound("Eclick").changesFootsteps("Eclick3");
    lever.changes("C", "dark").runs("film").marks("seen").says("here").shows("still");
    lever.changes("H", "h20").deactivates("a").negated();
    spot(hall, 'r').look("hm").onEveryHover(100).marksForNow("rested").stopsSound("Eclick");
    spot(hall, 's').inactive().look("awake").wakesWith("pulled").diesWithItem("IKey");
    // The room "lost" is described in addOtherBlocks(), but buildHouse() erases its picture file,
    // so this way leads to a room whose file is absent.
    spot(hall, 'v').go("lost", "nowhere");
    spot(hall, 'x').go("h20").needs("pulled").otherwise().goes("h20").sounds("Eclick");
    hall.after(100).shows("still").activates("s").needs("pulled");
    hall.after(5000, "H", "h20").hides("key").runs("show").says("late");
}

// "h20" shares the room "H" with the hall, while "dark" and "nowhere" lie in rooms of their own,
// so the spots cover moves within a room and between rooms.
void addOtherBlocks(HouseBuilder& house) {
    BlockBuilder& passage = house.room("H").block("h20").footsteps("Eclick");
    sprite(passage, "key");
    spot(passage, 'a').go("h19");
    spot(passage, 'j').run("show");
    // Inactive at first: taking "IKey" at the hall's 'c' activates it from the other block.
    spot(passage, 'c').inactive().take("ICross", "key");

    BlockBuilder& cellar = house.room("C").block("dark").dark();
    addPictures(cellar);
    spot(cellar, 'b').look("lit").needsFlashlight().otherwiseSays("dark");
    spot(cellar, 'c').go("H", "h19");

    house.room("lost").block("nowhere");
}

/// The game does without the large pictures, and each would cost a run more than all its logic.
void dropLargePictures(GameFolder& folder) {
    // These paths are given a file without pictures and are not erased, so that they can still be
    // opened.
    for (const char* path : {"Data/system.dat", "Data/system1.spr", "Data/inter.dat",
                             "Data/inv.dat", "disc1/Data/C.bac"}) {
        folder[path] = PictureWriter().bytes();
    }
    // One background stays, for the ripple and for the picture of a save slot.
    folder["disc1/Data/H.bac"] =
        PictureWriter().addBackground("h20", standInImage("h20", kRoomViewSize)).bytes();

    // Pages are found by name: "paper0" is the one that describeItems() gives to "note".
    PictureWriter pages;
    for (const char* page : {"paper0", "day0", "day1", "r0", "r1", "r2", "ex00", "ex01"}) {
        pages.addImage(page, standInImage(page, kSmall));
    }
    folder["Data/document.spr"] = pages.bytes();
    folder["Data/document.dat"] = PictureWriter().bytes();

    const auto frames = standInFrames("frame", kSmall, 2);
    folder["Data/heani.dat"] = PictureWriter().addAnimation("hero", frames).bytes();
    folder["Data/mouse.dat"] =
        PictureWriter().addAnimation("mouse", frames).addAnimation("light", frames).bytes();
}

// The order matters, since a later step replaces what an earlier one put under the same path. The
// small pictures must come after writeTo(), and the erased file must go last or it could be
// written again.
GameFolder buildHouse() {
    HouseBuilder house;
    describeItems(house);
    describeEvents(house);
    addHall(house.room("H").block("h19"));
    addOtherBlocks(house);

    GameFolder folder = standInFolder();
    house.writeTo(folder);
    dropLargePictures(folder);
    folder["disc1/movies/door.avi"] = "film";
    folder.erase("disc1/Data/lost.bac");
    return folder;
}

}  // namespace

// The folder is built on the first call and kept until the program ends, so the many runs that ask
// for it pay for the building once.
const SharedFolder& fuzzHouse() {
    static const SharedFolder kFolder = buildHouse();
    return kFolder;
}

}  // namespace tolven
