/*
 * Holds one reaction of a hot spot, keeps count of its clicks, hover time and lines, and performs
 * its action. The constructor makes the one record that fits the kind, and the actions dereference
 * it unchecked, so kind and record must stay matched. runEventData acts for the Ok case and
 * runNotCase for the other, while an offered item leads to a prompt, a full-bag notice or
 * takeOfferedItem. Lasting results go to heroState; the counts stay in the object.
 */
#include "rooms/rect_process.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <utility>

#include "core/game.h"
#include "core/screen.h"
#include "core/services.h"
#include "media/movie_player.h"
#include "media/resource_loader.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

// The name is used up with its value, so a second value without a new name is dropped.
void fileUnderPendingName(std::map<std::string, bool>& values, std::string& name, bool value) {
    if (!name.empty()) values[std::exchange(name, {})] = value;
}

// Null both for an unknown id and for an ordinary item, so callers treat the two alike, as things
// for the bag.
const Item* documentWithId(int itemId) {
    const Item* item = itemEventDatabase->findItemById(itemId);
    return item && item->isDocument() ? item : nullptr;
}

/// In the middle of a chain the hot spot stays on, for the reactions that are still to come.
void takeOutOfScene(const std::string& spriteName) {
    const RoomRect* rect = world->currentRect();
    if (rect && !game->rectContinuationPending()) heroState->setRectActive(rect->id(), false);
    if (RoomBlockState* state = heroState->currentBlockState()) {
        state->setSpriteVisible(spriteName, false);
        state->markSprite(spriteName, true);
    }
    screen->setObjectVisible(LayerKey::Sprites, spriteName, false);
}

}  // namespace

ProcessKind processKindByName(std::string_view word) {
    if (word == "SPRITE" || word == "sprite") return ProcessKind::Sprite;
    if (word == "EVENT" || word == "event") return ProcessKind::Event;
    if (word == "JUMP" || word == "jump") return ProcessKind::Jump;
    return ProcessKind::Unknown;
}

bool Conditions::hold() const {
    const auto owned = [](int item) { return heroState->hasItem(item); };
    // all_of is true for empty lists, so without this line a reaction with no extinction
    // conditions would count as extinct from the start.
    if (traces.empty() && items.empty()) return false;
    return heroState->hasTraces(traces) && std::ranges::all_of(items, owned);
}

RectProcess::RectProcess(ProcessKind kind, int id) : kind_(kind), id_(id) {
    if (kind == ProcessKind::Sprite) script_.itemRecord.emplace();
    if (kind == ProcessKind::Event) script_.textEventRecord.emplace();
    if (kind == ProcessKind::Jump) script_.movieJumpRecord.emplace();
}

void RectProcess::newHeroSetRecord() {
    script_.heroSetRecord.emplace();
    seedRandom();
}

void RectProcess::setConnectionRectName(std::string name) {
    pendingRectName_ = std::move(name);
}

void RectProcess::addConnectionRect(bool active) {
    fileUnderPendingName(script_.connectionRects, pendingRectName_, active);
}

void RectProcess::setControlSpriteName(std::string name) {
    pendingSpriteName_ = std::move(name);
}

void RectProcess::addControlSprite(bool visible) {
    fileUnderPendingName(script_.controlSprites, pendingSpriteName_, visible);
}

// clickCount_ keeps the full number for a reload, while clicksMissing_ is counted down.
void RectProcess::setClickCount(int clicks) {
    clickCount_ = clicks;
    clicksMissing_ = clicks;
}

// With 3 clicks set, the calls give false, false, true. With clickCountReload the count then
// starts again at 3; without it, every later call gives true.
bool RectProcess::countClick() {
    if (!clicksMissing_) return true;
    if (--*clicksMissing_ != 0) return false;
    if (script_.clickCountReload) clicksMissing_ = clickCount_;
    else clicksMissing_.reset();
    return true;
}

RectProcess::HoverTimer RectProcess::hoverDelayElapsed() {
    if (script_.hoverDelayMs == 0 || hoverDelaySpent_) return HoverTimer::Spent;
    // Needs a block on screen. The clock is the block's own, so firing restarts the wait for its
    // other hot spots too.
    RoomBlock& block = *world->currentBlock();
    const auto delay = static_cast<std::uint32_t>(script_.hoverDelayMs);
    // The full delay still counts as waiting: with 500 ms, it fires from 501 ms on.
    if (millisecondsSince(block.idleClockStart()) <= delay) return HoverTimer::Waiting;

    if (!script_.hoverRepeat) hoverDelaySpent_ = true;
    block.restartIdleClock();
    return HoverTimer::Fired;
}

std::string RectProcess::nextLine(Case which) {
    const Lines& lines = script_.lines[which];
    const std::vector<int>& ids = lines.dialogueIds;
    // The mark is kept in heroState for each case, so the Ok lines can be finished while the Not
    // lines are still to come.
    if (heroState->isDialogueDone(id_, which)) return {};
    if (ids.empty()) {
        // A "TEXT" event asks even a reaction that has nothing to say, which has then said it all.
        if (!lines.random && !lines.repeat) heroState->addDialogueDone(id_, which);
        return {};
    }
    // Random lines never run out, as nothing marks them as done.
    if (lines.random) return world->dialogueTextById(ids[randomBelow(std::ssize(ids))]);

    std::size_t& next = nextLine_[which];
    const int dialogueId = ids[next];
    // With 3 lines the index goes 0, 1, 2 and back to 0. That wrap marks the case as done unless
    // it repeats, and the third line is still returned below.
    next = (next + 1) % ids.size();
    if (next == 0 && !lines.repeat) heroState->addDialogueDone(id_, which);
    return world->dialogueTextById(dialogueId);
}

void RectProcess::applyBlockChanges() const {
    // This is the block on screen at the time of the call, so ReactionRun makes these changes
    // before a jump can leave it.
    RoomBlockState* state = heroState->currentBlockState();
    if (!state) return;
    for (const auto& [name, active] : script_.connectionRects) state->setRectActive(name, active);
    for (const auto& [name, shown] : script_.controlSprites) state->setSpriteVisible(name, shown);
}

void RectProcess::applyControls(Case which) const {
    // The limit counts entries of both cases: a Not entry among the first two takes up a place
    // even when the case is Ok.
    for (const ControlRoom& control : script_.controls | std::views::take(kControlsApplied)) {
        if (control.notFlag == (which == Case::Not)) control.applyThroughHeroState();
    }
}

void RectProcess::runEventData() const {
    switch (kind_) {
    case ProcessKind::Sprite:
        if (offersItem()) offerItem();
        else switchSprite(Case::Ok);
        break;
    case ProcessKind::Event: startEvent(Case::Ok); break;
    case ProcessKind::Jump: jump(Case::Ok); break;
    case ProcessKind::Unknown: break;
    }
    // From here on ReactionRun::testItems lets the reaction pass without its items. A reserved
    // condition goes on asking for them.
    if (!script_.itemConditionReserved) noteItemConditionMet();
}

void RectProcess::runNotCase() const {
    switch (kind_) {
    case ProcessKind::Sprite: switchSprite(Case::Not); break;
    case ProcessKind::Event: startEvent(Case::Not); break;
    case ProcessKind::Jump: jump(Case::Not); break;
    case ProcessKind::Unknown: break;
    }
}

void RectProcess::switchSprite(Case which) const {
    const auto& [name, visible] = script_.itemRecord->sprite[which];
    if (name.empty()) return;
    if (RoomBlockState* state = heroState->currentBlockState())
        state->setSpriteVisible(name, visible);
}

void RectProcess::startEvent(Case which) const {
    const EventCase& event = (*script_.textEventRecord)[which];
    if (event.namesEvent()) eventRunner->runEvent(event.name);
}

void RectProcess::jump(Case which) const {
    const JumpCase& target = (*script_.movieJumpRecord)[which];
    if (!target.movie.empty()) {
        if (which == Case::Ok) resourceLoader->skipNextFade();
        moviePlayer->play(target.movie + ".avi", Drive::gameFolder());
    }
    // A Not case may have just a movie, or nothing, and then the player stays. In the Ok case an
    // empty room name means the current room.
    if (which == Case::Not && (target.room.empty() || target.block.empty())) return;

    const bool staysInRoom = target.room.empty() || target.room == world->currentRoom()->name();
    if (staysInRoom) world->enterBlock(target.block);
    else world->enterRoom(target.room, target.block);
}

void RectProcess::offerItem() const {
    // With a prompt nothing is taken yet: the call returns with the question open and the game in
    // confirm mode.
    if (asksBeforeTaking()) {
        messageBoxManager->showPrompt(MessageBoxKind::PickUp, *script_.itemRecord->itemId);
        interfaceBar->openConfirm(ConfirmKind::PickUp);
        game->enterConfirmMode();
    } else if (offeredItemHasRoom()) {
        takeOfferedItem();
    } else {
        ItemWindow::tellBagIsFull();
    }
}

// Documents go to the viewer and take no slot, so a full bag does not stop them.
bool RectProcess::offeredItemHasRoom() const {
    return documentWithId(*script_.itemRecord->itemId) || itemWindow->hasFreeSlot();
}

// Does not check for room itself; offerItem asks offeredItemHasRoom first.
void RectProcess::takeOfferedItem() const {
    const int itemId = *script_.itemRecord->itemId;
    if (const Item* document = documentWithId(itemId)) {
        documentViewer->addDocument(*document);
        interfaceBar->showDocumentIcon();
    } else {
        itemWindow->addItem(itemId);
        // The window and heroState keep separate records, and conditions such as Conditions::hold
        // ask only heroState.
        heroState->addItem(itemId);
    }
    takeOutOfScene(script_.itemRecord->sprite.ok.name);
}

void RectProcess::noteItemConditionMet() const {
    if (!script_.itemConditions.empty()) heroState->addItemConditionMet(id_);
}

}  // namespace tolven
