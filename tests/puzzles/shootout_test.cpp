/*
 * Plays the duel against a small model of its rules. The model keeps where the player stands,
 * where the next shot goes, the clip last shown and the hits and misses so far. exchange()
 * foretells the flash, clip and outcome from that state, compares them with screen and sounds, and
 * takes the next shot from awaitShot. beginDuel() must come first, as it sets both the game's pace
 * and the model's start. The last test goes without the model and checks the timing by hand.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "media/input_devices.h"
#include "puzzles/scene_fixture.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Side = ScenePlayer::Side;

constexpr Point kInView{600, 300};
constexpr int kFlashFrames = 7;

// Relies on Side counting left, centre, right from 0.
char letterOf(Side side) {
    return "lcr"[static_cast<int>(side)];
}

class Shootout : public SceneFixture {
protected:
    void awaitFire() {
        // Earlier sounds must go first, or the wait would end at once on one of them.
        heard();
        player.waitUntil([this] { return !machine.audio().played.empty(); }, "the shot");
        EXPECT_THAT(heard(), ElementsAre("Fireshot"));
    }

    /// Plays one exchange at a step for each pass, and checks what is seen and heard of it.
    void exchange(Side push) {
        // The key is the player's place and then the shot's. Measured from 297, his place shifts
        // the flash by 5 and the shot's by 10, so "ll" is 297 - 5 - 10 = 282. "lr" and "rl" have
        // no entry, and at() would throw for them.
        const std::map<std::string, int> kFlashX{{"ll", 282}, {"lc", 292}, {"cl", 287}, {"cc", 297},
                                                 {"cr", 307}, {"rc", 302}, {"rr", 312}};
        const std::string aim{letterOf(stand), letterOf(*shot)};
        scenes.push(push);
        EXPECT_TRUE(isDrawnAt({kFlashX.at(aim), 177}, "flash", 1)) << aim;

        // The player already stands at that side and can go no further. The clip then keeps its
        // old value, which is what the game is expected to show again.
        const bool againstTheWall = push != Side::Centre && push == stand;
        if (push == Side::Centre) {
            clip = aim;
        } else if (!againstTheWall) {
            // One push moves by one place: from the right a push to the left ends in the centre.
            stand = stand == Side::Centre ? push : Side::Centre;
            clip = aim + letterOf(stand);
        }
        // Judged by the place after the push. Against the wall it is a miss even where the shot
        // goes to the player's own side.
        const bool hurts = !againstTheWall && stand == shot;
        ++(hurts ? hits : misses);

        awaitFire();
        EXPECT_TRUE(shows(kInView, clip + "001")) << clip;
        player.passes(15);  // After each picture the game rests for a pass.
        EXPECT_TRUE(shows(kInView, clip + "009")) << clip;
        shot = scenes.awaitShot(stand);
        // awaitFire() emptied the record, so this counts the cries of this exchange alone: one for
        // a hit, none for a miss.
        EXPECT_EQ(std::ranges::count(heard(), "Ehurt"), hurts) << clip;
        EXPECT_EQ(inScene(), hits < 2 && misses < 10);
    }

    void beginDuel() {
        slowDown();
        enter(PuzzleKind::Shootout);
        stand = Side::Centre;
        // The first shot of a duel goes to the left, so the model can start without having seen
        // it.
        shot = Side::Left;
        hits = misses = 0;
    }

    Side stand = Side::Centre;
    std::optional<Side> shot;
    std::string clip;
    int hits = 0;
    int misses = 0;
};

TEST_F(Shootout, EveryExchangeHasItsFlashItsClipAndItsOutcome) {
    constexpr std::size_t kClipCount = 17;
    // Left at its default seed, so each run of the test makes the same pushes.
    std::minstd_rand whim;
    std::set<std::string> clips;
    for (int duel = 0; duel < 50 && clips.size() < kClipCount && !HasFailure(); ++duel) {
        beginDuel();
        while (shot) {
            exchange(static_cast<Side>(whim() % 3));
            clips.insert(clip);
        }
        // Two hits end the game, and enter() would not start another by itself.
        if (hits == 2) {
            player.passes(2);
            player.newGame();
        } else {
            EXPECT_EQ(player.readDialogue(), "survived");
        }
    }
    EXPECT_EQ(clips.size(), kClipCount);
}

TEST_F(Shootout, PushingAgainstTheWallReplaysTheLastClipAndCountsAsAMiss) {
    // The first push steps into the shot: "cll" and one hit. The ten after it all meet the wall
    // and count as misses, which ends the duel.
    beginDuel();
    while (shot) exchange(Side::Left);
    EXPECT_EQ(clip, "cll");
    EXPECT_EQ(player.dialogue(), "survived");
}

TEST_F(Shootout, TheAnswerIsAPushOfMoreThanTwentyWithinHalfASecondOfTheFlash) {
    enter(PuzzleKind::Shootout);
    scenes.push(Side::Left);  // During the flash it is no answer.
    for (int frame = 0; frame < kFlashFrames; ++frame) {
        EXPECT_TRUE(drawnAt({287, 177}, "flash", frame));
    }
    // 300 and 340 are each exactly twenty from the middle and so no answer. The waits add up to
    // 498 milliseconds without a shot, and the next 41 bring it.
    player.pointAt(Point{300, 240} + kCursorHotSpot);
    player.wait(250);
    player.pointAt(Point{340, 240} + kCursorHotSpot);
    player.wait(248);
    EXPECT_THAT(heard(), IsEmpty());
    player.wait(41);
    EXPECT_THAT(heard(), ElementsAre("Fireshot"));
    scenes.awaitShot(Side::Centre);
    EXPECT_TRUE(shows(kInView, "c"));
    // The mouse is back in the centre after the exchange, so the next push is measured from there
    // again.
    EXPECT_EQ(inputDevices->mousePosition(), kScreenCentre);

    // One pixel more than before is an answer. The pointer is placed before the flash and still
    // counts, since it is there when the flash is over.
    player.pointAt(Point{341, 240} + kCursorHotSpot);
    player.frames(kFlashFrames);
    player.wait(2 * 41);
    EXPECT_THAT(heard(), ElementsAre("Fireshot"));
    scenes.awaitShot(Side::Right);
    EXPECT_TRUE(shows(kInView, "r"));
}

}  // namespace
}  // namespace tolven
