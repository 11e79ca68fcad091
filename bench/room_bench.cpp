// Frames and jumps of the whole game, in crowded rooms with the sample's interface around them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_platform.h"
#include "core/game.h"
#include "core/screen.h"
#include "expect.h"
#include "mottled_image.h"
#include "platform/code_page.h"
#include "rooms/event_runner.h"
#include "support/desktop/temporary_folder.h"
#include "support/player.h"
#include "support/stand_ins.h"
#include "ui/message_box_manager.h"
#include "writers/house_builder.h"

namespace tolven {
namespace {

constexpr Bounds kSprites[] = {
    {10, 20, 170, 260},   {460, 30, 620, 270},  {200, 40, 320, 160}, {330, 40, 450, 160},
    {180, 250, 280, 330}, {300, 260, 400, 340}, {40, 300, 100, 360}, {540, 300, 600, 360},
};
constexpr Bounds kAnimations[] = {{220, 120, 380, 240}, {420, 240, 520, 360}};
constexpr int kAnimationFrames = 8;

constexpr Bounds kDoor{100, 50, 300, 250};
/// So far up and left that none of the flashlight's beam is cut off.
constexpr Point kPointer{120, 60};
constexpr int kFramesToRevealAPage = 20;

void furnish(BlockBuilder& block) {
    block.background(mottledImage(kRoomViewSize));
    for (int number = 0; const Bounds& place : kSprites) {
        block.sprite(block.name() + "sprite" + std::to_string(++number), place.topLeft(),
                     mottledSprite(place.size()));
    }
    for (int number = 0; const Bounds& place : kAnimations) {
        const std::vector frames(kAnimationFrames, mottledSprite(place.size()));
        block.animation(block.name() + "film" + std::to_string(++number), place.topLeft(), frames)
            .loops();
    }
}

enum class Light { On, Off };

/// Two crowded blocks with a door between them.
GameFolder crowdedHouse(Light light) {
    GameFolder folder = standInFolder();
    const std::filesystem::path sample = TOLVEN_SAMPLE_FOLDER;
    for (const std::filesystem::path part : {"Data", "sounddata"}) {
        for (auto& [path, bytes] : readFolder(sample / part)) folder[part / path].swap(bytes);
    }

    HouseBuilder house;
    for (const auto& [name, neighbour] : {std::pair{"h19", "h20"}, std::pair{"h20", "h19"}}) {
        BlockBuilder& block = house.room("H").block(name);
        furnish(block);
        block.spot("door", kDoor).go(neighbour);
        if (light == Light::Off) block.dark();
    }
    house.writeTo(folder);
    return folder;
}

/// A new game in that house, from files on the disk, with the pointer on the door.
struct Visit {
    explicit Visit(Light light) {
        writeFolder(crowdedHouse(light), folder.path());
        expect(player.launch(), "the game to start");
        player.newGame();
        player.pointAt(kPointer);
        expect(screen->findObject(LayerKey::Sprites, "h19sprite8") &&
                   screen->findObject(LayerKey::Animations, "h19film2"),
               "the block to be furnished");
    }

    TemporaryFolder folder;
    BenchPlatform machine{folder.path()};
    Player player{machine};
};

void drawFrame() {
    screen->skipNextPresent();
    screen->render();
}

void showThreeLines() {
    eventRunner->showText(
        "넓은 홀에는 희미한 등불만 떨리고/창마다 무거운 커튼이 드리워 있다./"
        "어디선가 낡은 시계가 울고 있었다."_cp949);
    // A dialogue takes the cursor away, and these frames are to have both.
    screen->clearCursorBlockers();
    for (int frame = 0; frame < kFramesToRevealAPage; ++frame) drawFrame();
}

void timeFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) drawFrame();
    expect(messageBoxManager->showsDialogue(), "the text to stay up");
}

void roomFrame(benchmark::State& state) {
    const Visit visit(Light::On);
    showThreeLines();
    timeFrames(state);
}
BENCHMARK(roomFrame);

void darkRoomFrame(benchmark::State& state) {
    Visit visit(Light::Off);
    game->setFlashlightUsable(true);
    visit.player.rightClick();
    showThreeLines();
    timeFrames(state);
}
BENCHMARK(darkRoomFrame);

void ripplingFrame(benchmark::State& state) {
    const Visit visit(Light::On);
    showThreeLines();
    screen->setRoomRipple(true);
    // Calm water would flatter: it reads the picture in order.
    constexpr int kFramesToStirTheWater = 100;
    for (int frame = 0; frame < kFramesToStirTheWater; ++frame) drawFrame();
    timeFrames(state);
}
BENCHMARK(ripplingFrame);

/// From the click on the door to the new block's first frame, mosaic and footstep included.
void jump(benchmark::State& state) {
    Visit visit(Light::On);
    visit.machine.mouse().millisecondsPerRead = 0;  // So that no further frame falls due.
    for ([[maybe_unused]] auto iteration : state) {
        const std::string left = visit.player.block();
        visit.player.click();
        drawFrame();
        expect(visit.player.block() != left, "the click to lead to the other block");
    }
}
BENCHMARK(jump);

}  // namespace
}  // namespace tolven
