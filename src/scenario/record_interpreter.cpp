/*
 * Turns scenario records into changes to the game world, one record at a time. apply() sends
 * structural records to openObject(), which opens rooms, blocks, hot spots and reactions; data
 * records fill whatever is current. They pass down from the block to its hot spot, that one's
 * reaction and the reaction's parts, then to the block's sprite, animation and timed control. A
 * handler answers true once it knows the opcode, which ends the search; what the block does not
 * take is tried as part of a saved game. Order matters: an object must be opened before the
 * records describing it.
 */
#include "scenario/record_interpreter.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/game.h"
#include "media/decimal.h"
#include "scenario/world.h"

namespace tolven {
namespace {

/// A record that does what another does, only to a different target.
struct Twin {
    // The opcode as the text has it, by which twinOf() searches.
    Opcode opcode;
    // The opcode that twinOf() puts in its place, the one a handler knows.
    Opcode like;
};

// applyToCases() runs the records listed here as their Ok twins, with the Not case as the target.
// The Ok opcode of a pair must be one that its handlers switch on, or the record finds no taker
// there. NotItemSpriteName stays out because applyToItemRecord() knows it by its own opcode and
// gives it a field of its own.
constexpr Twin kNotCaseTwins[] = {
    {Opcode::NotDialogue, Opcode::OkDialogue},
    {Opcode::NotDialogueRandom, Opcode::OkDialogueRandom},
    {Opcode::NotDialogueRepeat, Opcode::OkDialogueRepeat},
    {Opcode::NotExtraText, Opcode::OkExtraText},
    {Opcode::NotTrace, Opcode::OkTrace},
    {Opcode::NotTracePermanent, Opcode::OkTracePermanent},
    {Opcode::NotToggleTrace, Opcode::OkToggleTrace},
    {Opcode::NotStatus, Opcode::OkStatus},
    {Opcode::NotSpriteName, Opcode::OkSpriteName},
    {Opcode::NotSpriteVisible, Opcode::OkSpriteVisible},
    {Opcode::NotEvent, Opcode::OkEvent},
    {Opcode::NotEventDelay, Opcode::OkEventDelay},
    {Opcode::NotJumpRoom, Opcode::OkJumpRoom},
    {Opcode::NotJumpBlock, Opcode::OkJumpBlock},
    {Opcode::NotMovie, Opcode::OkMovie},
    {Opcode::NotSceneDelay, Opcode::OkSceneDelay},
    {Opcode::NotOverlapOff, Opcode::OkOverlapOff},
    {Opcode::NotNoFootstep, Opcode::OkNoFootstep},
    {Opcode::NotEffect, Opcode::OkEffect},
    {Opcode::NotEffectLoop, Opcode::OkEffectLoop},
    {Opcode::NotStopEffect, Opcode::OkStopEffect},
    {Opcode::NotBgm, Opcode::OkBgm},
    {Opcode::NotBgmLoop, Opcode::OkBgmLoop},
    {Opcode::NotBgmOff, Opcode::OkBgmOff},
};

// With these pairs a block's timed control and a reaction's control are filled by one function,
// applyToControl(). TimedDelay, TimedTraceCondition and TimedSpare have no twin;
// applyToTimedControl() handles them before it looks here.
constexpr Twin kTimedControlTwins[] = {
    {Opcode::TimedRoom, Opcode::ControlRoom},
    {Opcode::TimedBlock, Opcode::ControlBlock},
    {Opcode::TimedRect, Opcode::ControlRect},
    {Opcode::TimedRectActive, Opcode::ControlRectActive},
    {Opcode::TimedSprite, Opcode::ControlSprite},
    {Opcode::TimedSpriteShown, Opcode::ControlSpriteShown},
    {Opcode::TimedEvent, Opcode::ControlEvent},
    {Opcode::TimedTrace, Opcode::ControlTrace},
    {Opcode::TimedDialogue, Opcode::ControlDialogue},
    {Opcode::TimedNot, Opcode::ControlNot},
};

/// The block that scenarios name for a NOT jump which goes nowhere.
constexpr int kNoNotBlock = 735;

// Changes the opcode of its own copy, so the argument reaches the handler as written: NotStatus
// with "3" becomes OkStatus with "3". An opcode that is not in the table gives none.
std::optional<Record> twinOf(Record record, std::span<const Twin> twins) {
    const auto twin = std::ranges::find(twins, record.opcode, &Twin::opcode);
    if (twin == twins.end()) return std::nullopt;
    record.opcode = twin->like;
    return record;
}

/// Numbers parted by white space. Those that are missing are 0.
template <std::size_t Count>
std::array<int, Count> numbersIn(std::string_view text) {
    std::array<int, Count> numbers{};
    for (int& number : numbers) {
        // Both searches give npos when they find nothing, and min() turns that into the size,
        // since remove_prefix() must not be asked for more than there is. The text is then empty
        // for the numbers still to come.
        text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
        number = leadingNumber(text);
        // Jumps over the whole word, including whatever follows its digits, so that the next round
        // starts at the next number. Of "12 40" this leaves " 40" once the 12 is read.
        text.remove_prefix(std::min(text.find_first_of(kWhiteSpace), text.size()));
    }
    return numbers;
}

Point pointIn(std::string_view text) {
    const auto [x, y] = numbersIn<2>(text);
    return {x, y};
}

// The last two numbers are the far corner, not a size: "10 20 110 60" runs from 10, 20 to 110, 60.
Bounds boundsIn(std::string_view text) {
    const auto [left, top, right, bottom] = numbersIn<4>(text);
    return {left, top, right, bottom};
}

// Dialogue numbers add up in the order they come, while a repeated flag or text replaces the one
// before it. False means that the opcode is not for lines and lets the caller try the next
// handler.
bool applyToLines(Lines& lines, const Record& record) {
    switch (record.opcode) {
    case Opcode::OkDialogue: lines.dialogueIds.push_back(record.number()); break;
    case Opcode::OkDialogueRandom: lines.random = record.flag(); break;
    case Opcode::OkDialogueRepeat: lines.repeat = record.flag(); break;
    case Opcode::OkExtraText: lines.extraText = record.text; break;
    default: return false;
    }
    return true;
}

// The caller has already picked the case, so just the Ok opcodes appear here.
bool applyToHeroCase(HeroCase& hero, const Record& record) {
    switch (record.opcode) {
    case Opcode::OkTrace: hero.trace = record.number(); break;
    case Opcode::OkTracePermanent: hero.tracePermanent = record.flag(); break;
    case Opcode::OkToggleTrace: hero.toggleTrace = record.number(); break;
    case Opcode::OkStatus: hero.status = record.number(); break;
    default: return false;
    }
    return true;
}

// The sprite's name and visibility are kept per case; the other fields belong to the item as a
// whole, whichever case is passed. TakeAtOnce and ItemSpare count by their presence: their
// argument is not read here, so "0" sets them too.
bool applyToItemRecord(ItemRecord& item, Case which, const Record& record) {
    switch (record.opcode) {
    case Opcode::OkSpriteName: item.sprite[which].name = record.text; break;
    case Opcode::OkSpriteVisible: item.sprite[which].visible = record.flag(); break;
    case Opcode::OfferedItem: item.itemId = record.number(); break;
    case Opcode::TakeAtOnce: item.takeAtOnce = true; break;
    case Opcode::IsItemSpriteName: item.isItemSpriteName = record.text; break;
    case Opcode::NotItemSpriteName: item.notItemSpriteName = record.text; break;
    case Opcode::ItemSpare: item.itemSpare = true; break;
    default: return false;
    }
    return true;
}

// The scenario gives events as numbers, and the script keeps the name that the world has for the
// number. Rooms and blocks in a jump are treated the same way.
bool applyToEventCase(EventCase& event, const Record& record) {
    switch (record.opcode) {
    case Opcode::OkEvent: event.name = world->eventNameById(record.number()); break;
    case Opcode::OkEventDelay: event.delayMs = record.number(); break;
    default: return false;
    }
    return true;
}

bool applyToJumpCase(JumpCase& jump, const Record& record) {
    switch (record.opcode) {
    case Opcode::OkJumpRoom: jump.room = world->roomNameById(record.number()); break;
    case Opcode::OkJumpBlock: jump.block = world->blockNameById(record.number()); break;
    case Opcode::OkMovie: jump.movie = record.text; break;
    case Opcode::OkSceneDelay: jump.sceneDelayMs = record.number(); break;
    case Opcode::OkOverlapOff: jump.overlapOff = record.flag(); break;
    case Opcode::OkNoFootstep: jump.noFootstep = record.flag(); break;
    default: return false;
    }
    return true;
}

// An effect or music name is also registered as a cue with the room that is current while the text
// is being read. OkStopEffect is stored without a cue.
bool applyToSoundCase(SoundCase& sound, const Record& record) {
    switch (record.opcode) {
    case Opcode::OkEffect:
        sound.effect = record.text;
        world->currentRoom()->addSoundCue(sound.effect, Room::CueKind::Effect);
        break;
    case Opcode::OkBgm:
        sound.bgm = record.text;
        world->currentRoom()->addSoundCue(sound.bgm, Room::CueKind::Music);
        break;
    case Opcode::OkEffectLoop: sound.effectLoop = record.flag(); break;
    case Opcode::OkStopEffect: sound.effectToStop = record.text; break;
    case Opcode::OkBgmLoop: sound.bgmLoop = record.flag(); break;
    case Opcode::OkBgmOff: sound.bgmOff = record.flag(); break;
    default: return false;
    }
    return true;
}

// Finds the part of a reaction that a record belongs to. A Not record is first turned into its Ok
// twin and its case remembered: NotDialogue with "12" adds 12 to the Not lines through the same
// branch that serves OkDialogue for the Ok lines.
bool applyToCases(ReactionScript& script, const Record& written) {
    // True here means taken and dropped: the Not case keeps the room it had, and no other handler
    // is offered the record. apply() has already stopped -1, so this catches the numbers below it.
    if (written.opcode == Opcode::NotJumpRoom && written.number() < 0) return true;
    if (written.opcode == Opcode::NotJumpBlock && written.number() == kNoNotBlock) return true;
    const auto twin = twinOf(written, kNotCaseTwins);
    // Opcodes without a twin count as Ok, even one that has no case, such as OfferedItem, whose
    // branch ignores it.
    const Case which = twin ? Case::Not : Case::Ok;
    const Record record = twin.value_or(written);

    // These must be references, or the handlers would fill copies. Unlike the lines, the five
    // parts are optional, so each is tested before use; a record for a part that this reaction
    // lacks moves on to the next handler.
    auto& item = script.itemRecord;
    auto& event = script.textEventRecord;
    auto& jump = script.movieJumpRecord;
    auto& hero = script.heroSetRecord;
    auto& sound = script.soundData;
    return applyToLines(script.lines[which], record) ||
           (item && applyToItemRecord(*item, which, record)) ||
           (event && applyToEventCase((*event)[which], record)) ||
           (jump && applyToJumpCase((*jump)[which], record)) ||
           (hero && applyToHeroCase((*hero)[which], record)) ||
           (sound && applyToSoundCase((*sound)[which], record));
}

// Serves a reaction's last control directly and a block's timed control by way of
// applyToTimedControl(). Event and dialogue records append, so a control can have several; the
// room, block, trace and Not flag keep the last value given.
bool applyToControl(ControlRoom& control, const Record& record) {
    const int number = record.number();
    switch (record.opcode) {
    case Opcode::ControlRoom: control.roomName = world->roomNameById(number); break;
    case Opcode::ControlBlock: control.blockName = world->blockNameById(number); break;
    case Opcode::ControlRect: control.setRectName(std::string(record.text)); break;
    case Opcode::ControlRectActive: control.addRectVisibility(record.flag()); break;
    case Opcode::ControlSprite: control.setSpriteName(std::string(record.text)); break;
    case Opcode::ControlSpriteShown: control.addSpriteVisibility(record.flag()); break;
    case Opcode::ControlEvent: control.events.push_back(world->eventNameById(number)); break;
    case Opcode::ControlTrace: control.traceId = number; break;
    case Opcode::ControlDialogue: control.dialogueIds.push_back(number); break;
    case Opcode::ControlNot: control.notFlag = record.flag(); break;
    default: return false;
    }
    return true;
}

bool applyToTimedControl(ControlRoom& control, const Record& record) {
    switch (record.opcode) {
    case Opcode::TimedDelay: control.delayMs = record.number(); break;
    case Opcode::TimedTraceCondition: control.conditionTraces.push_back(record.number()); break;
    case Opcode::TimedSpare: control.spare = record.flag(); break;
    default: {
        // A plain Control opcode is not a key of the table, so it is refused here and cannot land
        // in a timed control.
        const auto twin = twinOf(record, kTimedControlTwins);
        return twin && applyToControl(control, *twin);
    }
    }
    return true;
}

// Takes what holds for the reaction as a whole and leaves the rest to its cases and its last
// control. A condition record carries one number, so a reaction with three trace conditions needs
// three records.
bool applyToProcess(RectProcess& process, const Record& record) {
    ReactionScript& script = process.script();
    const int number = record.number();
    switch (record.opcode) {
    case Opcode::TraceCondition: script.traceConditions.push_back(number); break;
    case Opcode::ItemCondition: script.itemConditions.push_back(number); break;
    case Opcode::ItemConditionReserved: script.itemConditionReserved = record.flag(); break;
    case Opcode::ActiveTraceCondition: script.activation.traces.push_back(number); break;
    case Opcode::ActiveItemCondition: script.activation.items.push_back(number); break;
    case Opcode::ExtinctTraceCondition: script.extinction.traces.push_back(number); break;
    case Opcode::ExtinctItemCondition: script.extinction.items.push_back(number); break;
    case Opcode::ClickCount: process.setClickCount(number); break;
    case Opcode::ClickCountReload: script.clickCountReload = record.flag(); break;
    case Opcode::NeedsFlashlight: script.needsFlashlight = record.flag(); break;
    case Opcode::KeepFlashlight: script.keepFlashlight = record.flag(); break;
    case Opcode::RunsOnClick: script.runsOnClick = record.flag(); break;
    // Just 1 counts here, unlike the flags around it, which are true for anything but 0: a 2
    // leaves isContinue false.
    case Opcode::Continue: script.isContinue = number == 1; break;
    case Opcode::HoverDelay: script.hoverDelayMs = number; break;
    case Opcode::HoverRepeat: script.hoverRepeat = record.flag(); break;
    case Opcode::CursorKind: script.cursorKind = number; break;
    case Opcode::StepSound: script.stepSound = number; break;
    case Opcode::ConnectionRectName: process.setConnectionRectName(std::string(record.text)); break;
    case Opcode::ConnectionRectActive: process.addConnectionRect(record.flag()); break;
    case Opcode::ControlSpriteName: process.setControlSpriteName(std::string(record.text)); break;
    case Opcode::ControlSpriteVisible: process.addControlSprite(record.flag()); break;
    case Opcode::IconName: script.iconName = record.text; break;
    case Opcode::PrevRectExtinct: script.prevRectExtinct = record.flag(); break;
    case Opcode::ReactionSpare: script.spare = record.flag(); break;
    case Opcode::FirstClickValue: script.firstClickValue = number; break;
    case Opcode::SecondClickValue: script.secondClickValue = number; break;
    default:
        // The last control gets the record, so earlier controls are finished once another has been
        // added. The test for empty must come before back(), which needs at least one element.
        return applyToCases(script, record) ||
               (!script.controls.empty() && applyToControl(script.controls.back(), record));
    }
    return true;
}

bool applyToRect(RoomRect& rect, const Record& record) {
    switch (record.opcode) {
    case Opcode::RectActive: rect.setActive(record.flag()); break;
    case Opcode::RectLocation: rect.setBounds(boundsIn(record.text)); break;
    case Opcode::RectName: rect.addName(std::string(record.text)); break;
    // Both kinds of condition are gathered on the hot spot first. The structural
    // RectConditionsEnd, handled in openObject(), commits them, so it has to follow them in the
    // text.
    case Opcode::RectActiveCondition: rect.addTempActiveCondition(record.number()); break;
    case Opcode::RectExtinctCondition: rect.addTempExtinctCondition(record.number()); break;
    default: {
        // A hot spot without a reaction answers false, and applyToBlock() goes on to the sprite.
        RectProcess* process = rect.currentProcess();
        return process && applyToProcess(*process, record);
    }
    }
    return true;
}

// Sprites and animations share the type ItemRecord but not their opcodes, so applyToBlock() can
// offer a record to one after the other without filling the wrong one.
bool applyToSprite(ItemRecord& sprite, const Record& record) {
    switch (record.opcode) {
    case Opcode::SpriteLocation: sprite.location = pointIn(record.text); break;
    case Opcode::SpriteVisible: sprite.visible = record.flag(); break;
    case Opcode::SpriteColourKeyed: sprite.colourKeyed = record.flag(); break;
    case Opcode::SpriteSlideCount: sprite.slideSteps = record.number(); break;
    case Opcode::SpriteSlideDirection: sprite.slideDirection = record.number(); break;
    case Opcode::RemoveSprite: sprite.removeAtEnd = record.flag(); break;
    case Opcode::SpriteSpare: sprite.spriteSpare = record.flag(); break;
    default: return false;
    }
    return true;
}

bool applyToAnimation(ItemRecord& animation, const Record& record) {
    switch (record.opcode) {
    case Opcode::AnimationLocation: animation.location = pointIn(record.text); break;
    case Opcode::AnimationVisible: animation.visible = record.flag(); break;
    case Opcode::AnimationColourKeyed: animation.colourKeyed = record.flag(); break;
    case Opcode::AnimationRepeat: animation.repeat = record.flag(); break;
    case Opcode::AnimationDelayCount: animation.delayCount = record.number(); break;
    case Opcode::AnimationLoopPause: animation.loopPauseMs = record.number(); break;
    case Opcode::RemoveAnimation: animation.removeAtEnd = record.flag(); break;
    case Opcode::AnimationState: animation.stateFlag = record.flag(); break;
    default: return false;
    }
    return true;
}

// The block's own opcodes are tried first, and the rest go to the objects it has open.
bool applyToBlock(RoomBlock& block, const Record& record) {
    switch (record.opcode) {
    case Opcode::BlockSprite: block.addSprite(std::string(record.text)); break;
    // Two opcodes for the same step: either adds an animation to the block.
    case Opcode::AnimationName:
    case Opcode::BlockAnimation: block.addAnimation(std::string(record.text)); break;
    case Opcode::FlashlightAllowed: block.setFlashlightAllowed(record.flag()); break;
    case Opcode::FootstepSound: block.setFootstepSoundId(record.number()); break;
    case Opcode::BlockEndSprite: block.markSpriteShown(std::string(record.text)); break;
    case Opcode::BlockEndAnimation: block.setAnimationShown(std::string(record.text), false); break;
    case Opcode::AutoEventName:
        block.setAutoEventName(world->eventNameById(record.number()));
        break;
    case Opcode::AutoEventTrace: block.commitAutoEvent(record.number()); break;
    case Opcode::AutoDialogue: block.addAutoDialogue(record.number()); break;
    default: {
        // Any of these may be null, and the && below then passes it over. They are fetched anew
        // for each record, because the one before may have opened another object.
        RoomRect* rect = block.currentRect();
        ItemRecord* sprite = block.currentSprite();
        ItemRecord* animation = block.currentAnimation();
        ControlRoom* control = block.currentControl();
        return (rect && applyToRect(*rect, record)) || (sprite && applyToSprite(*sprite, record)) ||
               (animation && applyToAnimation(*animation, record)) ||
               (control && applyToTimedControl(*control, record));
    }
    }
    return true;
}

}  // namespace

// The order of the tests matters. Structural records leave before the test for -1, so openObject()
// gets them whatever their argument. That test reads the argument as a number even where a text is
// meant, so a text whose leading number is -1 is dropped too; readsBack() keeps such texts out of
// saved games.
void RecordInterpreter::apply(const Record& record) {
    if (record.structural) return openObject(record);
    // -1 is how the scenario leaves a value out; only a queued event needs it, for "no trace".
    if (record.number() == kNoId && record.opcode != Opcode::PendingEvent) return;
    RoomBlock* block = world->currentBlock();
    // With no block open, a data record goes straight to the handlers for saved games.
    if (!block || !applyToBlock(*block, record)) applyToSavedGame(record);
}

// Opens an object under the current one: a block needs a room, a hot spot needs a block, a
// reaction needs a hot spot, and the parts of a reaction need the reaction. The pointers are read
// before anything changes, so they show what earlier records left open.
void RecordInterpreter::openObject(const Record& record) {
    Room* room = world->currentRoom();
    RoomBlock* block = world->currentBlock();
    RoomRect* rect = world->currentRect();
    RectProcess* process = world->currentProcess();

    switch (record.opcode) {
    case Opcode::Room: world->openRoom(world->roomNameById(record.number())); break;
    case Opcode::Block:
        if (!room) break;
        game->setCurrentRect(nullptr);  // It may lie in the block that is being replaced.
        room->addBlock(world->blockNameById(record.number()));
        break;
    case Opcode::Rect:
        // A hot spot takes a number only if there is a block for it. Saved games rely on these
        // numbers, so adding, dropping or moving a Rect record shifts the ones after it.
        if (block) block->addRect(nextRectId_++);
        break;
    case Opcode::TimedControl:
        if (block) block->addControl();
        break;
    case Opcode::Reaction:
        // The count runs on across hot spots: two reactions on the first and one on the second get
        // 0, 1 and 2.
        if (rect) rect->addProcess(processKindByName(record.text), nextProcessId_++);
        break;
    case Opcode::RectConditionsEnd:
        if (rect) rect->commitTempConditions();
        break;
    case Opcode::ResetOrder:
        if (rect) rect->resetOrder();
        break;
    case Opcode::HeroSet:
        if (process) process->newHeroSetRecord();
        break;
    case Opcode::SoundData:
        if (process) process->newSoundData();
        break;
    case Opcode::Control:
        if (process) process->addControl();
        break;
    default: break;
    }
}

}  // namespace tolven
