#include <string>

#include "puzzles/scene_fixture.h"
#include "scenario/world.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Panel : public SceneFixture {
protected:
    /// The pass in which a solved puzzle closes. The player meanwhile tries its way out.
    int passesUntilItCloses(PuzzleKind kind) {
        heard();
        player.click(place::wayOut(kind));
        EXPECT_THAT(heard(), IsEmpty());
        // The count starts at 3, so an expected 701 means 698 turns of the loop. The limit of 1000
        // makes a scene that stays open fail the comparison instead of hanging the test.
        int passes = 3;
        for (; inScene() && passes < 1000; ++passes) player.passes();
        return passes;
    }
};

class Dial : public Panel {
protected:
    void SetUp() override { enter(PuzzleKind::Temperature); }

    // Draws one frame to look for the tens and reads the units from that same frame. 9 is looked
    // up as "t00" and "t09".
    bool reads(int value) {
        return drawnAt({315, 65}, "t0" + std::to_string(value / 10)) &&
               isDrawnAt({331, 65}, "t0" + std::to_string(value % 10));
    }
    void press(Point button, int times = 1) {
        while (times-- > 0) player.click(button);
    }
};

TEST_F(Dial, ItStopsAtBothEndsOfItsScale) {
    EXPECT_TRUE(reads(72));
    press(place::kDialPlusFour);
    EXPECT_TRUE(reads(76));
    press(place::kDialPlusSeven, 3);
    EXPECT_TRUE(reads(97));
    // 97 + 7 would be 104, so the reading stops at 99. Ten nines less leave 9, and the next two
    // presses stop at 0.
    press(place::kDialPlusSeven);
    EXPECT_TRUE(reads(99));
    press(place::kDialMinusNine, 10);
    EXPECT_TRUE(reads(9));
    press(place::kDialMinusNine, 2);
    EXPECT_TRUE(reads(0));
}

TEST_F(Dial, AButtonTakesTheCursorsCornerUpToItsEdges) {
    clickWithCorner({282, 230});
    clickWithCorner({319, 256});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(cursor(), CursorKind::Arrow);
    clickWithCorner({283, 230});
    clickWithCorner({319, 255});
    // 72 + 4 + 4: both accepted corners hit the same button, and a single miss would leave 76.
    EXPECT_TRUE(reads(80));
    EXPECT_EQ(cursor(), CursorKind::Take);
}

TEST_F(Dial, TheTargetStaysOnScreenForSevenHundredPasses) {
    press(place::kDialPlusFour);
    press(place::kDialPlusSeven);
    // 72 + 4 + 7 - 45 gives 38, the reading that solves the scene.
    press(place::kDialMinusNine, 5);
    EXPECT_EQ(passesUntilItCloses(PuzzleKind::Temperature), 701);
}

class Doll : public Panel {
protected:
    void SetUp() override { enter(PuzzleKind::Doll); }

    /// The lit buttons by their numbers, then the set eyes by their initials.
    std::string face() {
        // The pointer is moved and a frame drawn first, because isDrawnAt judges the frame already
        // on screen.
        player.pointAt(place::kNowhere);
        player.frames();
        std::string lit;
        if (isDrawnAt({134, 243}, "Fbuttonon")) lit += '1';
        if (isDrawnAt({133, 285}, "Sbuttonon")) lit += '2';
        if (isDrawnAt({134, 330}, "Tbuttonon")) lit += '3';
        if (isDrawnAt({200, 80}, "lefteyeoff")) lit += 'L';
        if (isDrawnAt({278, 151}, "centereyeoff")) lit += 'C';
        if (isDrawnAt({358, 76}, "righteyeoff")) lit += 'R';
        return lit;
    }
    std::string faceAfter(int button) {
        player.click(place::dollButton(button));
        return face();
    }
};

TEST_F(Doll, EachButtonSwitchesTwoEyesAndEachVisitBeginsAfresh) {
    EXPECT_EQ(face(), "123L");
    // Button 1 switches L and R, button 2 C and R, button 3 L and R, and the pressed button goes
    // dark.
    EXPECT_EQ(faceAfter(1), "23R");
    EXPECT_EQ(faceAfter(2), "3C");
    scenes.leave(PuzzleKind::Doll);
    // enter() starts a game only once, so the test itself goes back to the block with the hot
    // spots.
    world->enterBlock("h19");
    enter(PuzzleKind::Doll);
    EXPECT_EQ(faceAfter(3), "12R");
    EXPECT_EQ(faceAfter(1), "2L");
    EXPECT_EQ(faceAfter(2), "LCR");
}

TEST_F(Doll, AButtonNeedsBothTheCursorsCornerAndItsTip) {
    clickWithCorner({133, 243});
    clickWithCorner({152, 261});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(cursor(), CursorKind::Arrow);
    clickWithCorner({151, 261});
    EXPECT_THAT(heard(), ElementsAre("buttonclick"));
    EXPECT_EQ(cursor(), CursorKind::Take);
}

TEST_F(Doll, ItsThreeEyesStayOnScreenForFiveHundredPasses) {
    // From the opening "L", button 2 adds C and R, which sets all three eyes with one click.
    player.click(place::dollButton(2));
    EXPECT_EQ(passesUntilItCloses(PuzzleKind::Doll), 501);
}

class Keypad : public Panel {
protected:
    void SetUp() override { enter(PuzzleKind::Keypad); }

    int stars() {
        // Stops at the first gap: four stars at 260, 280, 300 and 320 give 4 once nothing is found
        // at 340. Each look draws a new frame.
        int count = 0;
        while (drawnAt({260 + 20 * count, 108}, "star")) ++count;
        return count;
    }
};

TEST_F(Keypad, AWrongCodeIsRefusedAndWiped) {
    for (const std::string code : {"", "639", "1936", "0639", "2458", "7"}) {
        scenes.type(code);
        EXPECT_EQ(stars(), std::ssize(code));
        // Drops the sounds of the digit keys, so that only those of Enter are compared.
        heard();
        player.click(place::kKeypadEnter);
        EXPECT_THAT(heard(), ElementsAre("button", "Enoallow")) << code;
        EXPECT_EQ(stars(), 0);
    }
}

TEST_F(Keypad, WithFourDigitsTypedOnlyEnterCounts) {
    scenes.type("63917");
    player.click(place::wayOut(PuzzleKind::Keypad));
    EXPECT_TRUE(inScene());
    player.click(place::kKeypadEnter);
    // Five digit keys, the way out and Enter make seven clicks, each with its sound. The fifth
    // digit adds no star.
    EXPECT_THAT(heard(), testing::AllOf(testing::SizeIs(7), testing::Each("button")));
    EXPECT_EQ(stars(), 4);
}

TEST_F(Keypad, TheRightCodeStaysOnScreenForThreeHundredPasses) {
    scenes.type("6391");
    player.click(place::kKeypadEnter);
    EXPECT_EQ(passesUntilItCloses(PuzzleKind::Keypad), 301);
}

}  // namespace
}  // namespace tolven
