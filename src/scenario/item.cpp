/*
 * Keeps an item's two lists of names and puts the item back into the block it was taken from. The
 * block's record is changed in every case, but the screen is touched only while that block is the
 * current one.
 */
#include "scenario/item.h"

#include <algorithm>

#include "core/screen.h"
#include "scenario/world.h"

namespace tolven {

// Restarting does not empty the list: after a, b, c, a restart with x gives x, b, c, and the next
// add replaces b.
void Item::NameList::add(std::string name, bool restart) {
    if (restart) next = 0;
    if (next == names.size()) names.emplace_back();
    names[next++] = std::move(name);
}

void Item::addContactItem(std::string name, bool restart) {
    contactItems_.add(std::move(name), restart);
}

void Item::addComplexItem(std::string name, bool restart) {
    complexItems_.add(std::move(name), restart);
}

bool Item::canCombineWith(const std::string& name) const {
    return std::ranges::find(contactItems(), name) != contactItems().end();
}

void Item::showInRoom() const {
    const auto& [roomName, blockName, rectId, spriteName] = placement_;
    world->showBlockSprite(roomName, blockName, rectId, spriteName);

    RoomBlock* block = world->findBlock(roomName, blockName);
    if (!block || block != world->currentBlock()) return;
    screen->setObjectVisible(LayerKey::Sprites, spriteName, true);
    screen->setObjectVisible(LayerKey::Animations, spriteName, true);
    block->unhide(spriteName);
}

}  // namespace tolven
