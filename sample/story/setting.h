#pragma once

#include <initializer_list>
#include <string_view>

#include "story/places.h"
#include "story/story.h"
#include "writers/house_builder.h"

namespace tolven::story {

/// The house while its story is being told.
struct Telling {
    HouseBuilder& house;
    const RoomPaintings& paintings;
};

/// Adds a jump to the spot's chain. Every jump names its music, since a change of room, a movie
/// and a loaded game all leave silence behind.
ReactionBuilder& walk(SpotBuilder& spot, Place to);

/// A block with its painted view, whose things and pictures the story calls by name.
class Setting {
public:
    Setting(const Telling& telling, Place place);

    BlockBuilder& block() { return block_; }
    Bounds boundsOf(std::string_view thing) const;

    PlacementBuilder& sprite(std::string_view name);
    PlacementBuilder& animation(std::string_view name);
    SpotBuilder& spot(std::string_view thing);

    ReactionBuilder& exit(std::string_view thing, Place to);
    /// An exit whose far side looks different once a puzzle is solved.
    void exit(std::string_view thing, Place before, std::string_view solved, Place after);
    /// The strip along the bottom of the view.
    ReactionBuilder& wayBack(Place to);

    /// The hero remarks on an item and is asked whether to take it. Gives the remark, whose
    /// conditions guard the offer too.
    ReactionBuilder& item(std::string_view name, std::string_view sprite, std::string_view remark);
    /// A document is taken first and remarked on afterwards. Gives the taking.
    ReactionBuilder& document(std::string_view name, std::string_view remark);
    /// A puzzle that starts once the hero carries all its pieces; until then he says what is
    /// lacking. Gives the start.
    ReactionBuilder& puzzleOfPieces(std::string_view thing, std::string_view event,
                                    std::initializer_list<std::string_view> pieces,
                                    std::string_view lacking);

private:
    const PaintedView& view_;
    BlockBuilder& block_;
};

}  // namespace tolven::story
