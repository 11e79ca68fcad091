/*
 * Plays one named event at a time, and lends its waiting to dialogue boxes that other code opens.
 * runEvent finds the record and starts its first step; each step sets state_, and those that must
 * be waited for put the game in event mode. update then polls stepIsOver, clears the finished step
 * away, and runs the next one or finishes the event. Steps with nothing to wait for go straight
 * back to room play, while currentEvent_ and nextStep_ keep their place.
 */
#include "rooms/event_runner.h"

#include <utility>

#include "core/game.h"
#include "core/screen.h"
#include "media/input_devices.h"
#include "media/movie_player.h"
#include "media/sound_manager.h"
#include "puzzles/puzzle_dispatcher.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "ui/cursor_manager.h"
#include "ui/interface_bar.h"
#include "ui/message_box_manager.h"

namespace tolven {

Global<EventRunner> eventRunner;

namespace {

// The limit itself still belongs to the plain countdown: 100000 ms is plain, 100001 ms is
// pausable.
constexpr int kLongestPlainCountdownMs = 100000;

/// The hot spot whose reaction started the event. A chain may have jumped out of its block.
RoomRect* actingRect() {
    return game->rectContinuationPending() ? game->currentRect() : world->currentRect();
}

void startReactionDelay() {
    RoomRect* rect = actingRect();
    const RectProcess* reaction = rect ? rect->currentProcess() : nullptr;
    // Only a reaction of the Event kind is built with this record, so a sprite or a jump gives no
    // delay here.
    if (!reaction || !reaction->script().textEventRecord) return;
    game->startDelay((*reaction->script().textEventRecord)[rect->conditionsPassed()].delayMs);
}

void playFromCd(const std::string& movie) {
    moviePlayer->play(movie, game->cdDrive());
    // Clicks made while the movie was playing must not act on what comes after it.
    inputDevices->mouse().clearClicks();
}

}  // namespace

// The built-in words are handled without the database and leave currentEvent_ and nextStep_ as
// they were. A name without a record leaves currentEvent_ null, so no step starts and hasMoreSteps
// gives false.
void EventRunner::runEvent(const std::string& name) {
    if (name == "TEXT" || name == "text") return sayReactionLine();
    if (name == "TIMEDELAY") {
        // An instant step, so that it gives the room back when an earlier event of a block's
        // queue left the game in event mode. A running delay brings room play back by itself, but
        // one of 0 ms, or none for want of a reaction, would leave the game there for good.
        state_ = StepKind::ReactionDelay;
        ownsDelay_ = false;
        return runInstantStep(0);
    }
    currentEvent_ = itemEventDatabase->findEvent(name);
    nextStep_ = 0;
    if (currentEvent_) runNextStep();
}

void EventRunner::update() {
    // The bag borrows event mode, which must not wake a step that was left behind in room play.
    if (interfaceBar->bagAnimation().isPlaying() || !stepIsOver()) return;
    // Must come before the next step or the finish, since both overwrite the state_ that tells
    // what to clear away.
    clearAwayStep();
    if (hasMoreSteps()) runNextStep();
    else finishEvent();
}

// Replaces state_ but not nextStep_, which is why closing the box goes on with any steps left in
// currentEvent_.
void EventRunner::showText(const std::string& text) {
    waitInFront(StepKind::WaitForText);
    messageBoxManager->showMessage(MessageBoxKind::Dialogue, text);
}

void EventRunner::showDialogue(int id) {
    showText(world->dialogueTextById(id));
}

void EventRunner::showLine(const std::string& text, Case which) {
    waitInFront(StepKind::WaitForText);
    messageBoxManager->showTaggedMessage(MessageBoxKind::Dialogue, text, which);
}

void EventRunner::showLineWithAnimation(const std::string& text, const std::string& animation,
                                        Case which) {
    waitInFront(StepKind::WaitForText);
    messageBoxManager->showAnimatedMessage(MessageBoxKind::Dialogue, text, which, animation);
}

void EventRunner::showTextThenResume(const std::string& text) {
    showText(text);
    // Used up by returnToRoom, which then enters puzzle mode again. Until then it also keeps
    // finishEvent from waiting for a sound.
    resumeScene_ = true;
}

void EventRunner::playMovie(const std::string& name) {
    waitInFront(StepKind::Movie);
    playFromCd(name);
    // stepIsOver never ends a Movie state, so the way back to the room has to be taken here.
    returnToRoom();
}

void EventRunner::sayReactionLine() {
    RoomRect* rect = actingRect();
    RectProcess* reaction = rect ? rect->currentProcess() : nullptr;
    if (!reaction) return;
    // nextLine moves the reaction on and may mark its lines as done, so it is called once for each
    // box.
    showText(reaction->nextLine(rect->conditionsPassed()));
    screen->clearCursorBlockers();
    cursorManager->setKind(CursorKind::Arrow);
}

// nextStep_ is already past the running step. With 3 steps the answer is true during the second (2
// < 3) and false during the third (3 < 3).
bool EventRunner::hasMoreSteps() const {
    return currentEvent_ && nextStep_ < currentEvent_->steps().size();
}

void EventRunner::runNextStep() {
    // Read before nextStep_ moves on. Movies, scenes, animations and sounds behave differently as
    // the opening step.
    const bool first = nextStep_ == 0;
    const EventStep& step = currentEvent_->steps()[nextStep_++];
    if (!step.soundName.empty()) {
        soundManager->forgetBgm();
        soundManager->playEffect(step.soundName);
    }
    // The table's id is cast straight to the enum, so reordering StepKind would change what the
    // steps do.
    state_ = static_cast<StepKind>(world->tableIdByName(step.kindName, Section::EventKinds));
    ownsDelay_ = false;

    switch (state_) {
    case StepKind::Picture: startPicture(step); break;
    case StepKind::Movie: startMovie(step, first); break;
    case StepKind::Scene: startScene(step, first); break;
    case StepKind::Animation: startAnimation(step, first); break;
    case StepKind::Sound: startSound(step, first); break;
    case StepKind::RipplingDelay: startRipple(step); break;
    case StepKind::Ending: game->playEndMovie(EndMovieKind::Ending); break;
    // These open no box and leave the mode alone. update waits for a dialogue box that is already
    // up; with none showing, the step counts as over.
    case StepKind::WaitForText:
    case StepKind::WaitForTextThenIntro: break;
    default: runInstantStep(step.number);
    }
}

void EventRunner::startPicture(const EventStep& step) {
    waitInFront(StepKind::Picture);
    pictureName_ = step.argument;
    DisplayObject* picture = screen->findObject(LayerKey::Sprites, pictureName_);
    // Without the sprite no delay is started, and stepIsOver goes by whatever delay the game
    // already has.
    if (!picture) return;
    picture->setVisible(true);
    game->startDelay(step.number);
    ownsDelay_ = true;
}

/// Only an event's opening movie runs on into the next step; a later one cuts the event short.
void EventRunner::startMovie(const EventStep& step, bool first) {
    playFromCd(step.argument);
    // With two movies at the head of an event, the first runs on into the second, which gets first
    // as false and goes back to the room.
    if (first && hasMoreSteps()) runNextStep();
    else returnToRoom();
}

// state_ stays Scene, which stepIsOver never ends, so update does not move the event on unless
// something else, such as a dialogue, changes the state.
void EventRunner::startScene(const EventStep& step, bool first) {
    // An earlier step may have hidden the cursor, which the puzzle needs.
    screen->clearEventInFront();
    screen->clearDelayActive();
    game->enterPuzzleMode();
    screen->showPuzzleOverlay();
    puzzleDispatcher->start(step.argument);
    if (first) cursorManager->setKind(CursorKind::Arrow);
}

void EventRunner::startAnimation(const EventStep& step, bool first) {
    // A later animation has its state_ from runNextStep already, and keeps the mode that the step
    // before left.
    if (first) waitInFront(StepKind::Animation);
    animationName_ = step.argument;
    screen->setObjectVisible(LayerKey::Animations, animationName_, true);
}

void EventRunner::startSound(const EventStep& step, bool first) {
    // Outlasts this step, so that a line closed at the end of the event can still wait for
    // soundName_.
    soundWait_ = true;
    soundName_ = step.argument;
    if (first && soundName_.empty()) return;
    if (first) waitInFront(StepKind::Sound);
    soundManager->playEffect(soundName_);
}

void EventRunner::startRipple(const EventStep& step) {
    waitInFront(StepKind::RipplingDelay);
    game->startDelay(step.number);
    ownsDelay_ = true;
    // clearAwayStep switches this off, and only while state_ is still RipplingDelay.
    screen->setRoomRipple(true);
}

/// These leave nothing to wait for. They cut the event short, and the player has the room back.
void EventRunner::runInstantStep(int milliseconds) {
    // Kept in a local because returnToRoom sets state_ to None.
    const StepKind kind = state_;
    if (game->mode() == GameMode::Event) returnToRoom();

    if (kind == StepKind::ReactionDelay) startReactionDelay();
    if (kind == StepKind::CountdownOff) game->stopCountdown();
    if (kind == StepKind::Countdown) {
        if (milliseconds > kLongestPlainCountdownMs) game->startPausableCountdown(milliseconds);
        else game->startCountdown(milliseconds);
    }
}

bool EventRunner::stepIsOver() const {
    switch (state_) {
    case StepKind::Picture: {
        const DisplayObject* picture = screen->findObject(LayerKey::Sprites, pictureName_);
        // A sliding picture ends with its slide, whatever its delay; any other ends when no delay
        // is running.
        return picture && picture->isSliding() ? picture->isSlideFinished() : !game->delayStarted();
    }
    case StepKind::Animation: {
        const DisplayObject* animation = screen->findObject(LayerKey::Animations, animationName_);
        // A missing animation counts as over, so that the event cannot hang on it.
        return !animation || !animation->isVisible();
    }
    case StepKind::Sound: return !soundManager->isEffectPlaying(soundName_).value_or(false);
    case StepKind::WaitForText:
    case StepKind::WaitForTextThenIntro:
        return messageBoxManager->wasClosedByClick() || !messageBoxManager->showsDialogue();
    case StepKind::RipplingDelay: return !game->delayStarted();
    // Polling never ends the other kinds. Movies and instant steps see to their own return, and a
    // scene is left to its puzzle.
    default: return false;
    }
}

void EventRunner::clearAwayStep() const {
    if (state_ == StepKind::RipplingDelay) screen->setRoomRipple(false);
    if (state_ != StepKind::Picture) return;
    DisplayObject* picture = screen->findObject(LayerKey::Sprites, pictureName_);
    // A sliding picture stays up while steps are left and is hidden after the last one. Any other
    // is hidden as soon as its step ends.
    if (picture && !(picture->isSliding() && hasMoreSteps())) picture->setVisible(false);
}

void EventRunner::finishEvent() {
    const StepKind last = state_;
    if (last == StepKind::WaitForText && soundWait_ && !resumeScene_) {
        state_ = StepKind::Sound;  // A line that was spoken over a sound waits for it too.
        return;
    }
    returnToRoom();
    // After a line that waited for its sound, the second call gets here with last as Sound, and
    // the wait is used up.
    if (last == StepKind::Sound) soundWait_ = false;
    if (last == StepKind::WaitForTextThenIntro) game->armIntroScene();
    // The chain goes on only after returnToRoom, which would otherwise reset the state of whatever
    // the next reaction starts.
    if (last == StepKind::Animation && game->rectContinuationPending()) game->continueCurrentRect();
}

void EventRunner::waitInFront(StepKind kind) {
    game->enterEventMode();
    screen->setEventInFront();
    state_ = kind;
}

void EventRunner::returnToRoom() {
    state_ = StepKind::None;
    ownsDelay_ = false;
    game->resumeRoomPlay();
    // Comes after resumeRoomPlay so that puzzle mode is the one that stays. The exchange makes the
    // request good for one return only.
    if (std::exchange(resumeScene_, false)) game->enterPuzzleMode();
}

}  // namespace tolven
