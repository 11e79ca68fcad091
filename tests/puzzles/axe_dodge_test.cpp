/*
 * Checks the axe scene step by step: when it begins, what is drawn in each step of a strike, when
 * a push counts, and how a strike is judged. The seed of the machine decides where the strikes go,
 * so a test picks a seed, waits for a strike, pushes to a side and then lets single steps pass.
 * The view runs from 0 at the left wall over 200 in the middle to 400 at the right wall.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "media/input_devices.h"
#include "puzzles/scene_fixture.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Side = ScenePlayer::Side;

class AxeDodge : public SceneFixture {
protected:
    /// Up to the step in which the first strike begins, with a seed that sends it to that side.
    void beginStrikeAt(Side side) {
        // Indexed by the value of Side, so the seeds have to stand in the order of that enum.
        constexpr std::uint32_t kSeeds[] = {2, 1, 8};
        machine.seed = kSeeds[static_cast<int>(side)];
        enter(PuzzleKind::AxeDodge);
        slowDown();
        // The argument is the side on which the player stands; the result is the side to which the
        // strike goes.
        ASSERT_EQ(scenes.awaitStrike(Side::Centre), side);
    }

    bool viewIsAt(int left) {
        // Each view has its own picture in action0, one for every 25 pixels: 0 is picture 0, 200
        // is picture 8 and 400 is picture 16. left has to be a multiple of 25, or the division
        // rounds down to a neighbour.
        return machine.display().pixelAt({0, 0}) == pixelOf(standInColour("action0", left / 25));
    }
};

TEST_F(AxeDodge, ThePointerIsHeldUntilTheEleventhStepOfFortyOneMilliseconds) {
    enter(PuzzleKind::AxeDodge);
    // That is 450 ms, one short of the eleventh step at 451, so nothing is heard yet. The push
    // then brings the first strike, but the pointer is still found at the centre.
    player.wait(11 * 41 - 1);
    EXPECT_THAT(heard(), IsEmpty());
    scenes.push(Side::Left);
    EXPECT_THAT(heard(), ElementsAre("EAxe"));
    EXPECT_EQ(inputDevices->mousePosition(), kScreenCentre);
}

// What is on screen in one step of a strike, counted from 1. The figure is looked for at height
// 150 in every case.
struct Still {
    int step;
    int viewLeft;
    const char* figure;
    int frame;
    int x;
};

struct Strike {
    const char* title;
    Side side;
    Side push;
    std::vector<Still> stills;
    bool hits = false;
    Side stand = Side::Centre;  ///< A side is reached by dodging an earlier strike.
};

// The title becomes the last part of the test's name, so titles have to be unique and made of
// letters, digits or underscores.
void PrintTo(const Strike& strike, std::ostream* out) {
    *out << strike.title;
}

// A dodge moves the view by 25 a step from step 2 on. Going left from 200 it is at 150 in step 3,
// 125 in step 4 and 50 in step 7, and it stops at 0. The figure shifts the other way by 15 a step:
// 267, 282, 327 and at last 357.
const Strike kStrikes[] = {
    {"StandingUnderIt", Side::Centre, Side::Centre, {{3, 200, "ac", 4, 237}}, true},
    {"MissingLeft", Side::Left, Side::Centre, {{5, 200, "ac", 7, 202}}},
    {"MissingRight", Side::Right, Side::Centre, {{13, 200, "ac", 18, 327}}},
    {"DodgedToTheLeft",
     Side::Centre,
     Side::Left,
     {{3, 150, "ac", 4, 267},
      {4, 125, "arc", 5, 282},
      {7, 50, "ar", 10, 327},
      {13, 0, "ar", 18, 357}}},
    {"DodgedToTheRight",
     Side::Centre,
     Side::Right,
     {{4, 275, "alc", 5, 192}, {7, 350, "al", 10, 147}, {13, 400, "al", 18, 117}}},
    {"SteppingIntoIt", Side::Left, Side::Left, {{7, 50, "ac", 10, 232}}, true},
    {"DodgedFromTheLeft",
     Side::Left,
     Side::Right,
     {{3, 50, "alc", 4, 386}, {7, 150, "al", 10, 326}},
     false,
     Side::Left},
    {"DodgedFromTheRight",
     Side::Right,
     Side::Left,
     {{4, 325, "arc", 5, 91}, {7, 250, "ar", 10, 136}},
     false,
     Side::Right},
};

class EachStrike : public AxeDodge, public testing::WithParamInterface<Strike> {};

TEST_P(EachStrike, IsShownStepByStep) {
    const Strike& strike = GetParam();
    if (strike.stand == Side::Centre) {
        beginStrikeAt(strike.side);
    } else {
        // To stand at a side, the first strike is sent to the centre and dodged. The strike under
        // test is then the second one, and the seed has to send it to the expected side.
        beginStrikeAt(Side::Centre);
        scenes.push(strike.stand);
        ASSERT_EQ(scenes.awaitStrike(strike.stand), strike.side);
    }
    scenes.push(strike.push);
    int step = 1;
    for (const Still& still : strike.stills) {
        // step runs on from one still to the next, so the stills of a strike have to be listed in
        // rising order.
        for (; step < still.step; ++step) player.passes();
        EXPECT_TRUE(viewIsAt(still.viewLeft)) << step;
        EXPECT_TRUE(isDrawnAt({still.x, 150}, still.figure, still.frame)) << step;
    }
    // The strike ends in step 14, is judged in the next, and a hit is told in the one after.
    player.passes(15 - step);
    EXPECT_TRUE(inScene());
    player.passes();
    EXPECT_EQ(inScene(), !strike.hits);
}

INSTANTIATE_TEST_SUITE_P(, EachStrike, testing::ValuesIn(kStrikes),
                         testing::PrintToStringParamName());

TEST_F(AxeDodge, AStepAsideTakesAPushPastTheMiddleBandAndThereIsOneForEachStrike) {
    beginStrikeAt(Side::Centre);
    // 440 still belongs to the middle band and 441 is a push to the right. It shows one step
    // later, which is why the view is still at 200 here.
    for (const int x : {200, 440, 441}) {
        player.pointAt(Point{x, 240} + kCursorHotSpot);
        EXPECT_TRUE(viewIsAt(200)) << x;
    }
    // This push comes too late, as the strike has had its one step aside. The view goes on to the
    // right, to 225, and not to 175.
    scenes.push(Side::Left);
    EXPECT_TRUE(viewIsAt(225));

    const auto next = scenes.awaitStrike(Side::Right);
    ASSERT_TRUE(next);
    EXPECT_TRUE(viewIsAt(400));
    EXPECT_TRUE(isDrawnAt({35, 150}, "ac", 0));
    scenes.push(Side::Right);  // Against the wall.
    player.passes(4);
    EXPECT_TRUE(viewIsAt(400));
    // A strike to the right drifts by 11 pixels a frame, so frame 7 is at 35 + 77 = 112. One to
    // another side stays at 35.
    EXPECT_TRUE(isDrawnAt({next == Side::Right ? 35 + 7 * 11 : 35, 150}, "ac", 7));
}

TEST_F(AxeDodge, AStepAsideAtTheLastMomentStillSaves) {
    beginStrikeAt(Side::Centre);
    // After 13 steps the push falls into step 14, the last of the strike, just before it is
    // judged.
    player.passes(13);
    scenes.push(Side::Left);
    EXPECT_TRUE(scenes.awaitStrike(Side::Left));
    EXPECT_TRUE(viewIsAt(0));
    EXPECT_TRUE(isDrawnAt({427, 150}, "ac", 0));
}

TEST_F(AxeDodge, SixStrikesWinItWhateverTheSeed) {
    for (machine.seed = 1; machine.seed <= 8; ++machine.seed) {
        enter(PuzzleKind::AxeDodge);
        scenes.solve(PuzzleKind::AxeDodge);
        EXPECT_EQ(heard(), std::vector<std::string>(6, "EAxe"));
        ASSERT_EQ(player.readDialogue(), "survived");
    }
}

}  // namespace
}  // namespace tolven
