#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "media/rect.h"
#include "writers/control_builder.h"
#include "writers/picture_writer.h"
#include "writers/spot_builder.h"

namespace tolven {

// What a block or a picture looks like when the house does not say.
constexpr Rgb kPlainBackground{64, 64, 128};
constexpr Rgb kPlainSprite{248, 0, 0};
constexpr Rgb kPlainAnimation{0, 252, 0};
constexpr Size kPlainPictureSize{40, 40};
constexpr int kPlainFrameCount = 4;

/// The contents of a room's three picture files, by name.
struct RoomPictureSet {
    std::map<std::string, IndexedImage> backgrounds;
    std::map<std::string, IndexedImage> sprites;
    std::map<std::string, std::vector<IndexedImage>> animations;
};

enum class PanDirection { Left, Right, Up, Down };

/// A sprite or an animation in its block: visible and colour-keyed unless told otherwise.
class PlacementBuilder {
public:
    enum class Kind { Sprite, Animation };

    PlacementBuilder(Kind kind, std::string_view name, Point position);

    PlacementBuilder& hidden();
    PlacementBuilder& opaque();
    /// For a sprite larger than the view.
    PlacementBuilder& pans(PanDirection direction, int steps);
    PlacementBuilder& loops(int pauseMilliseconds = 0);
    /// Each frame of an animation stays for so many further frames of the game.
    PlacementBuilder& slowedBy(int frames);
    /// An animation stays ended instead of rewinding for its next showing.
    PlacementBuilder& removedAtEnd();

    const RecordWriter& records() const { return records_; }

private:
    Opcode pick(Opcode ofSprite, Opcode ofAnimation) const;
    PlacementBuilder& record(Opcode opcode, int value);

    Kind kind_;
    RecordWriter records_;
};

/// One view of a room.
class BlockBuilder {
public:
    BlockBuilder(HouseNames& names, RoomPictureSet& pictures, std::string_view room,
                 std::string_view name);
    BlockBuilder(const BlockBuilder&) = delete;

    BlockBuilder& background(IndexedImage image);
    BlockBuilder& background(Rgb colour);
    /// Only the flashlight lights it.
    BlockBuilder& dark();
    BlockBuilder& footsteps(std::string_view sound);

    PlacementBuilder& sprite(std::string_view name, Point position);
    PlacementBuilder& sprite(std::string_view name, Point position, IndexedImage image);
    PlacementBuilder& animation(std::string_view name, Point position);
    PlacementBuilder& animation(std::string_view name, Point position,
                                std::vector<IndexedImage> frames);

    /// Adds a hot spot; an empty name leaves it nameless.
    SpotBuilder& spot(std::string_view name, Bounds bounds);

    /// A change to this block, or to another, some time after this one is entered.
    ControlBuilder& after(int milliseconds);
    ControlBuilder& after(int milliseconds, std::string_view room, std::string_view block);

    /// Any record. It closes the block, so it can add to the last picture, spot or control.
    BlockBuilder& record(Opcode opcode, std::string_view value);
    BlockBuilder& record(Opcode opcode, int value);

    const std::string& name() const { return name_; }
    const std::list<SpotBuilder>& spots() const { return spots_; }
    RecordWriter records() const;

private:
    HouseNames& names_;
    RoomPictureSet& pictures_;
    std::string room_;
    std::string name_;
    int id_;
    RecordWriter records_;
    std::list<PlacementBuilder> placements_;
    std::list<SpotBuilder> spots_;
    std::list<ControlBuilder> controls_;
};

}  // namespace tolven
