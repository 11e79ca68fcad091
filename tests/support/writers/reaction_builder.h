#pragma once

#include <list>
#include <string_view>

#include "writers/control_builder.h"
#include "writers/house_names.h"
#include "writers/record_writer.h"

namespace tolven {

class SpotBuilder;

enum class CursorShape { Left, Right, Forward, Back, Look, Take };

/// One reaction of a hot spot. It answers every click, and its lines go round, unless told
/// otherwise.
class ReactionBuilder {
public:
    ReactionBuilder(HouseNames& names, SpotBuilder& spot, std::string_view kindWord);

    ReactionBuilder& cursor(CursorShape shape);
    /// Having passed, it is done and skipped.
    ReactionBuilder& once();
    /// An offered item is taken without the question.
    ReactionBuilder& atOnce();
    /// It runs when the pointer has rested on the spot; clicks pass it over.
    ReactionBuilder& onHover(int milliseconds);
    ReactionBuilder& onEveryHover(int milliseconds);

    // What it takes to pass.
    ReactionBuilder& needs(std::string_view trace);
    /// The item has to be in the hand, the first time only.
    ReactionBuilder& uses(std::string_view item);
    ReactionBuilder& usesEveryTime(std::string_view item);
    ReactionBuilder& needsClicks(int count);
    ReactionBuilder& needsClicksEveryTime(int count);
    ReactionBuilder& needsFlashlight();
    ReactionBuilder& needsFlashlightEveryTime();
    /// An inactive spot takes the reaction once all of these hold.
    ReactionBuilder& wakesWith(std::string_view trace);
    ReactionBuilder& wakesWithItem(std::string_view item);
    /// Once all of these hold, the reaction does nothing and ends the chain.
    ReactionBuilder& diesWith(std::string_view trace);
    ReactionBuilder& diesWithItem(std::string_view item);

    // What passing does to this block.
    ReactionBuilder& shows(std::string_view picture);
    ReactionBuilder& hides(std::string_view picture);
    ReactionBuilder& activates(std::string_view spot);
    ReactionBuilder& deactivates(std::string_view spot);
    ReactionBuilder& changesFootsteps(std::string_view sound);

    /// The outcomes below describe passing until this is called, and failing from then on.
    ReactionBuilder& otherwise();
    /// A line for failing; what follows describes the same case as before.
    ReactionBuilder& otherwiseSays(std::string_view text);

    /// Each call adds a line; a click shows the next one.
    ReactionBuilder& says(std::string_view text);
    ReactionBuilder& linesRunOut();
    ReactionBuilder& linesAtRandom();
    /// The animation starts again with each page of a line.
    ReactionBuilder& animatesLines(std::string_view animation);
    ReactionBuilder& marks(std::string_view trace);
    /// The trace lasts until the next such trace, and is not saved.
    ReactionBuilder& marksForNow(std::string_view trace);
    /// The hero's status: the number of a portrait animation.
    ReactionBuilder& feels(int status);
    ReactionBuilder& sounds(std::string_view effect);
    ReactionBuilder& loopsSound(std::string_view effect);
    ReactionBuilder& stopsSound(std::string_view effect);
    ReactionBuilder& playsMusic(std::string_view music, bool looping = true);
    ReactionBuilder& stopsMusic();
    /// A change to any block. The game applies only a reaction's first two.
    ControlBuilder& changes(std::string_view room, std::string_view block);

    // Outcomes of a sprite reaction.
    ReactionBuilder& setsSprite(std::string_view sprite, bool visible);
    // Outcomes of an event reaction.
    ReactionBuilder& runs(std::string_view event);
    /// How long the event's reaction-delay step waits.
    ReactionBuilder& delaysEvent(int milliseconds);
    // Outcomes of a jump.
    ReactionBuilder& goes(std::string_view block);
    ReactionBuilder& goes(std::string_view room, std::string_view block);
    /// The game adds ".avi".
    ReactionBuilder& playsMovie(std::string_view movie);
    ReactionBuilder& pausesAfterwards(int milliseconds);
    ReactionBuilder& withoutMosaic();
    ReactionBuilder& withoutFootstep();

    /// Any record. The hero's and the sounds' records open their part of the reaction themselves.
    ReactionBuilder& record(Opcode opcode, std::string_view value);
    ReactionBuilder& record(Opcode opcode, int value);

    /// The spot, to add the next reaction of the chain.
    SpotBuilder& then() { return spot_; }

    RecordWriter records() const;

private:
    Opcode pick(Opcode passing, Opcode failing) const { return failing_ ? failing : passing; }

    HouseNames& names_;
    SpotBuilder& spot_;
    RecordWriter records_;
    std::list<ControlBuilder> controls_;
    bool failing_ = false;
    bool hasHeroSet_ = false;
    bool hasSoundData_ = false;
};

}  // namespace tolven
