/*
 * Watches the hero's portrait frame by frame and compares the order of faces he makes while
 * resting, looking after the pointer and showing a feeling. The raw frames from watch are reduced
 * in steps: repeats are merged, then resting faces are dropped, then a leftover first face.
 * Observation moves the play on, so successive calls in a test see successive stretches of time.
 */
#include <algorithm>

#include "ui/play_screen_fixture.h"

namespace tolven {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Ge;
using testing::Le;

constexpr Point kFace{15, 393};
constexpr Bounds kLeft{0, 100, 100, 200};
constexpr Bounds kRight{500, 100, 600, 200};
constexpr Bounds kMirror{250, 100, 350, 200};
// Above the mirror and outside the left and right spots, so pointing here ends a look to either
// side.
constexpr Point kWall{300, 50};
constexpr int kFramesPerSecond = 20;

class Portrait : public PlayScreenFixture {
protected:
    Portrait() {
        hall.spot("left", kLeft).go("h19").cursor(CursorShape::Left);
        hall.spot("right", kRight).go("h19").cursor(CursorShape::Right);
    }

    /// The faces that he makes, however long each stays.
    std::vector<int> faces(int frames) {
        std::vector<int> seen = watch(kFace, "hero", frames);
        // Merges neighbours only: 5 5 0 0 5 becomes 5 0 5, so a face that returns later is still
        // counted again.
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        return seen;
    }

    /// The same without the idle face and the resting ones.
    std::vector<int> gestures(int frames) {
        std::vector<int> seen = faces(frames);
        // Runs after the merging, so a face shown before and after a rest appears twice in a row.
        // The -1 of an unrecognised frame is kept and makes an exact comparison fail.
        std::erase_if(seen, [](int face) { return face == 0 || (face >= 110 && face <= 119); });
        return seen;
    }

    /// Whether the first face is seen depends on whether he moves on in the very next frame.
    std::vector<int> gesturesAfter(int firstFace, int frames) {
        std::vector<int> seen = gestures(frames);
        if (!seen.empty() && seen.front() == firstFace) seen.erase(seen.begin());
        return seen;
    }

    // Starts the play itself, so whatever else the hall needs must be set up before this call.
    void feel(int status) {
        hall.spot("mirror", kMirror).handle().feels(status);
        play();
        player.click(kMirror);
    }
};

TEST_F(Portrait, HeRestsForTenSecondsAndThenFidgets) {
    play();
    EXPECT_THAT(gestures(8 * kFramesPerSecond), ElementsAre());
    const std::vector<int> later = gestures(70 * kFramesPerSecond);
    EXPECT_THAT(later, Each(AllOf(Ge(120), Le(139))));
    // The check with Each would also pass on an empty list; this one demands that he did fidget.
    EXPECT_THAT(later, Contains(AnyOf(124, 129, 134)));
}

TEST_F(Portrait, HeLooksWhereThePointerLeadsAndBack) {
    play();
    player.pointAt(kLeft);
    EXPECT_THAT(gesturesAfter(5, 40), ElementsAre(6, 7, 8, 9));
    player.pointAt(kRight);
    // He goes from 9 back through 5 before turning to 10, rather than jumping from one side to the
    // other.
    EXPECT_THAT(gesturesAfter(9, 40), ElementsAre(8, 7, 6, 5, 10, 11, 12, 13, 14));
    player.pointAt(kWall);
    EXPECT_THAT(gesturesAfter(14, 40), ElementsAre(13, 12, 11, 10));
}

TEST_F(Portrait, ALookThatIsTakenUpAgainDoesNotJerkHisHead) {
    play();
    player.pointAt(kLeft);
    player.frames(20);
    player.pointAt(kWall);
    player.frames(2);
    player.pointAt(kLeft);
    // Uses faces and not gestures, so that a fall back to a resting face would be noticed too.
    EXPECT_THAT(faces(20), Each(AnyOf(8, 9)));
}

TEST_F(Portrait, AHastyPointerDoesNotRunHimThroughAllHisFaces) {
    play();
    player.pointAt(kRight);
    player.frames(20);
    player.pointAt(kLeft);
    player.pointAt(kWall);
    EXPECT_THAT(gesturesAfter(14, 6 * kFramesPerSecond), ElementsAre(13, 12, 11, 10));
}

TEST_F(Portrait, ASwingGoesUpAndDownOnce) {
    feel(14);
    EXPECT_THAT(gesturesAfter(70, 40), ElementsAre(71, 72, 73, 74, 73, 72, 71, 70));
}

TEST_F(Portrait, AStrongFeelingIsHeldForThreeSeconds) {
    feel(8);
    EXPECT_THAT(gesturesAfter(25, 3 * kFramesPerSecond), ElementsAre(26, 27, 28, 29));
    // Begins where the first three seconds ended; the leading 29 shows that the face was still
    // held then.
    EXPECT_THAT(gestures(2 * kFramesPerSecond), ElementsAre(29, 28, 27, 26, 25));
}

TEST_F(Portrait, TheLastingStatusPlaysOverAndOver) {
    feel(17);
    // Because repeats are merged, this counts three separate appearances of 109, not three frames.
    EXPECT_THAT(faces(130), Contains(109).Times(3));
}

TEST_F(Portrait, AStatusWithoutAnAnimationLeavesHimResting) {
    feel(735);
    // Face 119 is among those that gestures drops, so the unfiltered list is needed.
    EXPECT_THAT(faces(100), Contains(119));
}

TEST_F(Portrait, AFeelingWaitsUntilHeHasLookedBack) {
    // Does not use feel, because the look to the left must be under way before the mirror is
    // clicked.
    hall.spot("mirror", kMirror).handle().feels(13);
    play();
    player.pointAt(kLeft);
    player.frames(20);
    player.click(kMirror);

    std::vector<int> seen = gesturesAfter(9, 5 * kFramesPerSecond);
    // Face 50 is left out wherever it turns up, so the result does not depend on whether it was
    // seen between 5 and 51.
    std::erase(seen, 50);
    std::vector<int> expected{8, 7, 6, 5};
    for (int face = 51; face <= 69; ++face) expected.push_back(face);
    EXPECT_THAT(seen, ElementsAreArray(expected));
}

}  // namespace
}  // namespace tolven
