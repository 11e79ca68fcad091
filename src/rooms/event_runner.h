#pragma once

#include <cstddef>
#include <string>

#include "core/global.h"
#include "rooms/cases.h"
#include "scenario/event_record.h"

namespace tolven {

/// Plays named events step by step, and shows the dialogue and the movies that others ask for.
class EventRunner {
public:
    /// Takes the place of whatever event was running.
    void runEvent(const std::string& name);
    /// One pass of waiting for the current step to end.
    void update();
    /// Forgets the running event and its further steps.
    void reset() { *this = {}; }
    /// Whether the scripted delay belongs to a step, which needs event mode to last through it.
    bool ownsDelay() const { return ownsDelay_; }

    // Closing the dialogue box starts the next step of an event that was cut short.
    void showText(const std::string& text);
    /// The dialogue text of that number.
    void showDialogue(int id);
    /// A reaction's line, whose marked part is remembered for that case.
    void showLine(const std::string& text, Case which);
    void showLineWithAnimation(const std::string& text, const std::string& animation, Case which);
    /// From within a puzzle, which goes on once the box is closed.
    void showTextThenResume(const std::string& text);

    /// From the CD. Returns when the movie is over.
    void playMovie(const std::string& name);

private:
    /// In the order of the event kinds in "data.dat".
    enum class StepKind {
        None = -1,
        Picture,
        Movie,
        Scene,
        Animation,
        Sound,
        WaitForText,
        WaitForTextThenIntro,
        ReactionDelay,
        RipplingDelay,
        Countdown,
        CountdownOff,
        Ending,
    };

    bool hasMoreSteps() const;
    void runNextStep();
    void startPicture(const EventStep& step);
    void startMovie(const EventStep& step, bool first);
    void startAnimation(const EventStep& step, bool first);
    void startSound(const EventStep& step, bool first);
    void startRipple(const EventStep& step);
    static void startScene(const EventStep& step, bool first);
    void runInstantStep(int milliseconds);

    bool stepIsOver() const;
    void clearAwayStep() const;
    void finishEvent();
    void sayReactionLine();
    void waitInFront(StepKind kind);
    void returnToRoom();

    const EventRecord* currentEvent_ = nullptr;
    std::size_t nextStep_ = 0;
    StepKind state_ = StepKind::None;
    bool ownsDelay_ = false;
    bool resumeScene_ = false;
    bool soundWait_ = false;
    std::string pictureName_;
    std::string animationName_;
    std::string soundName_;
};

extern Global<EventRunner> eventRunner;

}  // namespace tolven
