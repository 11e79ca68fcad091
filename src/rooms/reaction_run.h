#pragma once

#include <optional>
#include <string>

#include "rooms/rect_process.h"

namespace tolven {

enum class CursorKind;

/// One run of a reaction: tests its conditions, then does what the scenario says for that case.
class ReactionRun {
public:
    /// `follower` is the hot spot's next reaction, if it has one. The case is written to `passed`
    /// as soon as it is known, since the events that the reaction starts ask the hot spot for it.
    ReactionRun(RectProcess& reaction, const RectProcess* follower, Case& passed)
        : reaction_(reaction), script_(reaction.script()), follower_(follower), case_(passed) {}

    /// True when the chain of reactions ends here.
    bool run();

private:
    bool passed() const { return case_ == Case::Ok; }
    bool is(ProcessKind kind) const { return reaction_.kind() == kind; }

    /// False when the hand holds something that is of no use here.
    bool testConditions();
    bool testItems();
    void testFlashlight();
    void recordProgress() const;

    void changeScene() const;
    void act() const;
    void speak() const;
    void playSounds() const;
    /// Whether a reaction without sounds of its own makes the click sound.
    bool clicks() const;
    bool finish() const;
    void jump() const;
    bool hasCursor(CursorKind kind) const;

    RectProcess& reaction_;
    const ReactionScript& script_;
    const RectProcess* follower_;
    Case& case_;
    std::optional<std::string> usedItemEffect_;
};

}  // namespace tolven
