#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolven {

struct EventStep {
    std::string kindName;
    std::string argument;   ///< A picture, movie, scene or sound, by the kind.
    std::string soundName;  ///< Played as the step starts.
    int number = 0;         ///< The milliseconds of a delay or a countdown.
};

/// A named run of steps that the event runner plays. It always has at least one.
class EventRecord {
public:
    const std::vector<EventStep>& steps() const { return steps_; }

    /// The setters fill the step that was added last.
    void addStep() { steps_.emplace_back(); }
    void setStepKind(std::string name) { steps_.back().kindName = std::move(name); }
    void setStepFileName(std::string name) { steps_.back().argument = std::move(name); }
    void setStepSoundName(std::string name) { steps_.back().soundName = std::move(name); }
    void setStepDelayTime(int milliseconds) { steps_.back().number = milliseconds; }

private:
    std::vector<EventStep> steps_{EventStep{}};
};

}  // namespace tolven
