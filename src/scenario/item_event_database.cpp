/*
 * Fills the maps of items and events from two text files of "Key : value" lines and looks records
 * up by name. An ItemName or EventName line makes a record and points currentItem_ or
 * currentEvent_ at it, and the lines after it fill that record until the next such line. The files
 * refer to names by number, and `world` turns those numbers into names, so its tables have to be
 * filled before either load.
 */
#include "scenario/item_event_database.h"

#include <utility>

#include "core/lookup.h"
#include "core/services.h"
#include "media/decimal.h"
#include "scenario/line_files.h"
#include "scenario/world.h"

namespace tolven {

Global<ItemEventDatabase> itemEventDatabase;

enum class ItemEventDatabase::Key {
    Unknown,
    ItemName,
    FileName,
    ExplainId,
    ItemSize,
    ItemUseCount,
    ItemForeverContinue,
    ContactItem,
    ContactItems,
    ComplexItem,
    ComplexItems,
    CursorName,
    EffectName,
    DocKinds,
    EventName,
    EventKind,
    EventFileName,
    EventDelayTime,
    EventSoundFileName,
};

// The match is exact, capitals included, and parseKeyLine has already taken the spaces out of the
// key. Unknown falls to the default of both apply functions, so a line with a strange key changes
// nothing.
ItemEventDatabase::Key ItemEventDatabase::keyByName(std::string_view name) {
    constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"ItemName", Key::ItemName},
        {"FileName", Key::FileName},
        {"ExplainId", Key::ExplainId},
        {"ItemSize", Key::ItemSize},
        {"ItemUseCount", Key::ItemUseCount},
        {"ItemForeverContinue", Key::ItemForeverContinue},
        {"ContactItem", Key::ContactItem},
        {"ContactItems", Key::ContactItems},
        {"ComplexItem", Key::ComplexItem},
        {"ComplexItems", Key::ComplexItems},
        {"CursorName", Key::CursorName},
        {"EffectName", Key::EffectName},
        {"DocKinds", Key::DocKinds},
        {"EventName", Key::EventName},
        {"EventKind", Key::EventKind},
        {"EventFileName", Key::EventFileName},
        {"EventDelayTime", Key::EventDelayTime},
        {"EventSoundFileName", Key::EventSoundFileName},
    };
    for (const auto& [keyName, key] : kKeys) {
        if (keyName == name) return key;
    }
    return Key::Unknown;
}

void ItemEventDatabase::loadItems(std::string_view fileName) {
    loadKeyFile(fileName, false);
    // Each NumberedText owns its string, so the texts outlive the file's temporary buffer. When a
    // number occurs twice, the later text replaces the earlier.
    for (auto& [number, text] : parseExplanations(readTextFile("itemexp.dlg"))) {
        explanations_[number] = std::move(text);
    }
}

void ItemEventDatabase::loadEvents(std::string_view fileName) {
    loadKeyFile(fileName, true);
}

Item* ItemEventDatabase::findItem(const std::string& name) {
    return findIn(items_, name);
}

Item* ItemEventDatabase::findItemById(int id) {
    return findItem(world->tableNameById(id, Section::Items));
}

const EventRecord* ItemEventDatabase::findEvent(const std::string& name) const {
    return findIn(events_, name);
}

std::string ItemEventDatabase::getItemExplanation(int number) const {
    return valueIn(explanations_, number).value_or("NULL");
}

void ItemEventDatabase::loadKeyFile(std::string_view fileName, bool takesSteps) {
    // The lines and the parsed values are views into this string, so it has to live until the loop
    // ends.
    const std::string file = readTextFile(fileName);
    for (const std::string_view line : splitLines(file, kLongestNameLine)) {
        const auto parsed = parseKeyLine(line);
        if (!parsed) continue;
        // In the item file an "&" line has no effect, nor has one that comes before the first
        // EventName.
        if (!parsed->startsStep) applyKey(keyByName(parsed->key), parsed->value);
        else if (takesSteps && currentEvent_) currentEvent_->addStep();
    }
}

// The record is made first, so that the value of a name line never reaches the setters of the
// record before it. The item keys and the event keys don't overlap, so offering a key to both
// current records fills at most one of them.
void ItemEventDatabase::applyKey(Key key, std::string_view value) {
    if (key == Key::ItemName) addItem(leadingNumber(value));
    if (key == Key::EventName) addEvent(leadingNumber(value));
    if (currentItem_) applyItemKey(*currentItem_, key, value);
    if (currentEvent_) applyEventKey(*currentEvent_, key, value);
}

void ItemEventDatabase::addItem(int id) {
    const std::string name = world->tableNameById(id, Section::Items);
    // A repeated name replaces the whole earlier item instead of adding to it. The pointer stays
    // good while more items come in, because a std::map does not move its elements.
    currentItem_ = &items_.insert_or_assign(name, Item(name)).first->second;
}

void ItemEventDatabase::addEvent(int id) {
    // The new record already holds one step, which takes the keys before the first "&". An event
    // with two "&" lines therefore has three steps.
    currentEvent_ =
        &events_.insert_or_assign(world->eventNameById(id), EventRecord()).first->second;
}

void ItemEventDatabase::applyItemKey(Item& item, Key key, std::string_view value) {
    const int number = leadingNumber(value);
    // A lambda, so that the name is looked up just for the four list keys and not for each line.
    const auto namedItem = [number] { return world->tableNameById(number, Section::Items); };
    switch (key) {
    case Key::FileName: item.setFileName(std::string(value)); break;
    case Key::EffectName: item.setEffectName(std::string(value)); break;
    case Key::ExplainId: item.setExplainId(number); break;
    case Key::ItemSize: item.setItemSize(number); break;
    case Key::ItemUseCount: item.setUseCount(number); break;
    // The line's presence is what counts: its value is not looked at, so 0 sets the flag too.
    case Key::ItemForeverContinue: item.setKeptAfterUse(true); break;
    case Key::DocKinds: item.setDocKind(static_cast<DocumentKind>(number)); break;
    // The singular key starts the list over and the plural one continues it: "ContactItem : 3"
    // followed by "ContactItems : 5" leaves the names of 3 and 5, in that order, at the front.
    case Key::ContactItem: item.addContactItem(namedItem(), true); break;
    case Key::ContactItems: item.addContactItem(namedItem(), false); break;
    case Key::ComplexItem: item.addComplexItem(namedItem(), true); break;
    case Key::ComplexItems: item.addComplexItem(namedItem(), false); break;
    case Key::CursorName:
        // A number without a cursor leaves the item's cursor name as it was.
        if (auto cursor = world->cursorNameById(number)) item.setCursorName(std::move(*cursor));
        break;
    default: break;
    }
}

// Each setter writes to the step added last, so the keys of a step may come in any order but must
// stand before the "&" that opens the next one.
void ItemEventDatabase::applyEventKey(EventRecord& event, Key key, std::string_view value) {
    const int number = leadingNumber(value);
    switch (key) {
    case Key::EventKind:
        event.setStepKind(world->tableNameById(number, Section::EventKinds));
        break;
    case Key::EventFileName: event.setStepFileName(std::string(value)); break;
    case Key::EventSoundFileName: event.setStepSoundName(std::string(value)); break;
    case Key::EventDelayTime: event.setStepDelayTime(number); break;
    default: break;
    }
}

}  // namespace tolven
