/*
 * Checks moving between blocks and rooms: the mosaic that blends two views, music and footsteps,
 * movies, the pause after a jump, failed jumps, and a key that survives saving and restarting.
 * Spots are laid out with the builders, play() starts the game in block h19 of room H, and the
 * player clicks from there. Where a test must tell places apart on screen, it compares pixels with
 * the background colours.
 */
#include "rooms/room_fixture.h"
#include "scenario/world.h"

namespace tolven {
namespace {

// Must differ from the plain background of the hall, or showsSomeOfTheHall() could not tell the
// two apart.
constexpr Rgb kLandingColour{200, 200, 0};

class Walking : public RoomFixture {
protected:
    // Draws before it looks, so each call also moves the mosaic on. The diagonal crosses many rows
    // and columns at once, and a single pixel of the hall is enough.
    bool showsSomeOfTheHall() {
        player.frames();
        for (int i = 0; i < kRoomViewSize.height / 2; ++i) {
            if (machine.display().pixelAt({i, i}) == pixelOf(kPlainBackground)) return true;
        }
        return false;
    }

    /// For how many frames after a click the hall can still be seen.
    int framesOfMosaic(const Bounds& spot) {
        // The pointer settles on the spot before the click, so that moving it does not cost frames
        // that would be counted.
        player.pointAt(spot);
        player.frames();
        player.click();
        // The count rises by one for each drawn frame that still shows the hall. The limit of 10
        // ends the loop if the jump does not happen.
        int frames = 0;
        while (showsSomeOfTheHall() && frames < 10) ++frames;
        return frames;
    }
};

TEST_F(Walking, AKeyTakenInTheHallStillOpensItsDoorAfterARestart) {
    hall.sprite("key", kTable.topLeft());
    hall.spot("table", kTable).take("IKey", "key");
    hall.spot("door", kDoor).go("h20").uses("IKey").otherwiseSays("잠겨 있다.");
    play();

    player.click(kDoor);
    EXPECT_EQ(player.readDialogue(), "잠겨 있다.");
    player.take(kTable);
    player.save(2);
    // Starts the program anew, so the key can only come from the save in slot 2.
    ASSERT_TRUE(player.launch());
    player.loadFromTitle(2);
    player.takeInHand("IKey");
    player.click(kDoor);

    EXPECT_EQ(player.block(), "h20");
    EXPECT_FALSE(game->hasItemInHand());
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(Walking, OnlyAPlainStepWithinTheRoomGoesThroughTheMosaic) {
    // Both destinations have a window back to h19, as the loop below must start each case from the
    // hall.
    landing.background(kLandingColour).spot("", kWindow).go("h19").withoutMosaic();
    house.room("U").block("attic").background(kLandingColour).spot("", kWindow).go("H", "h19");
    hall.spot("", kDoor).go("h20");
    hall.spot("", kTable).go("h20").withoutMosaic();
    hall.spot("", kShelf).go("h20").playsMovie("stairs");
    hall.spot("", kLever).go("U", "attic");
    folder["disc1/movies/stairs.avi"] = "film";
    play();

    for (const auto& [spot, frames] :
         {std::pair{kDoor, 2}, {kTable, 0}, {kShelf, 0}, {kLever, 0}}) {
        // The plain step shows the hall for two more frames; the other three change at once.
        EXPECT_EQ(framesOfMosaic(spot), frames) << spot.left;
        EXPECT_TRUE(showsCursor());
        player.click(kWindow);
    }
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("stairs.avi"));
}

TEST_F(Walking, MusicFollowsThePlayerThroughARoomButNotOutOfIt) {
    // Names a block but no room, which keeps the jump within the current one.
    hall.spot("", kDoor).reaction("jump").record(Opcode::OkJumpBlock, house.blockId("h20"));
    landing.spot("", kDoor).go("UD지하제단", "altar");
    house.room("UD지하제단").block("altar").background(kLandingColour);
    play();

    player.click(kDoor);
    EXPECT_EQ(player.block(), "h20");
    EXPECT_TRUE(machine.audio().isPlaying("Smainhall-2"));
    player.click(kDoor);
    EXPECT_EQ(player.pixelAt(kPicture), pixelOf(kLandingColour));
    EXPECT_FALSE(machine.audio().isPlaying("Smainhall-2"));
}

TEST_F(Walking, AJumpSoundsLikeTheFloorItLandsOnUnlessToldOtherwise) {
    addSounds({"Ecarpet", "Ecreak"});
    landing.footsteps("Ecarpet").spot("", kWindow).go("h19");
    hall.spot("", kDoor).go("h20");
    hall.spot("", kTable).go("h20").cursor(CursorShape::Look);
    hall.spot("", kShelf).go("h20").sounds("Ecreak");
    hall.spot("", kLever).go("h20").withoutFootstep();
    play();

    const std::pair<Bounds, std::vector<std::string>> cases[] = {
        {kDoor, {"Ecarpet"}}, {kTable, {"Eclick"}}, {kShelf, {"Ecreak"}}, {kLever, {}}};
    // The way back always sounds of Efootstep: the step belongs to the block entered, not the one
    // left.
    for (const auto& [spot, sounds] : cases) {
        EXPECT_EQ(soundsOf(spot), sounds);
        EXPECT_THAT(soundsOf(kWindow), ElementsAre("Efootstep"));
    }
}

TEST_F(Walking, AFailedJumpNeedsBothARoomAndABlockToGoAnywhere) {
    // The passing case leads to h19, where the player already is, so arriving in h20 proves that
    // the failing case jumped.
    hall.spot("", kDoor).go("h19").needs("never").otherwise().playsMovie("fall").goes("h20");
    // Its failing case has a block but no room. The player stays, yet the step of the hall's floor
    // is heard.
    hall.spot("", kTable)
        .go("h20")
        .needs("never")
        .record(Opcode::NotJumpBlock, house.blockId("h20"));
    hall.spot("", kShelf).go("h20").needs("never").then().look("unreached");
    hall.spot("", kLever).handle().changesFootsteps("Ecarpet");
    addSounds({"Ecarpet"});
    folder["movies/fall.avi"] = "film";
    play();

    // Comes first, because the next line expects the changed footstep.
    player.click(kLever);
    EXPECT_THAT(soundsOf(kTable), ElementsAre("Ecarpet"));
    EXPECT_THAT(soundsOf(kShelf), IsEmpty());
    EXPECT_EQ(player.block(), "h19");
    player.click(kDoor);
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("fall.avi"));
    EXPECT_EQ(player.block(), "h20");
}

TEST_F(Walking, ThePauseAfterAJumpHidesTheCursorAndTakesNoClicks) {
    hall.spot("", kDoor).go("h20").pausesAfterwards(1000);
    landing.spot("", kTable).look("table");
    play();

    player.click(kDoor);
    player.wait(800);
    // After 800 of the 1000 ms the click is dropped, not kept for later. The wait of 200 below
    // completes the pause.
    EXPECT_EQ(answerTo(kTable), "");
    EXPECT_FALSE(showsCursor());
    player.pointAt(kBareWall);
    player.wait(200);
    EXPECT_TRUE(showsCursor());
    EXPECT_EQ(answerTo(kTable), "table");
}

TEST_F(Walking, AJumpToNowhereLeavesThePlayerWhereHeWas) {
    house.room("U").block("attic");
    hall.sprite("vase", kPicture);
    hall.spot("", kDoor).go("missing");
    hall.spot("", kTable).go("U", "missing");
    hall.spot("", kShelf).go("no room", "attic");
    play();

    player.click(kDoor);
    // A missing block in the same room leaves the picture untouched.
    EXPECT_TRUE(showsSprite());
    for (const Bounds& spot : {kTable, kShelf}) {
        player.click(spot);
        EXPECT_EQ(world->currentRoom()->name(), "H");
        EXPECT_EQ(player.block(), "h19");
        // A failed change of room keeps room and block but not the picture, and the hall's music
        // has stopped as well.
        EXPECT_FALSE(showsSprite());
    }
    EXPECT_FALSE(machine.audio().isPlaying("Smainhall-2"));
}

}  // namespace
}  // namespace tolven
