#pragma once

#include <list>
#include <string>
#include <string_view>

#include "writers/event_builder.h"
#include "writers/game_folder.h"
#include "writers/house_names.h"
#include "writers/item_builder.h"
#include "writers/room_builder.h"

namespace tolven {

/// Tells a house by names and writes the files that the game reads by numbers. All text is UTF-8.
///
///     BlockBuilder& hall = house.room("H").block("h19");
///     hall.sprite("key", {300, 200});
///     hall.spot("key", {300, 200, 340, 240}).take("IKey", "key");
///     hall.spot("door", {50, 50, 150, 300}).go("h20").uses("IKey").otherwiseSays("잠겨 있다.");
///     house.room("H").block("h20").spot("bell",
///     kBell).run("ring").once().then().look("조용하다.");
///     house.event("ring").sound("Ebell").ripple(500);
///     house.writeTo(folder);
class HouseBuilder {
public:
    HouseBuilder() = default;
    HouseBuilder(const HouseBuilder&) = delete;

    // Each is added when it is first mentioned. An item that is only offered or used somewhere
    // still gets its plain record; an event that is only run somewhere does not exist.
    RoomBuilder& room(std::string_view name);
    ItemBuilder& item(std::string_view name);
    EventBuilder& event(std::string_view name);

    HouseBuilder& combination(std::string_view one, std::string_view other,
                              std::string_view result);
    HouseBuilder& line(FixedLine number, std::string_view text);

    // The numbers in the files; a new name gets a new one.
    int itemId(std::string_view name) { return names_.items.id(name); }
    int roomId(std::string_view name) { return names_.rooms.id(name); }
    int blockId(std::string_view name) { return names_.blocks.id(name); }
    int traceId(std::string_view name) { return names_.traces.id(name); }
    int dialogueId(std::string_view text) { return names_.dialogue.id(text); }

    /// The game numbers spots as it reads them, so ask once the house is complete. Throws when
    /// there is no such spot.
    int spotId(std::string_view block, std::string_view spot) const;

    const HouseNames& names() const { return names_; }
    const std::list<RoomBuilder>& rooms() const { return rooms_; }

    /// The eight text files, and each room's pictures on its disc.
    void writeTo(GameFolder& folder);

private:
    void writeItems(GameFolder& folder);
    void writeNames(GameFolder& folder) const;

    HouseNames names_;
    std::list<RoomBuilder> rooms_;
    std::list<ItemBuilder> items_;
    std::list<EventBuilder> events_;
};

}  // namespace tolven
