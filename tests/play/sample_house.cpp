/*
 * Reads the sample's folder into memory and walks its scenario once, to learn for each block which
 * room it belongs to, which sprites and animations it names and where its spots are. The
 * constructor carries the current room and block from record to record, so the records' order
 * matters. Tests share the one instance from get() and ask it for file contents or the middle of a
 * spot to click.
 */
#include "play/sample_house.h"

#include <sstream>
#include <stdexcept>

#include "platform/code_page.h"
#include "scenario/line_files.h"
#include "scenario/record_text.h"

namespace tolven {
namespace {

Bounds parseBounds(std::string_view text) {
    Bounds bounds;
    std::istringstream(std::string(text)) >> bounds.left >> bounds.top >> bounds.right >>
        bounds.bottom;
    return bounds;
}

}  // namespace

std::filesystem::path SampleHouse::path() {
    return TOLVEN_SAMPLE_FOLDER;
}

const SampleHouse& SampleHouse::get() {
    static const SampleHouse house;
    return house;
}

SampleHouse::SampleHouse() : folder_(readFolder(path())) {
    const NameTable rooms = parseDataTables(file("Data/data.dat")).names[Section::RoomNames];
    NameTable blockNames;
    for (const auto& [id, name] : parseIndexFile(file("Data/rbindex.dat"), kLongestNameLine)) {
        blockNames.put(id, name);
    }

    std::string room;
    // Records speak of the latest room or block. A Block record has to follow its Room, and a Rect
    // has to come before the name and location that fill it in through back().
    std::string block;
    RecordReader reader(recordTextOf(file("Data/tolven.tvd")).value());
    while (const auto record = reader.next()) {
        const std::string text = toUtf8(record->text);
        switch (record->opcode) {
        case Opcode::Room: room = toUtf8(rooms.nameOf(record->number()).value()); break;
        case Opcode::Block:
            block = toUtf8(blockNames.nameOf(record->number()).value());
            blocks_[block].room = room;
            break;
        case Opcode::BlockSprite: blocks_[block].sprites.insert(text); break;
        case Opcode::BlockAnimation: blocks_[block].animations.insert(text); break;
        case Opcode::Rect: blocks_[block].spots.emplace_back(); break;
        case Opcode::RectName: blocks_[block].spots.back().name = text; break;
        case Opcode::RectLocation: blocks_[block].spots.back().bounds = parseBounds(text); break;
        default: break;
        }
    }
}

const std::string& SampleHouse::file(std::string_view path) const {
    const SharedFolder::Bytes bytes = folder_.find(path);
    if (!bytes) throw std::runtime_error("the sample has no " + std::string(path));
    return *bytes;
}

Point SampleHouse::middleOf(std::string_view block, std::string_view spot) const {
    // The first spot of that name wins. Halves are cut off: 10 and 31 give 20.
    for (const auto& [name, bounds] : blocks_.at(std::string(block)).spots) {
        if (name == spot)
            return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    }
    throw std::invalid_argument("no spot " + std::string(spot) + " in " + std::string(block));
}

}  // namespace tolven
