/*
 * Checks how spoken text is laid out, revealed word by word, split into pages and closed by
 * clicks. The helper that opens a dialogue also starts the play, so further spots, rooms and
 * animations must be set up before it is called. The tests then step through frames and compare
 * the drawn words, the page mark and the pixels of the room.
 */
#include "core/game.h"
#include "platform/code_page.h"
#include "ui/message_box_manager.h"
#include "ui/play_screen_fixture.h"

namespace tolven {
namespace {

using testing::ElementsAre;

constexpr Bounds kPainting{100, 100, 200, 200};
constexpr Bounds kDoor{300, 100, 400, 200};
constexpr Point kNextMark{400, 447};

class Dialogue : public PlayScreenFixture {
protected:
    void hear(std::string_view text) {
        hall.spot("painting", kPainting).look(text);
        play();
        player.click(kPainting);
    }

    std::size_t wordsInNextFrame() {
        player.frames();
        // A word is drawn twice, as its shadow and as itself, so the texts are halved.
        return machine.display().texts().size() / 2;
    }

    int framesWithTheMark(int frames) {
        int marked = 0;
        while (frames-- > 0) marked += shows(kNextMark, "nextmark");
        return marked;
    }
};

TEST_F(Dialogue, WordsStandInTheirColoursOverAShadow) {
    hear("낡은  [R]a[R]//b");
    player.words();
    constexpr Colour kShadow = 0x0A0A0A;
    constexpr Colour kPlain = 0x9AB4C9;
    EXPECT_THAT(machine.display().texts(),
                ElementsAre(DrawnText{toCp949("낡은"), {132, 404}, 16, kShadow},
                            DrawnText{toCp949("낡은"), {130, 402}, 16, kPlain},
                            DrawnText{"a", {172, 404}, 16, kShadow},
                            DrawnText{"a", {170, 402}, 16, 0x1A1AC6},
                            DrawnText{"b", {132, 422}, 16, kShadow},
                            DrawnText{"b", {130, 420}, 16, kPlain}));
}

TEST_F(Dialogue, EarlyClicksWaitForTheLastWordAndCountAsOne) {
    hear("a b c d~e f");
    EXPECT_EQ(wordsInNextFrame(), 1);
    player.click();
    player.click();
    // The page turns after its fourth word, with one empty frame before e and f. The count then
    // stays at 2, because the second click was not kept to close the new page.
    for (const std::size_t words : {2, 3, 4, 0, 1, 2, 2, 2}) EXPECT_EQ(wordsInNextFrame(), words);
    EXPECT_EQ(player.dialogue(), "e f");
}

TEST_F(Dialogue, TheMarkBlinksWhileAnotherPageFollows) {
    hear("하나~둘");
    EXPECT_EQ(player.dialogue(), "하나");
    EXPECT_EQ(framesWithTheMark(21), 10);

    player.click();
    EXPECT_EQ(player.dialogue(), "둘");
    EXPECT_EQ(framesWithTheMark(21), 0);
}

TEST_F(Dialogue, TheClickThatClosesItReachesNothingElse) {
    house.room("H").block("h20");
    hall.spot("door", kDoor).go("h20");
    hear("그림이다.");
    player.words();

    player.click(kDoor);
    player.frames(2);
    EXPECT_EQ(player.dialogue(), "");
    EXPECT_EQ(player.block(), "h19");

    player.click(kDoor);
    EXPECT_EQ(player.block(), "h20");
}

TEST_F(Dialogue, EachPagePlaysItsAnimationAgain) {
    constexpr Point kLips{400, 50};
    hall.animation("lips", kLips).hidden();
    hall.spot("painting", kPainting).look("하나~둘").animatesLines("lips");
    play();

    for (int page = 0; page < 2; ++page) {
        player.click(kPainting);
        player.frames();
        EXPECT_EQ(player.pixelAt(kLips), pixelOf(kPlainAnimation)) << page;
        // By now the animation has run out, so seeing it on the second page means that it started
        // afresh.
        player.frames(2 * kPlainFrameCount);
        EXPECT_EQ(player.pixelAt(kLips), pixelOf(kPlainBackground)) << page;
    }
}

TEST_F(Dialogue, TheMarkedPartIsAllThatHeSaysFromThenOn) {
    hear("처음 본다. <낡은 그림이다.>");
    EXPECT_EQ(player.readDialogue(), "처음 본다. 낡은 그림이다.");
    player.click(kPainting);
    EXPECT_EQ(player.readDialogue(), "낡은 그림이다.");
}

}  // namespace
}  // namespace tolven
