/*
 * Checks how pieces are picked up, carried and put down in the candle scene and the key block
 * scene. Both are driven by clicks: one on a piece takes it in hand, one on a free place puts it
 * there, and each place has its own picture of the piece. The tests compare what is held, drawn
 * and heard after each move. A scene ends only when every piece is in its right place.
 */
#include "puzzles/scene_fixture.h"
#include "scenario/world.h"

namespace tolven {
namespace {

using place::candle;
using place::candleHolder;
using place::keyBlock;
using place::keyTarget;
using testing::ElementsAre;
using testing::IsEmpty;

using Candles = SceneFixture;
using KeyBlocks = SceneFixture;

TEST_F(Candles, ACandleGoesFromItsSlotToAnyFreeHolderAndBack) {
    constexpr Point kRedSlot{459, 291};
    enter(PuzzleKind::Candles);
    player.pointAt(candle(Hue::Red));
    EXPECT_EQ(cursor(), CursorKind::Take);
    player.rightClick();  // Not heeded with empty hands.
    EXPECT_EQ(cursor(), CursorKind::Arrow);
    player.click();
    // With the red candle in hand, a click on another candle must not swap them: the green one
    // stays in its slot.
    player.click(candle(Hue::Green));
    EXPECT_TRUE(holds("IRedCandle"));
    EXPECT_FALSE(isDrawnAt(kRedSlot, "RedCandle"));
    EXPECT_TRUE(isDrawnAt({575, 291}, "GreenCandle"));

    player.click(candleHolder(1));
    EXPECT_TRUE(drawnAt({231, 104}, "RedCandle1"));
    EXPECT_EQ(cursor(), CursorKind::Take);
    scenes.carry(candleHolder(1), candleHolder(5));
    EXPECT_TRUE(drawnAt({417, 142}, "RedCandle5"));
    EXPECT_TRUE(shows({231, 104}, "Candle(back)"));
    // A click on the candle's own slot puts it back, just as a click on a free holder puts it
    // there.
    player.click(candle(Hue::Red));
    EXPECT_FALSE(holds("IRedCandle"));

    player.click(candleHolder(5));
    player.pointAt(place::kNowhere);
    // The right button sends the candle to its slot, not to holder 5 from which it was just taken.
    player.rightClick();
    EXPECT_FALSE(holds("IRedCandle"));
    EXPECT_TRUE(isDrawnAt(kRedSlot, "RedCandle"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Candles, ItEndsInThePassInWhichTheLastMistakeIsPutRight) {
    enter(PuzzleKind::Candles);
    int holder = 0;
    // White, red and green are right in holders 1 to 3, but blue in 4 and yellow in 5 have to
    // change places.
    for (const Hue hue : {Hue::White, Hue::Red, Hue::Green, Hue::Blue, Hue::Yellow}) {
        scenes.carry(candle(hue), candleHolder(++holder));
    }
    EXPECT_TRUE(drawnAt({353, 94}, "RedCandle2"));
    EXPECT_TRUE(isDrawnAt({319, 114}, "GreenCandle3"));
    EXPECT_TRUE(isDrawnAt({262, 165}, "BlueCandle4"));

    player.click(candleHolder(4));
    player.rightClick();
    scenes.carry(candleHolder(5), candleHolder(4));
    player.click(candle(Hue::Blue));
    // Four candles stand right and the fifth is in the hand, which is not enough. The click on
    // holder 5 completes the order, and the block has changed without any further wait.
    EXPECT_TRUE(inScene());
    player.click(candleHolder(5));
    EXPECT_EQ(player.block(), "Pray10");
}

TEST_F(KeyBlocks, ATargetThatIsTakenSoundsButKeepsItsKey) {
    enter(PuzzleKind::KeyBlocks);
    scenes.carry(keyBlock(Hue::Red), keyTarget(1));
    // Target 1 already holds the red key. The try is heard like a success, but the blue key stays
    // in hand and goes to target 2 with the next click.
    scenes.carry(keyBlock(Hue::Blue), keyTarget(1));
    EXPECT_THAT(heard(), ElementsAre("blockpuzzle", "blockpuzzle"));
    EXPECT_TRUE(holds("IBlueKey"));

    player.click(keyTarget(2));
    scenes.carry(keyBlock(Hue::Yellow), keyTarget(3));
    scenes.carry(keyBlock(Hue::Green), keyTarget(4));
    EXPECT_TRUE(drawnAt({125, 180}, "RedKey1"));
    EXPECT_TRUE(isDrawnAt({133, 13}, "YellowKey3"));
    EXPECT_TRUE(isDrawnAt({299, 18}, "GreenKey4"));
    EXPECT_TRUE(shows({122, 16}, "BlueKey2"));
    // All four targets are filled, but in a wrong order, so the scene goes on.
    EXPECT_TRUE(inScene());
}

TEST_F(KeyBlocks, TheEdgeBetweenTwoSlotsBelongsToNeither) {
    enter(PuzzleKind::KeyBlocks);
    // Row 100 is where the blue key's picture is placed, but the click takes neither that key nor
    // the red one above it.
    player.click(Point{566, 100});
    EXPECT_TRUE(drawnAt({520, 8}, "RedKey"));
    EXPECT_TRUE(isDrawnAt({520, 100}, "BlueKey"));
}

TEST_F(KeyBlocks, EitherButtonOnTheWayOutOnlyLeaves) {
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        enter(PuzzleKind::KeyBlocks);
        player.click(keyBlock(Hue::Red));
        // Passing over a target with a key in hand leaves nothing there: the only sound expected
        // below is the footstep.
        player.pointAt(keyTarget(1));
        player.pointAt(place::wayOut(PuzzleKind::KeyBlocks));
        EXPECT_EQ(cursor(), CursorKind::GoBack);
        player.click(button);

        EXPECT_EQ(player.block(), "boil009");
        EXPECT_THAT(heard(), ElementsAre("Efootstep"));
        EXPECT_FALSE(holds("IRedKey"));
        // Back to the hall, from which the next round enters the scene again.
        world->enterBlock("h19");
    }
}

}  // namespace
}  // namespace tolven
