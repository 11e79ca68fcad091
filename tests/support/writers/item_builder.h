#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "writers/house_names.h"
#include "writers/line_writers.h"

namespace tolven {

/// An item or a document. Its picture and its cursor go by its own name.
class ItemBuilder {
public:
    ItemBuilder(HouseNames& names, std::string_view name);

    /// What the bag's view button shows.
    ItemBuilder& explained(std::string_view text);
    ItemBuilder& undroppable();
    ItemBuilder& keptAfterUse();
    ItemBuilder& soundsOnUse(std::string_view effect);
    /// One way round only; `HouseBuilder::combination` writes both.
    ItemBuilder& combinesWith(std::string_view item);
    ItemBuilder& combinesInto(std::string_view result);

    // The four kinds of document.
    ItemBuilder& paper(std::string_view pagePicture);
    ItemBuilder& diary();
    ItemBuilder& file();
    ItemBuilder& roll();

    /// Any line of the item file.
    ItemBuilder& key(std::string_view key, std::string_view value);
    ItemBuilder& key(std::string_view key, int value);
    /// The item keeps its number, but the item file leaves it out.
    ItemBuilder& unrecorded();

    const std::string& name() const { return name_; }
    const std::optional<std::string>& explanation() const { return explanation_; }
    std::string lines() const { return recorded_ ? lines_.bytes() : std::string(); }

private:
    HouseNames& names_;
    std::string name_;
    std::optional<std::string> explanation_;
    KeyValueWriter lines_;
    bool recorded_ = true;
};

}  // namespace tolven
