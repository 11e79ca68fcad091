// A monkey plays the sample house from every point of the way. Whatever it has done, a player must
// be able to get out of it, and to win.
//
// For a long run:  TOLVEN_MONKEY="1000000 7 8 9" build/sanitize/play_tests
// --gtest_filter='*Monkey*' The first number is the passes for each seed, and the others are the
// seeds.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/game.h"
#include "play/finisher.h"
#include "play/monkey.h"
#include "play/sample_house.h"
#include "play/saved_steps.h"
#include "play/sober_player.h"

namespace tolven {
namespace {

constexpr int kBoutsPerVisit = 4;
constexpr int kLongestBout = 2000;
constexpr int kVisitsPerWin = 4;
constexpr std::uint32_t kTimeToWinMs = 30'000;

struct Run {
    std::uint64_t passes = 0;
    std::vector<std::uint32_t> seeds{};
};

Run chosenRun() {
    const char* setting = std::getenv("TOLVEN_MONKEY");
    std::istringstream numbers(setting ? setting : "40000 1 2");
    Run run;
    numbers >> run.passes;
    run.seeds.assign(std::istream_iterator<std::uint32_t>(numbers), {});
    return run;
}

class MonkeyPlay : public testing::TestWithParam<std::uint32_t> {
protected:
    /// From the title, and back to it.
    void visit(Step step, bool winAfterwards) {
        if (monkey.oneIn(2)) monkey.restart();
        steps.resume(step, player, machine);
        if (monkey.oneIn(2)) playIntoScene(step);

        bool inRoom = true;
        for (int bout = 0; bout < kBoutsPerVisit && inRoom; ++bout) {
            monkey.play(monkey.below(kLongestBout));
            inRoom = sober.recoverAndVisitMenu();
            monkey.note("recoveries");
        }
        if (!inRoom || sober.givesUpWithin(winAfterwards ? kTimeToWinMs : 0)) return;
        if (winAfterwards) win();
        else if (!sober.givesUpWithin(kLongestCountdownMs)) player.quitToTitle();
    }

    /// Left to itself the monkey would seldom carry the right things to the right place.
    void playIntoScene(Step step) {
        switch (step) {
        case Step::Doll:
            visitor.walk({"stairs", "chapelDoor", "doll", "doll"}, "Puzzlefront");
            break;
        case Step::Candles:
            visitor.walk({"back", "altar"}, "Pray09");
            visitor.use("ICandle(All)", "holders");
            break;
        case Step::WineRack: visitor.walk({"rack", "rack"}, "C055"); break;
        case Step::KeyBlocks: visitor.walk({"ironDoor", "lock"}, "boil009"); break;
        case Step::Dial: visitor.walk({"back", "dial"}, "boil001"); break;
        case Step::Keypad: visitor.walk({"passage", "keypad"}, "Exr0012"); break;
        case Step::Axe: visitor.touch("ahead"); break;
        case Step::Duel: visitor.touch("gunman"); break;
        default: break;
        }
    }

    void win() {
        Finisher(player, machine).finish();
        EXPECT_EQ(machine.movies().playedNames().back(), "EndingRoll");
        machine.clearRecords();
        monkey.note("wins");
    }

    static constexpr std::uint32_t kLongestCountdownMs = 200'000;

    const SavedSteps& steps = SavedSteps::get();
    TestPlatform machine{SampleHouse::get().folder()};
    Player player{machine};
    Visitor visitor{player, machine};
    SoberPlayer sober{player, machine};
    Monkey monkey{player, machine, GetParam()};
};

TEST_P(MonkeyPlay, LeavesAGameThatCanBeLeftAndWon) {
    const std::uint64_t passes = chosenRun().passes;
    monkey.restart();
    int step = monkey.below(kStepCount);
    while (monkey.passesPlayed() < passes) {
        step = (step + 1) % kStepCount;
        ASSERT_NO_THROW(visit(static_cast<Step>(step), monkey.oneIn(kVisitsPerWin)))
            << "from step " << step << ", after " << monkey.passesPlayed() << " passes";
    }

    std::cout << "passes: " << monkey.passesPlayed() << '\n';
    for (const auto& [what, times] : monkey.diary()) std::cout << what << ": " << times << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlay, testing::ValuesIn(chosenRun().seeds),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tolven
