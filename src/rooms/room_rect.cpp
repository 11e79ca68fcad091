/*
 * Turns the pointer's presence on a hot spot into reactions. `onMouse` leads either to `click`,
 * which looks for the first reaction that may run, or to `hover`, which sets the cursor and may
 * run the first reaction by its timer. Both end in `process`, which runs the reaction at
 * `current_`, so that index must be set beforehand. After a click, `ranInChain_` remembers what
 * has run, and a flag in the game says whether `continueProcessing` still has something to do.
 */
#include "rooms/room_rect.h"

#include "core/game.h"
#include "media/input_devices.h"
#include "rooms/hero_state.h"
#include "rooms/reaction_run.h"
#include "scenario/world.h"
#include "ui/cursor_manager.h"
#include "ui/interface_bar.h"
#include "ui/portrait_panel.h"

namespace tolven {

void RoomRect::addProcess(ProcessKind kind, int id) {
    current_ = nextKey_++;
    // A key below the size replaces the reaction there instead of adding one.
    if (current_ < reactions_.size()) reactions_[current_] = RectProcess(kind, id);
    else reactions_.emplace_back(kind, id);
}

RectProcess* RoomRect::currentProcess() {
    return reactions_.empty() ? nullptr : &reactions_[current_];
}

void RoomRect::commitTempConditions() {
    keptConditions_.active.merge(std::exchange(pendingConditions_.active, {}));
    keptConditions_.extinct.merge(std::exchange(pendingConditions_.extinct, {}));
}

void RoomRect::onMouse() {
    if (inputDevices->leftClicked()) click();
    else hover();
}

// The block's entry by name comes first, then the hero's entry by id, then the default. Switched
// off by name, a hot spot is merely inactive, and its activation conditions can still let a click
// through; switched off by id, it ignores clicks altogether. With true by name and false by id it
// is active.
RoomRect::Activity RoomRect::activity() const {
    const RoomBlockState* state = name_.empty() ? nullptr : heroState->findCurrentBlockState();
    if (const auto active = state ? state->findRectActive(name_) : std::nullopt) {
        return *active ? Activity::Active : Activity::Inactive;
    }
    if (const auto active = heroState->findRectActive(id_)) {
        return *active ? Activity::Active : Activity::SwitchedOff;
    }
    return activeValue_ ? Activity::Active : Activity::Inactive;
}

/// Only the first reaction counts for the cursor and the hover timer.
void RoomRect::hover() {
    // The hover timer runs its reaction through `process`, which goes by this index.
    current_ = 0;
    const Activity state = activity();
    if (reactions_.empty() || state == Activity::SwitchedOff) {
        return cursorManager->setKind(CursorKind::Arrow);
    }
    const RectProcess& first = reactions_.front();
    const bool hints = state == Activity::Active && first.kind() != ProcessKind::Unknown;
    const CursorKind cursor =
        hints ? CursorManager::mapKind(first.script().cursorKind) : CursorKind::Arrow;
    cursorManager->setKind(cursor);
    portraitPanel->setState(first.kind() == ProcessKind::Jump ? cursor : CursorKind::Arrow);

    if (state == Activity::Active && !world->currentBlock()->hoverTimersHeld()) runHoverTimer();
}

void RoomRect::runHoverTimer() {
    RectProcess& first = reactions_.front();
    const bool needsLight = first.needsFlashlight();
    // The timer is not even asked while the light is missing.
    if (needsLight && !interfaceBar->isFlashlightLit()) return;

    switch (first.hoverDelayElapsed()) {
    case RectProcess::HoverTimer::Waiting: break;
    case RectProcess::HoverTimer::Fired:
        // Unless `keepFlashlight` is set, this ends the need for light, so later passes with a
        // spent timer run nothing.
        first.noteFlashlightLit();
        process();
        break;
    case RectProcess::HoverTimer::Spent:
        if (needsLight) process();  // What only the flashlight shows does not wait a second time.
        break;
    }
}

void RoomRect::click() {
    const Activity state = activity();
    if (reactions_.empty() || state == Activity::SwitchedOff) return;
    // The click is noted before any conditions are checked, so it counts even if no reaction runs.
    if (RoomBlockState* blockState = heroState->currentBlockState()) {
        blockState->setRectClicked(id_, true);
    }
    ranInChain_.clear();

    for (std::size_t key = 0; key < reactions_.size(); ++key) {
        const ReactionScript& script = reactions_[key].script();
        if (heroState->isProcessDone(reactions_[key].id()) || !script.runsOnClick) continue;
        // The first reaction still open to clicks decides: if its conditions fail, later ones are
        // not tried.
        if (state == Activity::Inactive && !script.activation.hold()) return;

        game->setCurrentRect(this);
        const bool goesOn = runInChain(key);
        // A hot spot that conditions woke runs on in the same click, until a reaction is used up.
        if (state == Activity::Active || !goesOn || !script.isContinue) return;
    }
}

// Runs at most one reaction for each call and searches from the start every time, with
// `ranInChain_` keeping it from repeating itself. Activation conditions are not asked again here.
void RoomRect::continueProcessing() {
    for (std::size_t key = 0; key < reactions_.size(); ++key) {
        if (heroState->isProcessDone(reactions_[key].id())) continue;
        const ReactionScript& script = reactions_[key].script();
        if (!script.runsOnClick) {
            game->setRectContinuationPending(false);  // The next one runs as if it were clicked.
            continue;
        }
        // No reaction runs twice in one chain, but one that has become extinct still ends it.
        if (ranInChain_.contains(key) && !script.extinction.hold()) continue;
        runInChain(key);
        return;
    }
    game->setRectContinuationPending(false);
}

bool RoomRect::runInChain(std::size_t key) {
    current_ = key;
    ranInChain_.insert(key);
    const bool goesOn = !process() && passed_ == Case::Ok;
    // The next reaction is judged by position alone, even if it is already done. With three
    // reactions, success at key 1 leaves the flag set, while key 2 has no successor and clears it.
    game->setRectContinuationPending(goesOn && peekNextProcess());
    return goesOn;
}

bool RoomRect::process() {
    return ReactionRun(reactions_[current_], peekNextProcess(), passed_).run();
}

const RectProcess* RoomRect::peekNextProcess() const {
    // Adding to the index rather than subtracting from the size keeps this right for an empty
    // list, where 1 < 0 fails.
    return current_ + 1 < reactions_.size() ? &reactions_[current_ + 1] : nullptr;
}

}  // namespace tolven
