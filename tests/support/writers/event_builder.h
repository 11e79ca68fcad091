#pragma once

#include <string>
#include <string_view>

#include "writers/house_names.h"
#include "writers/line_writers.h"

namespace tolven {

/// The game knows a step's kind by its place in this list.
constexpr std::string_view kStepKindNames[] = {
    "picture", "movie",         "scene",  "animation", "sound",        "waitForText",
    "intro",   "reactionDelay", "ripple", "countdown", "countdownOff", "ending",
};

/// A named event. Each call adds a step.
class EventBuilder {
public:
    EventBuilder(HouseNames& names, std::string_view name);

    /// Shows a sprite of the block for a time, or until its pan ends.
    EventBuilder& picture(std::string_view sprite, int milliseconds = 0);
    EventBuilder& movie(std::string_view name);
    /// "puzzle1" to "puzzle6", "action0" or "action1".
    EventBuilder& scene(std::string_view name);
    EventBuilder& animation(std::string_view name);
    EventBuilder& sound(std::string_view effect);
    EventBuilder& waitForText();
    EventBuilder& waitForTextThenIntro();
    /// Waits as long as the reaction's `delaysEvent` says.
    EventBuilder& reactionDelay();
    EventBuilder& ripple(int milliseconds);
    /// Above 100 seconds it is the pausable kind.
    EventBuilder& countdown(int milliseconds);
    EventBuilder& stopCountdown();
    EventBuilder& ending();
    /// A step of a kind that the table lacks.
    EventBuilder& unknownStep();

    /// An effect that starts with the step just added.
    EventBuilder& withSound(std::string_view effect);

    const std::string& name() const { return name_; }
    const std::string& lines() const { return lines_.bytes(); }

private:
    EventBuilder& step(std::string_view kind, std::string_view argument = {}, int milliseconds = 0);

    std::string name_;
    KeyValueWriter lines_;
    bool hasStep_ = false;
};

}  // namespace tolven
