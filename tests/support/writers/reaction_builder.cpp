/*
 * Writes one reaction of a hot spot as a run of opcode records, in the order in which the methods
 * are called. Most methods end in record(), which appends to records_ and returns the builder for
 * chaining. Outcomes come in pairs of opcodes, and pick() takes the passing or the failing one by
 * failing_, which otherwise() sets. Changes to blocks are kept apart in controls_ and only joined
 * on in records(), which also writes the closing record.
 */
#include "writers/reaction_builder.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "writers/spot_builder.h"

namespace tolven {
namespace {

// Opcodes that belong to the hero's part of a reaction. record() opens that part before the first
// of them, so a new opcode of this kind has to be listed here too.
constexpr Opcode kHeroOpcodes[] = {
    Opcode::OkToggleTrace,    Opcode::NotToggleTrace,    Opcode::OkTrace,
    Opcode::NotTrace,         Opcode::OkStatus,          Opcode::NotStatus,
    Opcode::OkTracePermanent, Opcode::NotTracePermanent,
};
// The same for the sounds' part, music included.
constexpr Opcode kSoundOpcodes[] = {
    Opcode::OkEffect,     Opcode::NotEffect,     Opcode::OkEffectLoop, Opcode::NotEffectLoop,
    Opcode::OkStopEffect, Opcode::NotStopEffect, Opcode::OkBgm,        Opcode::NotBgm,
    Opcode::OkBgmLoop,    Opcode::NotBgmLoop,    Opcode::OkBgmOff,     Opcode::NotBgmOff,
};

bool isAmong(Opcode opcode, std::span<const Opcode> opcodes) {
    return std::ranges::find(opcodes, opcode) != opcodes.end();
}

}  // namespace

// The defaults are written at once. once() and linesRunOut() do not edit them but append a later
// record with 0, so the text then holds both, the default first.
ReactionBuilder::ReactionBuilder(HouseNames& names, SpotBuilder& spot, std::string_view kindWord)
    : names_(names), spot_(spot) {
    records_.structure(Opcode::Reaction, kindWord);
    record(Opcode::Continue, 1);
    record(Opcode::OkDialogueRepeat, 1);
    record(Opcode::NotDialogueRepeat, 1);
}

// The number written is the enumerator's position, Left 0 to Take 5, so reordering CursorShape
// would change the records.
ReactionBuilder& ReactionBuilder::cursor(CursorShape shape) {
    return record(Opcode::CursorKind, static_cast<int>(shape));
}

ReactionBuilder& ReactionBuilder::once() {
    return record(Opcode::Continue, 0);
}

ReactionBuilder& ReactionBuilder::atOnce() {
    return record(Opcode::TakeAtOnce, 1);
}

// Two records are needed: the delay, and a 0 that takes the reaction away from clicks.
ReactionBuilder& ReactionBuilder::onHover(int milliseconds) {
    return record(Opcode::HoverDelay, milliseconds).record(Opcode::RunsOnClick, 0);
}

ReactionBuilder& ReactionBuilder::onEveryHover(int milliseconds) {
    return onHover(milliseconds).record(Opcode::HoverRepeat, 1);
}

ReactionBuilder& ReactionBuilder::needs(std::string_view trace) {
    return record(Opcode::TraceCondition, names_.traces.id(trace));
}

ReactionBuilder& ReactionBuilder::uses(std::string_view item) {
    return record(Opcode::ItemCondition, names_.items.id(item));
}

// Adds a flag behind the plain condition, as needsClicksEveryTime() and needsFlashlightEveryTime()
// do with theirs.
ReactionBuilder& ReactionBuilder::usesEveryTime(std::string_view item) {
    return uses(item).record(Opcode::ItemConditionReserved, 1);
}

ReactionBuilder& ReactionBuilder::needsClicks(int count) {
    return record(Opcode::ClickCount, count);
}

ReactionBuilder& ReactionBuilder::needsClicksEveryTime(int count) {
    return needsClicks(count).record(Opcode::ClickCountReload, 1);
}

ReactionBuilder& ReactionBuilder::needsFlashlight() {
    return record(Opcode::NeedsFlashlight, 1);
}

ReactionBuilder& ReactionBuilder::needsFlashlightEveryTime() {
    return needsFlashlight().record(Opcode::KeepFlashlight, 1);
}

ReactionBuilder& ReactionBuilder::wakesWith(std::string_view trace) {
    return record(Opcode::ActiveTraceCondition, names_.traces.id(trace));
}

ReactionBuilder& ReactionBuilder::wakesWithItem(std::string_view item) {
    return record(Opcode::ActiveItemCondition, names_.items.id(item));
}

ReactionBuilder& ReactionBuilder::diesWith(std::string_view trace) {
    return record(Opcode::ExtinctTraceCondition, names_.traces.id(trace));
}

ReactionBuilder& ReactionBuilder::diesWithItem(std::string_view item) {
    return record(Opcode::ExtinctItemCondition, names_.items.id(item));
}

// A pair of records: the picture's name, then 1 for visible. hides() differs only in the 0.
ReactionBuilder& ReactionBuilder::shows(std::string_view picture) {
    return record(Opcode::ControlSpriteName, picture).record(Opcode::ControlSpriteVisible, 1);
}

ReactionBuilder& ReactionBuilder::hides(std::string_view picture) {
    return record(Opcode::ControlSpriteName, picture).record(Opcode::ControlSpriteVisible, 0);
}

// The spot goes in by its name, the text that SpotBuilder writes as RectName, and not by an id as
// traces and items do.
ReactionBuilder& ReactionBuilder::activates(std::string_view spot) {
    return record(Opcode::ConnectionRectName, spot).record(Opcode::ConnectionRectActive, 1);
}

ReactionBuilder& ReactionBuilder::deactivates(std::string_view spot) {
    return record(Opcode::ConnectionRectName, spot).record(Opcode::ConnectionRectActive, 0);
}

ReactionBuilder& ReactionBuilder::changesFootsteps(std::string_view sound) {
    return record(Opcode::StepSound, names_.footsteps.id(sound));
}

// Nothing sets failing_ back, so every outcome of passing has to be given before this call.
ReactionBuilder& ReactionBuilder::otherwise() {
    failing_ = true;
    return *this;
}

// Names the failing opcode outright instead of asking pick(), and leaves failing_ alone. After
// says("a").otherwiseSays("b"), a further says("c") is still a line for passing.
ReactionBuilder& ReactionBuilder::otherwiseSays(std::string_view text) {
    return record(Opcode::NotDialogue, names_.dialogue.id(text));
}

ReactionBuilder& ReactionBuilder::says(std::string_view text) {
    return record(pick(Opcode::OkDialogue, Opcode::NotDialogue), names_.dialogue.id(text));
}

ReactionBuilder& ReactionBuilder::linesRunOut() {
    return record(pick(Opcode::OkDialogueRepeat, Opcode::NotDialogueRepeat), 0);
}

ReactionBuilder& ReactionBuilder::linesAtRandom() {
    return record(pick(Opcode::OkDialogueRandom, Opcode::NotDialogueRandom), 1);
}

ReactionBuilder& ReactionBuilder::animatesLines(std::string_view animation) {
    return record(pick(Opcode::OkExtraText, Opcode::NotExtraText), animation);
}

// The trace itself is written by marksForNow(); the flag after it is what makes it permanent. Both
// go through pick(), so they land on the same side.
ReactionBuilder& ReactionBuilder::marks(std::string_view trace) {
    return marksForNow(trace).record(pick(Opcode::OkTracePermanent, Opcode::NotTracePermanent), 1);
}

ReactionBuilder& ReactionBuilder::marksForNow(std::string_view trace) {
    return record(pick(Opcode::OkTrace, Opcode::NotTrace), names_.traces.id(trace));
}

ReactionBuilder& ReactionBuilder::feels(int status) {
    return record(pick(Opcode::OkStatus, Opcode::NotStatus), status);
}

ReactionBuilder& ReactionBuilder::sounds(std::string_view effect) {
    return record(pick(Opcode::OkEffect, Opcode::NotEffect), effect);
}

ReactionBuilder& ReactionBuilder::loopsSound(std::string_view effect) {
    return sounds(effect).record(pick(Opcode::OkEffectLoop, Opcode::NotEffectLoop), 1);
}

ReactionBuilder& ReactionBuilder::stopsSound(std::string_view effect) {
    return record(pick(Opcode::OkStopEffect, Opcode::NotStopEffect), effect);
}

// The flag reaches the int overload of record(), so it is written as 1 or 0.
ReactionBuilder& ReactionBuilder::playsMusic(std::string_view music, bool looping) {
    return record(pick(Opcode::OkBgm, Opcode::NotBgm), music)
        .record(pick(Opcode::OkBgmLoop, Opcode::NotBgmLoop), looping);
}

ReactionBuilder& ReactionBuilder::stopsMusic() {
    return record(pick(Opcode::OkBgmOff, Opcode::NotBgmOff), 1);
}

// Returns the new ControlBuilder, so the chain goes on with the change and not with the reaction.
// The reference stays good while further changes are added, because a std::list does not move its
// elements. Whether the change belongs to failing is settled here, by failing_ at the time of the
// call.
ControlBuilder& ReactionBuilder::changes(std::string_view room, std::string_view block) {
    ControlBuilder& control =
        controls_.emplace_back(names_, ControlBuilder::Owner::Reaction, room, block);
    return failing_ ? control.negated() : control;
}

ReactionBuilder& ReactionBuilder::setsSprite(std::string_view sprite, bool visible) {
    record(pick(Opcode::OkSpriteName, Opcode::NotSpriteName), sprite);
    return record(pick(Opcode::OkSpriteVisible, Opcode::NotSpriteVisible), visible);
}

ReactionBuilder& ReactionBuilder::runs(std::string_view event) {
    return record(pick(Opcode::OkEvent, Opcode::NotEvent), names_.events.id(event));
}

ReactionBuilder& ReactionBuilder::delaysEvent(int milliseconds) {
    return record(pick(Opcode::OkEventDelay, Opcode::NotEventDelay), milliseconds);
}

// A jump within the room still writes the room's record; the name comes from the spot that owns
// this reaction.
ReactionBuilder& ReactionBuilder::goes(std::string_view block) {
    return goes(spot_.roomName(), block);
}

ReactionBuilder& ReactionBuilder::goes(std::string_view room, std::string_view block) {
    record(pick(Opcode::OkJumpRoom, Opcode::NotJumpRoom), names_.rooms.id(room));
    return record(pick(Opcode::OkJumpBlock, Opcode::NotJumpBlock), names_.blocks.id(block));
}

ReactionBuilder& ReactionBuilder::playsMovie(std::string_view movie) {
    return record(pick(Opcode::OkMovie, Opcode::NotMovie), movie);
}

ReactionBuilder& ReactionBuilder::pausesAfterwards(int milliseconds) {
    return record(pick(Opcode::OkSceneDelay, Opcode::NotSceneDelay), milliseconds);
}

ReactionBuilder& ReactionBuilder::withoutMosaic() {
    return record(pick(Opcode::OkOverlapOff, Opcode::NotOverlapOff), 1);
}

ReactionBuilder& ReactionBuilder::withoutFootstep() {
    return record(pick(Opcode::OkNoFootstep, Opcode::NotNoFootstep), 1);
}

// The one place where records are added to records_ after the constructor's structure record; the
// int overload ends here too. The first hero record is preceded by HeroSet and the first sound
// record by SoundData, later ones by nothing: sounds("a").sounds("b") gives SoundData once, then
// two effects.
ReactionBuilder& ReactionBuilder::record(Opcode opcode, std::string_view value) {
    // std::exchange() sets the flag and hands back its old value. It has to stand behind
    // isAmong(), or any opcode at all would set the flag and the part would never be opened.
    if (isAmong(opcode, kHeroOpcodes) && !std::exchange(hasHeroSet_, true)) {
        records_.structure(Opcode::HeroSet);
    }
    if (isAmong(opcode, kSoundOpcodes) && !std::exchange(hasSoundData_, true)) {
        records_.structure(Opcode::SoundData);
    }
    records_.record(opcode, value);
    return *this;
}

ReactionBuilder& ReactionBuilder::record(Opcode opcode, int value) {
    return record(opcode, std::to_string(value));
}

// Works on a copy, so it can be called repeatedly and the builder can still grow. The changes come
// after all the reaction's own records, wherever in the chain they were made, and ReactionEnd has
// to be last.
RecordWriter ReactionBuilder::records() const {
    RecordWriter all = records_;
    for (const ControlBuilder& control : controls_) all.append(control.records());
    return all.structure(Opcode::ReactionEnd);
}

}  // namespace tolven
