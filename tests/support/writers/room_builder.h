#pragma once

#include <list>
#include <string>
#include <string_view>

#include "writers/block_builder.h"
#include "writers/game_folder.h"

namespace tolven {

/// A room: its blocks, and the three picture files that it has on its disc.
class RoomBuilder {
public:
    RoomBuilder(HouseNames& names, std::string_view name);
    RoomBuilder(const RoomBuilder&) = delete;

    /// Adds the block when it is first mentioned.
    BlockBuilder& block(std::string_view name);
    /// A background that belongs to no block, as the duel's pictures.
    RoomBuilder& background(std::string_view name, IndexedImage image);

    const std::string& name() const { return name_; }
    const std::list<BlockBuilder>& blocks() const { return blocks_; }
    RecordWriter records() const;
    void writePictures(GameFolder& folder) const;

private:
    HouseNames& names_;
    std::string name_;
    int id_;
    RoomPictureSet pictures_;
    std::list<BlockBuilder> blocks_;
};

}  // namespace tolven
