#pragma once

#include <list>
#include <string>
#include <string_view>

#include "media/rect.h"
#include "writers/reaction_builder.h"

namespace tolven {

/// A hot spot. Each verb adds a reaction to its chain, with the cursor that suits the verb.
class SpotBuilder {
public:
    SpotBuilder(HouseNames& names, std::string_view room, std::string_view name, Bounds bounds);
    SpotBuilder(const SpotBuilder&) = delete;

    /// It sleeps until something activates it or a reaction's waking conditions hold.
    SpotBuilder& inactive();

    /// Shows a line.
    ReactionBuilder& look(std::string_view text);
    ReactionBuilder& run(std::string_view event);
    ReactionBuilder& go(std::string_view block);
    ReactionBuilder& go(std::string_view room, std::string_view block);
    /// Offers an item or a document, which `sprite` shows in the room.
    ReactionBuilder& take(std::string_view item, std::string_view sprite);
    /// A sprite reaction that offers nothing: it only switches pictures and spots.
    ReactionBuilder& handle();
    /// A bare reaction of any kind word, without a cursor.
    ReactionBuilder& reaction(std::string_view kindWord);

    const std::string& name() const { return name_; }
    const std::string& roomName() const { return room_; }
    Bounds bounds() const { return bounds_; }
    RecordWriter records() const;

private:
    HouseNames& names_;
    std::string room_;
    std::string name_;
    Bounds bounds_;
    bool active_ = true;
    std::list<ReactionBuilder> reactions_;
};

}  // namespace tolven
