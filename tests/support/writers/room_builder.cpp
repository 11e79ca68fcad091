/*
 * Gathers a room's blocks and pictures, then writes them out in two ways: records() gives the
 * scenario text, writePictures() the files on the disc. The room's id is drawn in the constructor.
 * Every block is handed the room's one picture set, pictures_, when it is created.
 */
#include "writers/room_builder.h"

#include <algorithm>
#include <utility>

namespace tolven {
namespace {

// Names are compared whole, so a room goes to disc 1 unless it is spelt exactly as here.
constexpr std::string_view kRoomsOfDiscTwo[] = {
    "UD지하진입로1", "UD지하통로1", "UD자하통로2", "UD지하제단", "B3지하동굴통로",
};

}  // namespace

RoomBuilder::RoomBuilder(HouseNames& names, std::string_view name)
    : names_(names), name_(name), id_(names.rooms.id(name)) {}

// A repeated name gives back the same block, so a test can add to it bit by bit. Being in a
// std::list, it stays in place when others follow.
BlockBuilder& RoomBuilder::block(std::string_view name) {
    const auto found = std::ranges::find(blocks_, name, &BlockBuilder::name);
    return found != blocks_.end() ? *found : blocks_.emplace_back(names_, pictures_, name_, name);
}

RoomBuilder& RoomBuilder::background(std::string_view name, IndexedImage image) {
    // A second image of the same name replaces the first.
    pictures_.backgrounds[std::string(name)] = std::move(image);
    return *this;
}

RecordWriter RoomBuilder::records() const {
    RecordWriter all;
    all.structure(Opcode::Room, id_);
    for (const BlockBuilder& block : blocks_) all.append(block.records());
    return all;
}

void RoomBuilder::writePictures(GameFolder& folder) const {
    PictureWriter backgrounds;
    PictureWriter sprites;
    PictureWriter animations;
    for (const auto& [name, image] : pictures_.backgrounds) backgrounds.addBackground(name, image);
    for (const auto& [name, image] : pictures_.sprites) sprites.addImage(name, image);
    for (const auto& [name, frames] : pictures_.animations) animations.addAnimation(name, frames);

    const bool onDiscTwo = std::ranges::count(kRoomsOfDiscTwo, name_) > 0;
    const std::string stem = (onDiscTwo ? "disc2/Data/" : "disc1/Data/") + name_;
    // All three files are written even when there is nothing to put in them: an empty one is just
    // the four bytes 4, 0, 0, 0.
    folder[stem + ".bac"] = backgrounds.bytes();
    folder[stem + ".spr"] = sprites.bytes();
    folder[stem + ".can"] = animations.bytes();
}

}  // namespace tolven
