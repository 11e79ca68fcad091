// The sober player must get out of whatever is on screen, also where the mode says otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/game.h"
#include "play/sample_house.h"
#include "play/saved_steps.h"
#include "play/sober_player.h"
#include "play/visitor.h"
#include "ui/interface_bar.h"

namespace tolven {
namespace {

/// Something on the bar that opens in front of the room.
struct Opened {
    const char* name;
    Point icon;
    std::function<bool()> isOpen;
};

void PrintTo(const Opened& opened, std::ostream* out) {
    *out << opened.name;
}

class SoberPlayerTest : public testing::TestWithParam<Opened> {
protected:
    void SetUp() override { ASSERT_TRUE(player.launch()); }

    bool played(std::string_view sound) {
        return std::ranges::count(machine.audio().playedNames(), sound) > 0;
    }

    const SavedSteps& steps = SavedSteps::get();
    TestPlatform machine{SampleHouse::get().folder()};
    Player player{machine};
    Visitor visitor{player, machine};
    SoberPlayer sober{player, machine};
};

/// After the knock on the front door the house takes a while to answer. What opens in the pass in
/// which that wait begins stays up in front of it, while the game is back in room play.
TEST_P(SoberPlayerTest, GetsOutOfWhatOpenedAsAChainBeganADelay) {
    steps.resume(Step::Study, player, machine);
    visitor.walk({"back"}, "h20");
    player.click(SampleHouse::get().middleOf("h20", "frontDoor"));
    player.readDialogue();
    ASSERT_EQ(game->mode(), GameMode::Event);

    player.pointAt(GetParam().icon);
    machine.mouse().press();
    player.waitUntil(
        [] { return game->mode() == GameMode::RoomPlay && game->rectContinuationPending(); },
        "the end of the knock");
    ASSERT_FALSE(game->delayStarted());
    machine.mouse().release();
    player.passes();
    ASSERT_TRUE(game->delayStarted());
    ASSERT_TRUE(GetParam().isOpen());
    player.passes(2);
    ASSERT_EQ(game->mode(), GameMode::RoomPlay);

    machine.clearRecords();
    ASSERT_TRUE(sober.recover());
    EXPECT_EQ(game->mode(), GameMode::RoomPlay);
    EXPECT_FALSE(GetParam().isOpen());
    EXPECT_TRUE(played("Erumble"));
}

INSTANTIATE_TEST_SUITE_P(
    Bar, SoberPlayerTest,
    testing::Values(Opened{"Documents", place::kDocuments, [] { return game->documentOpen(); }},
                    Opened{"Bag", place::kBag,
                           [] { return interfaceBar->bagAnimation().isOpen(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolven
