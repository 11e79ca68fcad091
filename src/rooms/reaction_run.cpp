/*
 * Carries out one run of a reaction in a fixed order. The tests settle case_ from traces, items,
 * clicks and the flashlight; then progress is recorded, and the action, speech, controls, hero
 * changes and sounds follow. A jump is held back until finish, because it leaves the block that
 * the earlier steps work on. The result tells the caller whether the chain stops here.
 */
#include "rooms/reaction_run.h"

#include "core/game.h"
#include "core/screen.h"
#include "media/resource_loader.h"
#include "media/sound_manager.h"
#include "platform/code_page.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "ui/cursor_sprite.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"

namespace tolven {

bool ReactionRun::run() {
    case_ = Case::Ok;
    // Once these conditions hold, the reaction does nothing more and ends the chain. Empty
    // conditions never hold.
    if (script_.extinction.hold()) return true;
    if (!testConditions()) {
        eventRunner->showText("이곳에 맞지 않는 아이템이다."_cp949);
        return true;
    }
    if (passed()) recordProgress();
    changeScene();
    speak();
    // When the player is still to be asked, the item is not taken yet, so the controls are not
    // applied here.
    if (!reaction_.asksBeforeTaking()) reaction_.applyControls(case_);
    if (script_.heroSetRecord) script_.heroSetRecord->apply(case_);
    playSounds();
    return finish();
}

bool ReactionRun::testConditions() {
    if (!heroState->hasTraces(script_.traceConditions)) case_ = Case::Not;
    // Comes before countClick, so that a wrong item in the hand does not use up a click.
    if (!testItems()) return false;
    if (!reaction_.countClick()) case_ = Case::Not;
    testFlashlight();
    return true;
}

bool ReactionRun::testItems() {
    // This also overrides a Not that the traces gave. Clicks and the flashlight are tested later
    // and can still set it again.
    if (heroState->isItemConditionMet(reaction_.id())) {
        case_ = Case::Ok;  // A door that was once unlocked asks for nothing more.
        return true;
    }
    // Where no item is asked for, an empty hand passes and a full one counts as the wrong item.
    if (script_.itemConditions.empty()) return !game->hasItemInHand();

    for (const int item : script_.itemConditions) {
        switch (heroState->isHandItem(item)) {
        case HeroState::Hand::OtherItem: return false;
        case HeroState::Hand::Empty: case_ = Case::Not; break;
        case HeroState::Hand::ThatItem:
            // recordProgress only asks whether there is a value here; playSounds also needs it not
            // to be empty.
            usedItemEffect_ = itemWindow->consumeHeldItem();
            game->emptyHand();
            break;
        }
    }
    return true;
}

void ReactionRun::testFlashlight() {
    if (!reaction_.needsFlashlight()) return;
    if (!interfaceBar->isFlashlightLit()) case_ = Case::Not;
    else reaction_.noteFlashlightLit();
}

void ReactionRun::recordProgress() const {
    if (usedItemEffect_ && !follower_) heroState->setHandItem(kNoId);
    if (!script_.isContinue) heroState->addProcessDone(reaction_.id());
}

/// A jump waits until all else is done, since it leaves the block.
void ReactionRun::changeScene() const {
    if (passed() && !reaction_.asksBeforeTaking()) reaction_.applyBlockChanges();
    if (!is(ProcessKind::Jump)) act();
}

void ReactionRun::act() const {
    if (passed()) reaction_.runEventData();
    else reaction_.runNotCase();
}

void ReactionRun::speak() const {
    // A remembered text takes the place of the script's lines and uses none of them up, since
    // nextLine is not called.
    if (const auto remembered = heroState->processText(reaction_.id(), case_)) {
        return eventRunner->showText(*remembered);
    }
    const Lines& lines = script_.lines[case_];
    if (lines.dialogueIds.empty()) return;
    const std::string line = reaction_.nextLine(case_);
    // Also empty once all the lines have been said and are not to repeat.
    if (line.empty()) return;
    const std::string& animation = lines.extraText;
    if (animation.empty()) eventRunner->showLine(line, case_);
    else eventRunner->showLineWithAnimation(line, animation, case_);
}

void ReactionRun::playSounds() const {
    if (usedItemEffect_ && !usedItemEffect_->empty()) soundManager->playEffect(*usedItemEffect_);

    if (!script_.soundData) {
        if (clicks()) soundManager->playEffect(kClickSound);
    } else if (is(ProcessKind::Jump)) {
        if (!passed() && !script_.movieJumpRecord->ok.movie.empty())
            script_.soundData->apply(case_);
    } else if (!reaction_.offersItem()) {  // An offer's sounds wait for the player's yes.
        script_.soundData->apply(case_);
    }
}

// Jumps are left out because jump() plays its own click or footstep.
bool ReactionRun::clicks() const {
    if (hasCursor(CursorKind::Take) || script_.cursorKind == kNoId) return false;
    return is(ProcessKind::Sprite) ||
           (is(ProcessKind::Event) && script_.textEventRecord->ok.isTextOnly());
}

bool ReactionRun::finish() const {
    // Saying a line never ends the chain, and it leaves the step sound unchanged.
    if (is(ProcessKind::Event) && (*script_.textEventRecord)[case_].isTextOnly()) return false;
    // Set before the jump, so that its footstep already has the new sound.
    if (auto wave = world->findStepSound(script_.stepSound)) world->setStepSound(std::move(*wave));
    if (!is(ProcessKind::Jump)) return script_.soundData && reaction_.offersItem();
    jump();
    return !follower_;
}

void ReactionRun::jump() const {
    const JumpCase& target = (*script_.movieJumpRecord)[case_];
    const bool looksCloser = hasCursor(CursorKind::Look);
    const bool eventFollows = follower_ && follower_->kind() == ProcessKind::Event;

    // This and the skipped present must be asked for before act(), which enters the new block.
    if (target.overlapOff) resourceLoader->skipNextFade();
    // The event is to be seen first, not a bare frame of the new block.
    if (passed() && eventFollows) screen->skipNextPresent();
    if (looksCloser) soundManager->playEffect(kClickSound);
    act();
    game->startDelay(target.sceneDelayMs);

    // A failed jump with a follower makes no footstep; one that ends the chain does, unless it is
    // a closer look or noFootstep is set.
    const bool walks = !looksCloser && !target.noFootstep && (passed() || !follower_);
    if (script_.soundData) script_.soundData->apply(case_);
    else if (walks) soundManager->playEffect(world->stepSound());
}

bool ReactionRun::hasCursor(CursorKind kind) const {
    return script_.cursorKind == static_cast<int>(kind);
}

}  // namespace tolven
