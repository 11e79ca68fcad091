/*
 * Translates between the names used in the code and the numbers used in the data files. The
 * constructor loads the general tables and the block names, so lookups work before any record is
 * applied; dialogue texts and trace names follow with the base scenario. Most lookups pass through
 * one table per section. Block names have a table of their own, because it can grow during play.
 */
#include "scenario/world.h"

#include "core/lookup.h"
#include "core/services.h"

namespace tolven {

Global<World> world;

World::World() {
    loadDataTables();
}

void World::loadDataTables() {
    tables_ = parseDataTables(readTextFile("data.dat"));
    for (const auto& [id, name] : parseIndexFile(readTextFile("rbindex.dat"), kLongestNameLine)) {
        blockNames_.put(id, name);
    }
}

void World::loadDialogueAndTraces() {
    for (auto& [id, text] : parseIndexFile(readTextFile("dialogData.dlg"), kLongestDialogueLine)) {
        // The loop variable is not const, so the text can be moved out instead of copied. If a
        // number occurs twice, the later text wins.
        dialogueTexts_[id] = std::move(text);
    }
    for (const auto& [id, name] : parseIndexFile(readTextFile("herotrace.dat"), kLongestNameLine)) {
        traceNames_.put(id, name);
    }
}

std::optional<std::string> World::findName(int id, Section table) const {
    // A section that was not in the data file gives the same result as an unknown number.
    const NameTable* names = findIn(tables_.names, table);
    return names ? names->nameOf(id) : std::nullopt;
}

int World::tableIdByName(const std::string& name, Section table) const {
    const NameTable* names = findIn(tables_.names, table);
    return names ? names->idOf(name) : kNoId;
}

std::string World::tableNameById(int id, Section table) const {
    return findName(id, table).value_or("");
}

int World::itemIdByName(const std::string& name) const {
    return tableIdByName(name, Section::Items);
}

std::optional<std::string> World::itemNameById(int id) const {
    return findName(id, Section::Items);
}

std::optional<std::string> World::cursorNameById(int id) const {
    return findName(id, Section::Cursors);
}

std::string World::eventNameById(int id) const {
    return tableNameById(id, Section::Events);
}

int World::roomIdByName(const std::string& name) const {
    return tableIdByName(name, Section::RoomNames);
}

std::string World::roomNameById(int id) const {
    return tableNameById(id, Section::RoomNames);
}

int World::blockIdByName(const std::string& name) {
    constexpr int kLowestNewId = 1;
    // A known name keeps its number, so asking twice gives the same one. Only an unknown name
    // changes the table, which is why this method is not const.
    const int id = blockNames_.idOf(name);
    return id != kNoId ? id : blockNames_.add(name, kLowestNewId);
}

std::string World::blockNameById(int id) const {
    return blockNames_.nameOf(id).value_or("");
}

std::string World::dialogueTextById(int id) const {
    return valueIn(dialogueTexts_, id).value_or("");
}

std::optional<std::string> World::findStepSound(int id) const {
    // Two steps: the number gives the name of the floor, and the name gives the wave. If either is
    // unknown, there is no sound.
    const auto name = findName(id, Section::StepSounds);
    return name ? valueIn(tables_.stepSoundWaves, *name) : std::nullopt;
}

}  // namespace tolven
