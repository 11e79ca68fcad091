/*
 * Collects the key lines of one item or document, to be joined into the item file by HouseBuilder.
 * Methods append lines in call order, while the explanation is kept apart because it goes into a
 * file of its own.
 */
#include "writers/item_builder.h"

namespace tolven {

// Items and cursors are numbered separately. An item may get its number on a mere mention, but its
// cursor only here, so the two can differ.
ItemBuilder::ItemBuilder(HouseNames& names, std::string_view name) : names_(names), name_(name) {
    key("ItemName", names_.items.id(name));
    key("FileName", name);
    key("CursorName", names_.cursors.id(name));
}

// The item's own number serves as the explanation's number, matching the entry that
// `HouseBuilder::writeItems` writes.
ItemBuilder& ItemBuilder::explained(std::string_view text) {
    explanation_ = text;
    return key("ExplainId", names_.items.id(name_));
}

ItemBuilder& ItemBuilder::undroppable() {
    return key("ItemSize", 1);
}

ItemBuilder& ItemBuilder::keptAfterUse() {
    return key("ItemForeverContinue", 1);
}

ItemBuilder& ItemBuilder::soundsOnUse(std::string_view effect) {
    return key("EffectName", effect);
}

ItemBuilder& ItemBuilder::combinesWith(std::string_view item) {
    return key("ContactItems", names_.items.id(item));
}

ItemBuilder& ItemBuilder::combinesInto(std::string_view result) {
    return key("ComplexItems", names_.items.id(result));
}

// This adds a second "FileName" line after the constructor's, so the order of the two matters.
ItemBuilder& ItemBuilder::paper(std::string_view pagePicture) {
    return key("DocKinds", 0).key("FileName", pagePicture);
}

ItemBuilder& ItemBuilder::diary() {
    return key("DocKinds", 1);
}

ItemBuilder& ItemBuilder::file() {
    return key("DocKinds", 2);
}

ItemBuilder& ItemBuilder::roll() {
    return key("DocKinds", 3);
}

ItemBuilder& ItemBuilder::key(std::string_view key, std::string_view value) {
    lines_.key(key, value);
    return *this;
}

ItemBuilder& ItemBuilder::key(std::string_view key, int value) {
    return this->key(key, std::to_string(value));
}

ItemBuilder& ItemBuilder::unrecorded() {
    recorded_ = false;
    return *this;
}

}  // namespace tolven
