/*
 * Reads a scenario or save file, takes the record text out of its bytes, and applies the records
 * one by one in file order. A failed read is shown to the player here, so callers only pass it on.
 */
#include "scenario/world.h"

#include "core/services.h"
#include "platform/file_system.h"
#include "scenario/record_interpreter.h"
#include "scenario/record_text.h"

namespace tolven {

bool World::loadBaseScenario(std::string_view fileName) {
    loadDialogueAndTraces();
    const auto text = readRecordText(fileName);
    if (text) applyRecords(*text);
    return text.has_value();
}

void World::applyRecords(std::string_view text) {
    // The interpreter lasts for one text, so its members start fresh with each file.
    RecordInterpreter interpreter;
    RecordReader reader(text);
    while (const auto record = reader.next()) interpreter.apply(*record);
}

std::optional<std::string> World::readRecordText(std::string_view fileName) {
    const std::string path = dataPath(fileName);
    const auto bytes = platform->files().readWhole(Drive::gameFolder(), path);
    if (const auto text = bytes ? recordTextOf(*bytes) : std::nullopt) return std::string(*text);
    showFailure("file open error", path + (bytes ? ": its length is wrong" : ": not found"));
    return std::nullopt;
}

}  // namespace tolven
