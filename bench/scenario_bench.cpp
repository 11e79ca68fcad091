// Reading a scenario must take time in proportion to its length.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/managers.h"
#include "expect.h"
#include "scenario/world.h"
#include "support/test_platform.h"
#include "writers/house_builder.h"

namespace tolven {
namespace {

// These must agree with what addReactions and scenarioOf build: 4 * 5 = 20 reactions a block, so
// 2,000 reactions make 100 blocks in 5 rooms, and 20,000 make 1,000 in 50.
constexpr int kReactionsPerSpot = 4;
constexpr int kSpotsPerBlock = 5;
constexpr int kBlocksPerRoom = 20;
constexpr int kReactionsPerBlock = kReactionsPerSpot * kSpotsPerBlock;

std::string roomName(int block) {
    return "room" + std::to_string(block / kBlocksPerRoom);
}

std::string blockName(int block) {
    return "block" + std::to_string(block);
}

void addReactions(SpotBuilder& spot, const std::string& block, const std::string& neighbour) {
    // Different for each spot of the scenario, so the number of traces grows too.
    const std::string trace = block + spot.name();
    spot.look("먼지가 쌓여 있다. " + trace).once().marks(trace);
    spot.take("IKey", "key").needs(trace).sounds("Eclick");
    spot.run("ring").uses("IKey").otherwiseSays("잠겨 있다.");
    spot.go(neighbour).needs(trace);
}

/// The rooms, blocks, lines and traces all grow with the reactions.
GameFolder scenarioOf(int reactions) {
    HouseBuilder house;
    for (int number = 0; number < reactions / kReactionsPerBlock; ++number) {
        BlockBuilder& block = house.room(roomName(number)).block(blockName(number));
        block.background(IndexedImage{});  // Nobody will look.
        for (int spot = 0; spot < kSpotsPerBlock; ++spot) {
            // Flipping the lowest bit pairs the blocks 0 and 1, 2 and 3, and so on. A pair shares
            // its room because a room holds an even number of blocks, and an even total gives the
            // last block its neighbour.
            addReactions(block.spot("spot" + std::to_string(spot), {10, 10, 200, 200}),
                         block.name(), blockName(number ^ 1));
        }
    }
    GameFolder folder;
    house.writeTo(folder);
    return folder;
}

void readScenario(benchmark::State& state) {
    const auto reactions = static_cast<int>(state.range());
    TestPlatform machine(scenarioOf(reactions));
    std::optional<Managers> managers;
    for ([[maybe_unused]] auto iteration : state) {
        // Each pass reads into fresh managers; replacing the old ones is kept out of the time.
        state.PauseTiming();
        managers.emplace(machine);
        state.ResumeTiming();
        world->loadBaseScenario("tolven.tvd");
    }
    // With 2,000 reactions this is block99 in room4.
    const int last = reactions / kReactionsPerBlock - 1;
    expect(world->findBlock(roomName(last), blockName(last)), "the scenario to be read to its end");
}
// The ratio table divides the second time by the first.
BENCHMARK(readScenario)->Arg(2'000)->Arg(20'000);

}  // namespace
}  // namespace tolven
