/*
 * Builds the records of one block and of the sprites, animations, spots and timed controls in it.
 * Calls append to a builder's own RecordWriter or start a child builder in a list, and `records()`
 * joins the parts at the end. Pictures take another path: they go at once into the room's shared
 * RoomPictureSet under their names. The block keeps references to that set and to HouseNames, so
 * both must outlive it.
 */
#include "writers/block_builder.h"

#include <utility>

namespace tolven {

// Colour-keying is written here as 1. `opaque()` does not replace that record but appends a second
// one with 0, so the later value has to win.
PlacementBuilder::PlacementBuilder(Kind kind, std::string_view name, Point position) : kind_(kind) {
    records_.record(pick(Opcode::BlockSprite, Opcode::BlockAnimation), name);
    // The position is a single text value: {300, 200} becomes "300 200".
    records_.record(pick(Opcode::SpriteLocation, Opcode::AnimationLocation),
                    std::to_string(position.x) + ' ' + std::to_string(position.y));
    record(pick(Opcode::SpriteColourKeyed, Opcode::AnimationColourKeyed), 1);
}

PlacementBuilder& PlacementBuilder::hidden() {
    return record(pick(Opcode::SpriteVisible, Opcode::AnimationVisible), 0);
}

PlacementBuilder& PlacementBuilder::opaque() {
    return record(pick(Opcode::SpriteColourKeyed, Opcode::AnimationColourKeyed), 0);
}

// These opcodes exist for sprites only, so there is no `pick()`. The direction is written as its
// place in PanDirection, Left 0 to Down 3, so reordering the enum changes the files.
PlacementBuilder& PlacementBuilder::pans(PanDirection direction, int steps) {
    record(Opcode::SpriteSlideDirection, static_cast<int>(direction));
    return record(Opcode::SpriteSlideCount, steps);
}

PlacementBuilder& PlacementBuilder::loops(int pauseMilliseconds) {
    return record(Opcode::AnimationRepeat, 1).record(Opcode::AnimationLoopPause, pauseMilliseconds);
}

PlacementBuilder& PlacementBuilder::slowedBy(int frames) {
    return record(Opcode::AnimationDelayCount, frames);
}

PlacementBuilder& PlacementBuilder::removedAtEnd() {
    return record(pick(Opcode::RemoveSprite, Opcode::RemoveAnimation), 1);
}

Opcode PlacementBuilder::pick(Opcode ofSprite, Opcode ofAnimation) const {
    return kind_ == Kind::Sprite ? ofSprite : ofAnimation;
}

PlacementBuilder& PlacementBuilder::record(Opcode opcode, int value) {
    records_.record(opcode, value);
    return *this;
}

// Block numbers come from one numbering for the whole house, so the same name in two rooms gives
// the same number.
BlockBuilder::BlockBuilder(HouseNames& names, RoomPictureSet& pictures, std::string_view room,
                           std::string_view name)
    : names_(names), pictures_(pictures), room_(room), name_(name), id_(names.blocks.id(name)) {
    // The set outlives this builder, so a background already stored under this name is kept. A
    // later `background()` call replaces either one.
    if (!pictures_.backgrounds.contains(name_)) background(kPlainBackground);
}

BlockBuilder& BlockBuilder::background(IndexedImage image) {
    pictures_.backgrounds[name_] = std::move(image);
    return *this;
}

BlockBuilder& BlockBuilder::background(Rgb colour) {
    return background(IndexedImage::filled(kRoomViewSize, colour));
}

BlockBuilder& BlockBuilder::dark() {
    return record(Opcode::FlashlightAllowed, 1);
}

BlockBuilder& BlockBuilder::footsteps(std::string_view sound) {
    return record(Opcode::FootstepSound, names_.footsteps.id(sound));
}

PlacementBuilder& BlockBuilder::sprite(std::string_view name, Point position) {
    return sprite(name, position, IndexedImage::filled(kPlainPictureSize, kPlainSprite));
}

// The image is keyed by name across the room: placing a second sprite of the same name replaces
// the picture for both placements. The overload without an image does this too, with the plain
// one.
PlacementBuilder& BlockBuilder::sprite(std::string_view name, Point position, IndexedImage image) {
    pictures_.sprites[std::string(name)] = std::move(image);
    // A std::list never moves its elements, so the returned reference stays valid while more
    // placements are added.
    return placements_.emplace_back(PlacementBuilder::Kind::Sprite, name, position);
}

PlacementBuilder& BlockBuilder::animation(std::string_view name, Point position) {
    const IndexedImage frame = IndexedImage::filled(kPlainPictureSize, kPlainAnimation);
    return animation(name, position, std::vector(kPlainFrameCount, frame));
}

PlacementBuilder& BlockBuilder::animation(std::string_view name, Point position,
                                          std::vector<IndexedImage> frames) {
    pictures_.animations[std::string(name)] = std::move(frames);
    return placements_.emplace_back(PlacementBuilder::Kind::Animation, name, position);
}

SpotBuilder& BlockBuilder::spot(std::string_view name, Bounds bounds) {
    return spots_.emplace_back(names_, room_, name, bounds);
}

ControlBuilder& BlockBuilder::after(int milliseconds) {
    return after(milliseconds, room_, name_);
}

ControlBuilder& BlockBuilder::after(int milliseconds, std::string_view room,
                                    std::string_view block) {
    // The constructor has already written the control's opening, room and block, so the delay
    // lands inside that control.
    return controls_.emplace_back(names_, ControlBuilder::Owner::Block, room, block)
        .record(Opcode::TimedDelay, milliseconds);
}

BlockBuilder& BlockBuilder::record(Opcode opcode, std::string_view value) {
    records_.record(opcode, value);
    return *this;
}

BlockBuilder& BlockBuilder::record(Opcode opcode, int value) {
    return record(opcode, std::to_string(value));
}

// The block's opening record must come first, since it carries the number. Spots follow in the
// order they were added, which `HouseBuilder::spotId` relies on when it counts them.
RecordWriter BlockBuilder::records() const {
    RecordWriter all;
    all.structure(Opcode::Block, id_);
    for (const PlacementBuilder& placement : placements_) all.append(placement.records());
    for (const SpotBuilder& spot : spots_) all.append(spot.records());
    for (const ControlBuilder& control : controls_) all.append(control.records());
    return all.append(records_);
}

}  // namespace tolven
