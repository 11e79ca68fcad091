/*
 * Records the player's changes to a block by name and passes changes of visibility on to the
 * screen, with a sprite's mark taking precedence there over its recorded visibility.
 */
#include "rooms/room_block_state.h"

#include <utility>

#include "core/lookup.h"
#include "core/screen.h"

namespace tolven {

void RoomBlockState::setSpriteVisible(const std::string& name, bool visible) {
    spriteVisibility_[name] = visible;
    if (isSpriteMarked(name)) return;
    // The name may belong to a sprite or an animation, so both layers are told.
    screen->setObjectVisible(LayerKey::Sprites, name, visible);
    screen->setObjectVisible(LayerKey::Animations, name, visible);
}

std::optional<bool> RoomBlockState::findSpriteVisible(const std::string& name) const {
    return valueIn(spriteVisibility_, name);
}

void RoomBlockState::markSprite(const std::string& name, bool marked) {
    if (marked) markedNames_.insert(name);
    else markedNames_.erase(name);
    screen->setObjectVisible(LayerKey::Sprites, name, marked);
}

// Empty if nothing was recorded, which is not the same as false.
std::optional<bool> RoomBlockState::findRectActive(const std::string& name) const {
    return valueIn(rectActive_, name);
}

RoomBlockState::Pending RoomBlockState::takePending() {
    return {std::exchange(pendingEvents_, {}), std::exchange(pendingDialogues_, {})};
}

}  // namespace tolven
