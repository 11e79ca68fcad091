/*
 * Plays the sample through once, keeping for each step the slot's files as saved at its beginning
 * and the files opened during it. resume() gives a player that state by loading those files; where
 * there are none, it resumes the step before and plays that one.
 */
#include "play/saved_steps.h"

#include <stdexcept>

#include "core/game.h"
#include "play/sample_house.h"

namespace tolven {
namespace {

constexpr int kSlot = 1;
constexpr const char* kSlotFiles[] = {"Data/savedata1.dat", "Data/savebmp1.spr"};

}  // namespace

const SavedSteps& SavedSteps::get() {
    static const SavedSteps steps;
    return steps;
}

SavedSteps::SavedSteps() {
    TestPlatform machine(SampleHouse::get().folder());
    Player player(machine);
    Visitor visitor(player, machine);
    if (!player.launch()) throw std::runtime_error("the sample does not start");
    player.newGame();

    for (int step = 0; step < kStepCount; ++step) {
        // A countdown bars saving, and the first step is begun by a new game, so both leave their
        // slot empty.
        if (step > 0 && !game->isPlainCountdownRunning()) {
            player.save(kSlot);
            for (const char* path : kSlotFiles) {
                stops_[step].slot[path] = machine.files().contents(path).value();
            }
        }
        // After the save, so that its files do not count as the step's.
        machine.clearRecords();
        visitor.play(static_cast<Step>(step));
        stops_[step].filesRead = machine.files().opened;
    }
}

void SavedSteps::resume(Step step, Player& player, TestPlatform& machine) const {
    if (step == Step::Entrance) {
        player.newGame();
    } else if (at(step).slot.empty()) {
        const auto before = static_cast<Step>(static_cast<int>(step) - 1);
        resume(before, player, machine);
        Visitor(player, machine).play(before);
    } else {
        for (const auto& [path, bytes] : at(step).slot) machine.files().put(path, bytes);
        player.loadFromTitle(kSlot);
    }
    if (game->menuScreensActive()) throw std::runtime_error("the title begins no game");
}

}  // namespace tolven
