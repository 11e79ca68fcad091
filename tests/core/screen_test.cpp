/*
 * Draws frames of a prepared hall and reads pixels back to check what covers what, what is dimmed
 * or hidden, and how long an old view lingers. The test pictures are coloured by their names, so a
 * pixel tells which one is on top. The pixel helpers draw before they read, so calling one also
 * moves on by a frame, and the loops that count frames depend on that.
 */
#include "core/screen.h"

#include <functional>
#include <set>
#include <utility>

#include "core/game.h"
#include "media/input_devices.h"
#include "support/game_fixture.h"
#include "ui/interface_bar.h"

namespace tolven {
namespace {

using testing::ElementsAre;

constexpr Bounds kDoor{50, 50, 150, 300};
constexpr Point kCorner{5, 5};  ///< Of the room view, which nothing of the interface covers.
constexpr Rgb kWall{200, 160, 120};

class Frame : public GameFixture {
protected:
    Frame() { hall.background(kWall); }

    void addSprite(const char* name, Point at) {
        hall.sprite(name, at, standInImage(name, {40, 40}));
    }

    /// Whether the next frame has any of the cursor's pictures at the mouse.
    bool showsCursor() {
        const Pixel pixel = player.pixelAt(inputDevices->mousePosition());
        for (int frame = 0; frame < 97; ++frame) {
            if (pixel == pixelOf(standInColour("mouse", frame))) return true;
        }
        return false;
    }

    /// Whether the next frame has that colour anywhere on a line across the room view.
    bool showsSome(Rgb colour) {
        player.frames();
        for (int x = 0; x < kRoomViewSize.width; ++x) {
            // The points run down a slope of one half from the top left corner, because a view
            // that is only partly replaced could be missed at a single point.
            if (machine.display().pixelAt({x, x / 2}) == pixelOf(colour)) return true;
        }
        return false;
    }

    std::size_t coloursInSomeFrames(Point point) {
        std::set<Pixel> colours;
        for (int frame = 0; frame < 4; ++frame) colours.insert(player.pixelAt(point));
        return colours.size();
    }

    // In a 5-6-5 pixel red lies above the lower 11 bits, which gives 0 to 31.
    static int redOf(Pixel pixel) { return pixel >> 11; }
};

TEST_F(Frame, StacksSpritesByNameThenAnimationsThenTheInterface) {
    // Added as b, c, a but stacked by name: a covers x from 0 to 39 and b from 20 to 59, so at 30
    // b must win. The animation overlaps c from 80 on and is on top, though its name sorts before
    // the letters.
    addSprite("b", {20, 0});
    addSprite("c", {60, 0});
    addSprite("a", {0, 0});
    hall.animation("0", {80, 0}).loops();
    addSprite("low", {200, 360});
    addSprite("high", {200, 10});
    play();

    EXPECT_TRUE(shows({10, 10}, "a"));
    EXPECT_TRUE(shows({30, 10}, "b"));
    EXPECT_EQ(player.pixelAt({90, 10}), pixelOf(kPlainAnimation));
    EXPECT_TRUE(shows({210, 374}, "low"));
    EXPECT_TRUE(shows({210, 375}, "inter"));

    player.openBag();
    EXPECT_TRUE(shows({210, 30}, "main"));
    player.pointAt(Point{250, 50});
    EXPECT_TRUE(showsCursor());
}

TEST_F(Frame, ASceneCoversTheRoomAndTheBarButNotTheCursor) {
    hall.spot("panel", kDoor).run("keypad");
    house.event("keypad").scene("puzzle6");
    folder["Data/puzzle6.spr"] =
        PictureWriter().addImage("back", standInImage("keypad", kScreenSize)).bytes();
    play();

    player.click(kDoor);
    EXPECT_TRUE(shows(kCorner, "keypad"));
    EXPECT_TRUE(shows({20, 400}, "keypad"));
    EXPECT_TRUE(showsCursor());
}

TEST_F(Frame, TheRoomStandsStillAndDimBehindTheBag) {
    constexpr Point kFlame{10, 110};
    hall.animation("flame", {0, 100}, standInFrames("flame", {40, 40}, 4)).loops();
    play();
    ASSERT_EQ(coloursInSomeFrames(kFlame), 4U);

    player.openBag();
    // The dimming is integer arithmetic on the 0 to 31 scale: a red of 25 gives 400 / 31, which is
    // 12.
    EXPECT_EQ(redOf(player.pixelAt(kCorner)), redOf(pixelOf(kWall)) * 16 / 31);
    EXPECT_EQ(coloursInSomeFrames(kFlame), 1U);

    player.closeBag();
    EXPECT_EQ(player.pixelAt(kCorner), pixelOf(kWall));
    EXPECT_EQ(coloursInSomeFrames(kFlame), 4U);
}

TEST_F(Frame, TheOldViewLingersForTwoFramesOnlyOnAPlainMoveWithinARoom) {
    constexpr Bounds kHatch{200, 50, 250, 100};
    constexpr Bounds kStairs{300, 50, 350, 100};
    hall.spot("door", kDoor).go("h20");
    hall.spot("hatch", kHatch).go("h20").withoutMosaic();
    hall.spot("stairs", kStairs).go("C", "c7");
    house.room("H").block("h20").spot("back", kDoor).go("h19");
    house.room("C").block("c7").spot("back", kDoor).go("H", "h19");
    play();

    // The hatch goes without the mosaic and the stairs lead to another room, so neither lingers.
    // The door comes again after the stairs, to show that a move between rooms does not spoil the
    // next plain one.
    for (const auto& [way, frames] : {std::pair{kHatch, 0}, {kDoor, 2}, {kStairs, 0}, {kDoor, 2}}) {
        // Three frames outlast the lingering view from the click back at the end of the round
        // before.
        player.frames(3);
        player.click(way);
        int lingered = 0;
        while (lingered < 10 && showsSome(kWall)) ++lingered;
        EXPECT_EQ(lingered, frames) << way.left;
        EXPECT_TRUE(showsSome(kPlainBackground));
        // Both h20 and c7 have their way back at the door's place, so this one click returns to
        // the hall from either.
        player.click(kDoor);
    }
}

TEST_F(Frame, AMoveLingersForTwoFramesAlsoAfterOneThatAFilmCutShort) {
    // The pause holds the film back for 60 milliseconds, little more than the 51 of one frame, so
    // the film can break in while the first move's old view still lingers.
    hall.spot("door", kDoor).go("h20").pausesAfterwards(60).then().run("film");
    house.event("film").movie("Aura");
    house.room("H").block("h20").spot("back", kDoor).go("h19");
    play();

    player.click(kDoor);
    player.frames(3);
    player.click(kDoor);
    int lingered = 0;
    while (lingered < 10 && showsSome(kPlainBackground)) ++lingered;
    EXPECT_EQ(lingered, 2);
}

TEST_F(Frame, ADarkRoomShowsOnlyWhereTheBeamFalls) {
    constexpr Point kInTheBeam{320, 220};
    hall.dark().spot("door", kDoor).go("h20");
    house.room("H").block("h20");
    play();
    interfaceBar->obtainFlashlight();
    player.pointAt(Point{300, 200});
    const Pixel dark = player.pixelAt(kInTheBeam);
    EXPECT_LT(redOf(dark), redOf(pixelOf(kWall)) / 2);
    EXPECT_TRUE(showsCursor());
    EXPECT_TRUE(shows({210, 400}, "inter"));

    player.rightClick();
    EXPECT_GT(redOf(player.pixelAt(kInTheBeam)), redOf(pixelOf(kWall)) / 2);
    // The wall is one colour, so outside the beam the corner must have exactly the dark value read
    // earlier at the other point.
    EXPECT_EQ(player.pixelAt(kCorner), dark);
    EXPECT_FALSE(showsCursor());

    player.click(kDoor);
    player.frames(2);
    EXPECT_EQ(player.pixelAt(kInTheBeam), pixelOf(kPlainBackground));
}

TEST_F(Frame, TheDarkCoversNeitherTheBagNorTheDocumentsNorTheMenus) {
    hall.dark().spot("desk", kDoor).take("ILetter", "letter").atOnce();
    house.item("ILetter").paper("paper0");
    play();
    player.click(kDoor);

    player.click(place::kDocuments);
    EXPECT_TRUE(shows({420, 150}, "UBook"));
    player.click(Point{150, 190});
    EXPECT_TRUE(shows({100, 100}, "paper0"));
    player.rightClick();
    player.rightClick();

    player.openBag();
    EXPECT_TRUE(shows({210, 30}, "main"));
    player.click(place::kSystemMenu);
    EXPECT_TRUE(shows(kCorner, "back"));
}

TEST_F(Frame, TheCursorIsAwayWhileThePlayerCanDoNothing) {
    const std::function<void()> blockers[] = {
        [] { screen->startMosaicTransition(); },
        [] { screen->beginLoading(); },
        [] { screen->setEventInFront(); },
        [] { screen->setRoomRipple(true); },
        [] { game->startDelay(10); },
        [] { screen->setSceneHidesCursor(true); },
    };
    hall.spot("all", {0, 0, 640, 375}).look("벽이다.");  // Off a hot spot, every pass lifts them.
    play();
    player.pointAt(kDoor);

    for (const auto& block : blockers) {
        block();
        EXPECT_FALSE(showsCursor()) << &block - blockers;
        // Each blocker must be lifted before the next is tried, or the earlier one would hide the
        // cursor in its place.
        game->resumeRoomPlay();
        EXPECT_TRUE(showsCursor()) << &block - blockers;
    }
}

TEST_F(Frame, TheFirstOneAfterAMovieIsDrawnButNotPresented) {
    play();
    const std::uint64_t before = machine.display().framesPresented();
    screen->suspendRendering(true);
    // Rendering while suspended presents nothing, and the render after skipNextPresent() uses up
    // the skip, so only the third adds to the count.
    screen->render();
    screen->suspendRendering(false);
    screen->skipNextPresent();
    screen->render();
    EXPECT_EQ(machine.display().framesPresented(), before);
    screen->render();
    EXPECT_EQ(machine.display().framesPresented(), before + 1);
}

TEST_F(Frame, TheCountdownShowsHundredthsInItsLastMinuteEvenOverTheMenus) {
    // From 60,000 up the two fields are minutes and seconds, below it seconds and hundredths, cut
    // off and not rounded: 61,500 gives 01 and 01, 59,999 gives 59 and 99.
    const std::pair<std::uint32_t, const char*> examples[] = {
        {61'500, "01  : 01"}, {60'000, "01  : 00"}, {59'999, "59  : 99"},
        {9'990, "09  : 99"},  {0, "00  : 00"},
    };
    launch();
    screen->showCountdown();
    for (const auto& [milliseconds, text] : examples) {
        screen->setCountdownRemaining(milliseconds);
        EXPECT_FALSE(shows({503, 55}, "mmback"));
        EXPECT_THAT(machine.display().texts(),
                    ElementsAre(DrawnText{text, {500, 50}, 25, 0x1A1AC6}));
    }
}

}  // namespace
}  // namespace tolven
