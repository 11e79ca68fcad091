#pragma once

#include <map>
#include <string>
#include <utility>

#include "rooms/room_block.h"

namespace tolven {

/// One place of the house: the blocks whose pictures share a set of files on one disc.
class Room {
public:
    enum class CueKind { Music, Effect };

    explicit Room(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    /// A new block in the place of any of that name; it becomes the current one.
    void addBlock(const std::string& name);
    RoomBlock* findBlock(const std::string& name);
    RoomBlock* currentBlock() { return currentBlock_; }
    /// Makes the block current without entering it.
    bool selectBlock(const std::string& name);
    /// Shows the block, through the mosaic unless `immediately`, and runs what waited there.
    void enterBlock(const std::string& name, bool immediately);
    void updateCurrentBlock();
    void showBlockSprite(const std::string& blockName, int rectId, const std::string& spriteName);

    /// A sound that one of the room's reactions names.
    void addSoundCue(const std::string& name, CueKind kind) { soundCues_.try_emplace(name, kind); }
    /// Lets the room's reactions start their music even if it was the last to play.
    void prepareSounds() const;

private:
    std::string name_;
    std::map<std::string, RoomBlock> blocks_;
    RoomBlock* currentBlock_ = nullptr;
    std::map<std::string, CueKind> soundCues_;
};

}  // namespace tolven
