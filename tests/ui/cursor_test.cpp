/*
 * Checks which picture follows the pointer on the play screen: an animated arrow, an item held in
 * the hand, or the beam of the flashlight. The fixture reads the drawn frames at the mouse
 * position and turns them into frame numbers of the "mouse" pictures, or into a yes or no for a
 * named item. The tests lay out spots and items first, start the play, then point and click and
 * compare what was drawn.
 */
#include <algorithm>

#include "media/input_devices.h"
#include "ui/play_screen_fixture.h"

namespace tolven {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class Cursor : public PlayScreenFixture {
protected:
    // Gives one number per frame, and -1 where no arrow picture stands at the pointer.
    std::vector<int> watchArrow(int frames) {
        return watch(inputDevices->mousePosition(), "mouse", frames);
    }

    bool showsItem(std::string_view item) { return shows(inputDevices->mousePosition(), item); }

    static auto isTheNormalArrow() { return Each(AllOf(Ge(68), Le(82))); }
};

TEST_F(Cursor, EachKindPlaysItsOwnFrames) {
    const struct {
        int number;
        int first;
        int last;
    } kKinds[] = {{0, 51, 67}, {1, 34, 50}, {2, 0, 16}, {3, 17, 33}, {4, 93, 96},
                  {5, 83, 92}, {7, 68, 82}, {8, 0, 9},  {99, 68, 82}};
    int spot = 0;
    for (const auto& kind : kKinds) {
        hall.spot("", spotOf(spot++)).reaction("JUMP").record(Opcode::CursorKind, kind.number);
    }
    play();

    spot = 0;
    for (const auto& [number, first, last] : kKinds) {
        player.pointAt(spotOf(spot++));
        // The longest range, 51 to 67, has 17 frames, so 40 frames reach both ends even if it runs
        // there and back. Number 99 gets the same range as 7, the normal arrow.
        const auto [lowest, highest] = std::ranges::minmax(watchArrow(40));
        EXPECT_EQ(lowest, first) << number;
        EXPECT_EQ(highest, last) << number;
    }
}

TEST_F(Cursor, TheGraspingHandRestsAtBothEnds) {
    layOut("IKey");
    play();
    player.pointAt(spotOf(0));
    // The range 83 to 92 runs up and down and shows 92 and 83 twice at the turns. A round thus
    // takes 20 frames, and the 21st equals the first.
    EXPECT_THAT(watchArrow(21), ElementsAre(84, 85, 86, 87, 88, 89, 90, 91, 92, 92, 91, 90, 89, 88,
                                            87, 86, 85, 84, 83, 83, 84));
}

TEST_F(Cursor, ARightClickHasOneEffectEvenWhenItsPassDrawsAFrame) {
    playWith({"IKey"});
    player.takeInHand("IKey");
    // Makes reading the mouse so slow that a frame falls due within the pass that handles the
    // click. Were the click acted on twice, the key would be put away and taken out again at once.
    machine.mouse().millisecondsPerRead = 60;
    EXPECT_TRUE(showsItem("IKey"));
    player.rightClick();
    EXPECT_THAT(watchArrow(1), isTheNormalArrow());
    player.rightClick();
    EXPECT_TRUE(showsItem("IKey"));
}

TEST_F(Cursor, AnItemWithoutAPictureIsHeldAsTheArrow) {
    playWith({"IUnpainted"});
    player.takeInHand("IUnpainted");
    EXPECT_THAT(watchArrow(3), isTheNormalArrow());
}

TEST_F(Cursor, AnItemWhosePictureIsDamagedIsHeldAsTheArrow) {
    std::string pictures = folder.at("Data/itemcursor.dat");
    pictures[3] = '\x7F';  // The width of the first picture, the key's.
    folder["Data/itemcursor.dat"] = pictures;
    playWith({"IKey"});
    player.takeInHand("IKey");
    EXPECT_THAT(watchArrow(3), isTheNormalArrow());
}

TEST_F(Cursor, TheBeamReplacesTheArrowAndAHeldItemTheBeam) {
    constexpr Point kCorner{200, 200};
    hall.dark();
    playWith({"IFlash(on)", "IKey"});
    player.takeInHand("IFlash(on)");
    player.pointAt(kCorner);
    const Pixel dark = player.pixelAt(kCorner);
    player.rightClick();
    EXPECT_GT(player.pixelAt(kCorner), dark);
    EXPECT_THAT(watchArrow(1), ElementsAre(-1));

    player.takeInHand("IKey");
    player.pointAt(kCorner);
    EXPECT_TRUE(showsItem("IKey"));
}

TEST_F(Cursor, ButtonsAreFoundWithTheArrowWhileTheFlashlightIsLit) {
    hall.dark();
    house.item("IDiary").diary();
    layOut("IDiary");
    playWith({"IFlash(on)"});
    player.takeInHand("IFlash(on)");
    player.rightClick();

    player.click(spotOf(0));
    player.pointAt(place::kTakeYes);
    EXPECT_THAT(watchArrow(2), isTheNormalArrow()) << "at the question";
    // Presses where the pointer already rests, on the yes of the question.
    player.click();

    player.click(place::kDocuments);
    EXPECT_THAT(watchArrow(2), isTheNormalArrow()) << "among the documents";
    player.rightClick();

    player.openBag();
    EXPECT_THAT(watchArrow(2), isTheNormalArrow()) << "in the bag";
    player.click(place::kSystemMenu);
    EXPECT_THAT(watchArrow(2), isTheNormalArrow()) << "in the menu";

    player.backToGame();
    EXPECT_THAT(watchArrow(2), isTheNormalArrow()) << "on the bar";
    // Over the room the beam takes the arrow's place again.
    player.pointAt(kScreenCentre);
    EXPECT_THAT(watchArrow(1), ElementsAre(-1));
}

}  // namespace
}  // namespace tolven
