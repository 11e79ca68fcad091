#include "core/game.h"
#include "support/game_fixture.h"

namespace tolven {
namespace {

constexpr Bounds kDoor{50, 50, 150, 300};
constexpr Bounds kTable{300, 200, 340, 240};

using Walking = GameFixture;

TEST_F(Walking, AKeyTakenInTheHallStillOpensItsDoorAfterARestart) {
    hall.sprite("key", kTable.topLeft());
    hall.spot("table", kTable).take("IKey", "key");
    hall.spot("door", kDoor).go("h20").uses("IKey").otherwiseSays("잠겨 있다.");
    house.room("H").block("h20");
    play();

    player.click(kDoor);
    EXPECT_EQ(player.readDialogue(), "잠겨 있다.");
    player.take(kTable);
    player.save(2);
    ASSERT_TRUE(player.launch());
    player.loadFromTitle(2);
    player.takeInHand("IKey");
    player.click(kDoor);

    EXPECT_EQ(player.block(), "h20");
    EXPECT_FALSE(game->hasItemInHand());
    EXPECT_THAT(machine.window().messageBoxes, testing::IsEmpty());
}

}  // namespace
}  // namespace tolven
