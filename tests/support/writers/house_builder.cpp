/*
 * Gathers a house's rooms, items and events by name and writes them as the game's numbered files.
 * The builders share one HouseNames, so a name gets the same number wherever it is mentioned. They
 * live in lists, which keeps the references handed out valid as the house grows. `writeTo()` fills
 * the scenario and event files first, then the items, and the name lists last.
 */
#include "writers/house_builder.h"

#include <algorithm>
#include <stdexcept>

#include "writers/line_writers.h"

namespace tolven {
namespace {

// A builder type needs a `name()` and a constructor taking the names and a name. Asking again for
// a known name returns the same builder, so a house can be described in several places.
template <class Builder>
Builder& findOrAdd(std::list<Builder>& builders, HouseNames& names, std::string_view name) {
    const auto found = std::ranges::find(builders, name, &Builder::name);
    return found != builders.end() ? *found : builders.emplace_back(names, name);
}

// Only names are written and the reader counts them, so this suits numberings that run from 0
// without gaps.
void writeSection(NameListWriter& file, std::string_view section, const Numbering& numbering) {
    file.begin(section);
    for (const auto& [id, name] : numbering.names()) file.name(name);
    file.end(section);
}

// Numbers are written out here, so gaps are fine, such as the one between the fixed traces and
// those from 200 on.
std::string indexFile(const Numbering& numbering) {
    IndexWriter file;
    for (const auto& [id, text] : numbering.names()) file.entry(id, text);
    return file.bytes();
}

}  // namespace

RoomBuilder& HouseBuilder::room(std::string_view name) {
    return findOrAdd(rooms_, names_, name);
}

ItemBuilder& HouseBuilder::item(std::string_view name) {
    return findOrAdd(items_, names_, name);
}

EventBuilder& HouseBuilder::event(std::string_view name) {
    return findOrAdd(events_, names_, name);
}

// Both items get each other's number and the result's, so the order in which they are combined
// does not matter.
HouseBuilder& HouseBuilder::combination(std::string_view one, std::string_view other,
                                        std::string_view result) {
    item(one).combinesWith(other).combinesInto(result);
    item(other).combinesWith(one).combinesInto(result);
    return *this;
}

HouseBuilder& HouseBuilder::line(FixedLine number, std::string_view text) {
    names_.dialogue.fix(static_cast<int>(number), text);
    return *this;
}

// Counts through rooms, blocks and spots in the order in which `writeTo()` writes them. If the
// first block has two spots, the first spot of the next block is 2. Nameless spots count as well,
// and adding a spot to an earlier block shifts the later numbers.
int HouseBuilder::spotId(std::string_view block, std::string_view spot) const {
    int id = 0;
    for (const RoomBuilder& room : rooms_) {
        for (const BlockBuilder& view : room.blocks()) {
            for (const SpotBuilder& candidate : view.spots()) {
                if (view.name() == block && candidate.name() == spot) return id;
                ++id;
            }
        }
    }
    throw std::invalid_argument("no spot " + std::string(spot) + " in " + std::string(block));
}

void HouseBuilder::writeTo(GameFolder& folder) {
    RecordWriter scenario;
    for (const RoomBuilder& room : rooms_) {
        scenario.append(room.records());
        room.writePictures(folder);
    }
    folder["Data/tolven.tvd"] = scenario.bytes();

    std::string events;
    for (const EventBuilder& event : events_) events += event.lines();
    folder["Data/tolven.evt"] = events;

    writeItems(folder);
    // This must follow `writeItems()`, which can still create item builders and with them new
    // cursor numbers.
    writeNames(folder);
}

void HouseBuilder::writeItems(GameFolder& folder) {
    std::string items;
    ExplanationWriter explanations;
    for (const auto& [id, name] : names_.items.names()) {
        // Creates the plain record of an item that was only mentioned. The loop stays valid,
        // because the new builder asks for an item name that already has its number.
        const ItemBuilder& described = item(name);
        items += described.lines();
        // An unrecorded item adds no lines above, but its explanation is still written.
        if (described.explanation()) explanations.entry(id, *described.explanation());
    }
    folder["Data/tolven.itm"] = items;
    folder["Data/itemexp.dlg"] = explanations.bytes();
}

void HouseBuilder::writeNames(GameFolder& folder) const {
    NameListWriter file;
    writeSection(file, "ITEM", names_.items);
    writeSection(file, "EVENT", names_.events);
    writeSection(file, "CURSOR", names_.cursors);
    writeSection(file, "ROOM_NAME", names_.rooms);

    file.begin("EVENT KINDS");
    // The same table gives `EventBuilder::step` its numbers, so the two agree.
    for (const std::string_view kind : kStepKindNames) file.name(kind);
    file.end("EVENT KINDS");

    file.begin("STEP_SOUND");
    for (const auto& [id, sound] : names_.footsteps.names()) file.name(sound, sound);
    file.end("STEP_SOUND");

    folder["Data/data.dat"] = file.bytes();
    folder["Data/rbindex.dat"] = indexFile(names_.blocks);
    folder["Data/herotrace.dat"] = indexFile(names_.traces);
    folder["Data/dialogData.dlg"] = indexFile(names_.dialogue);
}

}  // namespace tolven
