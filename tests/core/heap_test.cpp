// A long evening of new games and loads must not add up in memory.

#include <malloc.h>

#include <cstddef>

#include "support/game_fixture.h"

// The sanitizers bring their own heap, of which the C library knows nothing.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace tolven {
namespace {

constexpr Bounds kKey{300, 200, 340, 240};
constexpr Bounds kBell{400, 50, 500, 150};
constexpr Bounds kDoor{50, 50, 150, 300};

std::size_t heapBytesInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// The C library counts its rounding, and the few freed blocks that it keeps at hand. One of its
/// smallest blocks lost in each of a hundred rounds is more than this.
std::size_t heapUncertainty() {
    return __sanitizer_get_current_allocated_bytes ? 0 : 2048;
}

class Heap : public GameFixture {
protected:
    Heap() {
        hall.sprite("key", kKey.topLeft());
        hall.animation("flame", {200, 100}).loops();
        hall.spot("key", kKey).take("IKey", "key");
        hall.spot("bell", kBell).run("ring").marks("rung").changes("H", "h20");
        hall.spot("door", kDoor).go("B", "b1").sounds("Esdoor");
        house.room("H").block("h20");
        house.room("B").block("b1").dark();
        house.event("ring").sound("Eclick").ripple(100);
    }

    /// From the title and back to it.
    void playSaveAndLoad() {
        player.newGame();
        player.take(kKey);
        player.click(kBell);
        player.waitForRoom();
        player.click(kDoor);
        player.save(1);
        player.load(1);
        ASSERT_EQ(player.block(), "b1");
        player.quitToTitle();
        machine.clearRecords();
    }
};

TEST_F(Heap, AHundredNewGamesAndLoadsLeaveItNoLargerThanTheFirstFew) {
    constexpr int kFirstFew = 5;
    launch();
    for (int round = 0; round < kFirstFew; ++round) playSaveAndLoad();
    const std::size_t settled = heapBytesInUse();
    ASSERT_GT(settled, 0);

    for (int round = 0; round < 100; ++round) playSaveAndLoad();
    EXPECT_LE(heapBytesInUse(), settled + heapUncertainty());
}

}  // namespace
}  // namespace tolven
