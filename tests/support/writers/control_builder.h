#pragma once

#include <string_view>

#include "writers/house_names.h"
#include "writers/record_writer.h"

namespace tolven {

/// A change to some block, made by a reaction or by the passing of time.
class ControlBuilder {
public:
    enum class Owner { Reaction, Block };

    ControlBuilder(HouseNames& names, Owner owner, std::string_view room, std::string_view block);

    ControlBuilder& activates(std::string_view spot);
    ControlBuilder& deactivates(std::string_view spot);
    ControlBuilder& shows(std::string_view picture);
    ControlBuilder& hides(std::string_view picture);
    /// The event runs when the block is next entered.
    ControlBuilder& runs(std::string_view event);
    /// The trace is set after each of the events.
    ControlBuilder& marks(std::string_view trace);
    /// The line is shown when the block is next entered.
    ControlBuilder& says(std::string_view text);
    /// A timed control waits until the trace is held.
    ControlBuilder& needs(std::string_view trace);
    /// A reaction's control then belongs to its failure; a timed one is used up without effect.
    ControlBuilder& negated();
    ControlBuilder& record(Opcode opcode, int value);

    const RecordWriter& records() const { return records_; }

private:
    Opcode pick(Opcode ofReaction, Opcode ofBlock) const;
    ControlBuilder& setSpot(std::string_view spot, bool active);
    ControlBuilder& setPicture(std::string_view picture, bool shown);

    HouseNames& names_;
    Owner owner_;
    RecordWriter records_;
};

}  // namespace tolven
