#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/visitor.h"

namespace tolven {

/// One whole play of the sample, saved before each step, so that a test can begin anywhere.
class SavedSteps {
public:
    /// Played once for each test program.
    static const SavedSteps& get();

    /// From the title to where that step begins. It takes the first slot.
    void resume(Step step, Player& player, TestPlatform& machine) const;
    const std::vector<std::string>& filesReadIn(Step step) const { return at(step).filesRead; }

private:
    struct Stop {
        GameFolder slot;  ///< Empty where no game can be saved.
        std::vector<std::string> filesRead;
    };

    SavedSteps();
    const Stop& at(Step step) const { return stops_[static_cast<int>(step)]; }

    std::array<Stop, kStepCount> stops_;
};

}  // namespace tolven
