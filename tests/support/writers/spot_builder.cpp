/*
 * Describes a hot spot and its chain of reactions. The verbs all end in reaction(), which adds a
 * ReactionBuilder to the list and returns it, so the caller can go on refining it and come back
 * through then(). records() writes the spot first and the reactions after it, in the order added.
 */
#include "writers/spot_builder.h"

namespace tolven {

SpotBuilder::SpotBuilder(HouseNames& names, std::string_view room, std::string_view name,
                         Bounds bounds)
    : names_(names), room_(room), name_(name), bounds_(bounds) {}

SpotBuilder& SpotBuilder::inactive() {
    active_ = false;
    return *this;
}

// A line is shown by running the event "text". run() has already recorded the Take cursor, so the
// Look cursor follows as a second record.
ReactionBuilder& SpotBuilder::look(std::string_view text) {
    return run("text").cursor(CursorShape::Look).says(text);
}

ReactionBuilder& SpotBuilder::run(std::string_view event) {
    return reaction("EVENT").cursor(CursorShape::Take).runs(event);
}

ReactionBuilder& SpotBuilder::go(std::string_view block) {
    return go(room_, block);
}

ReactionBuilder& SpotBuilder::go(std::string_view room, std::string_view block) {
    return reaction("JUMP").cursor(CursorShape::Forward).goes(room, block);
}

// The sprite is switched off on passing, so the thing taken vanishes from the room.
ReactionBuilder& SpotBuilder::take(std::string_view item, std::string_view sprite) {
    return handle().record(Opcode::OfferedItem, names_.items.id(item)).setsSprite(sprite, false);
}

ReactionBuilder& SpotBuilder::handle() {
    return reaction("SPRITE").cursor(CursorShape::Take);
}

// The reaction refers back to this spot, which must therefore stay where it is; copying is ruled
// out.
ReactionBuilder& SpotBuilder::reaction(std::string_view kindWord) {
    return reactions_.emplace_back(names_, *this, kindWord);
}

RecordWriter SpotBuilder::records() const {
    std::string location;
    // Edges 10, 20, 30, 40 give "10 20 30 40 ", with a space after the last one too.
    for (const int edge : {bounds_.left, bounds_.top, bounds_.right, bounds_.bottom}) {
        location += std::to_string(edge) + ' ';
    }
    RecordWriter records;
    records.structure(Opcode::Rect).record(Opcode::RectLocation, location);
    // A spot without a name gets no name record at all.
    if (!name_.empty()) records.record(Opcode::RectName, name_);
    records.record(Opcode::RectActive, active_);
    for (const ReactionBuilder& reaction : reactions_) records.append(reaction.records());
    return records;
}

}  // namespace tolven
