/*
 * Writes the records of one change to a block, whether a reaction or a timer causes it. The owner
 * given at construction decides, through `pick()`, which of two opcode families is used, so
 * callers make the same calls for both. Rooms, blocks, events, traces and dialogue are turned into
 * numbers by the shared HouseNames, while spots and pictures are written by name.
 */
#include "writers/control_builder.h"

namespace tolven {

// The target need not be built yet: mentioning it reserves its number, and its builder later finds
// the same one.
ControlBuilder::ControlBuilder(HouseNames& names, Owner owner, std::string_view room,
                               std::string_view block)
    : names_(names), owner_(owner) {
    records_.structure(pick(Opcode::Control, Opcode::TimedControl));
    record(pick(Opcode::ControlRoom, Opcode::TimedRoom), names_.rooms.id(room));
    record(pick(Opcode::ControlBlock, Opcode::TimedBlock), names_.blocks.id(block));
}

ControlBuilder& ControlBuilder::activates(std::string_view spot) {
    return setSpot(spot, true);
}

ControlBuilder& ControlBuilder::deactivates(std::string_view spot) {
    return setSpot(spot, false);
}

ControlBuilder& ControlBuilder::shows(std::string_view picture) {
    return setPicture(picture, true);
}

ControlBuilder& ControlBuilder::hides(std::string_view picture) {
    return setPicture(picture, false);
}

ControlBuilder& ControlBuilder::runs(std::string_view event) {
    return record(pick(Opcode::ControlEvent, Opcode::TimedEvent), names_.events.id(event));
}

ControlBuilder& ControlBuilder::marks(std::string_view trace) {
    return record(pick(Opcode::ControlTrace, Opcode::TimedTrace), names_.traces.id(trace));
}

// The text itself is the key, so a line said twice shares one number.
ControlBuilder& ControlBuilder::says(std::string_view text) {
    return record(pick(Opcode::ControlDialogue, Opcode::TimedDialogue), names_.dialogue.id(text));
}

// There is only a timed opcode for this, so it suits controls owned by a block.
ControlBuilder& ControlBuilder::needs(std::string_view trace) {
    return record(Opcode::TimedTraceCondition, names_.traces.id(trace));
}

ControlBuilder& ControlBuilder::negated() {
    return record(pick(Opcode::ControlNot, Opcode::TimedNot), 1);
}

ControlBuilder& ControlBuilder::record(Opcode opcode, int value) {
    records_.record(opcode, value);
    return *this;
}

Opcode ControlBuilder::pick(Opcode ofReaction, Opcode ofBlock) const {
    return owner_ == Owner::Reaction ? ofReaction : ofBlock;
}

// Two records make one change: first the spot's name, then its state as 1 or 0. They must stay in
// pairs when several spots are changed.
ControlBuilder& ControlBuilder::setSpot(std::string_view spot, bool active) {
    records_.record(pick(Opcode::ControlRect, Opcode::TimedRect), spot);
    return record(pick(Opcode::ControlRectActive, Opcode::TimedRectActive), active);
}

ControlBuilder& ControlBuilder::setPicture(std::string_view picture, bool shown) {
    records_.record(pick(Opcode::ControlSprite, Opcode::TimedSprite), picture);
    return record(pick(Opcode::ControlSpriteShown, Opcode::TimedSpriteShown), shown);
}

}  // namespace tolven
