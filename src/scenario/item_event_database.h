#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/global.h"
#include "scenario/event_record.h"
#include "scenario/item.h"

namespace tolven {

/// What every item and every named event of the house is. Filled once in a run.
class ItemEventDatabase {
public:
    /// Reads the items' explanations too.
    void loadItems(std::string_view fileName);
    void loadEvents(std::string_view fileName);

    Item* findItem(const std::string& name);
    Item* findItemById(int id);
    const EventRecord* findEvent(const std::string& name) const;
    /// "NULL" when there is none of that number.
    std::string getItemExplanation(int number) const;

private:
    enum class Key;

    void loadKeyFile(std::string_view fileName, bool takesSteps);
    void applyKey(Key key, std::string_view value);
    void addItem(int id);
    void addEvent(int id);
    static void applyItemKey(Item& item, Key key, std::string_view value);
    static void applyEventKey(EventRecord& event, Key key, std::string_view value);
    static Key keyByName(std::string_view name);

    std::map<std::string, Item> items_;
    std::map<std::string, EventRecord> events_;
    std::map<int, std::string> explanations_;
    Item* currentItem_ = nullptr;
    EventRecord* currentEvent_ = nullptr;
};

extern Global<ItemEventDatabase> itemEventDatabase;

}  // namespace tolven
