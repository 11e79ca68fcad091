/*
 * Writes one control entry's rect, sprite, event and dialogue changes into the stored state of the
 * block it names.
 */
#include "rooms/control_room.h"

#include "rooms/hero_state.h"

namespace tolven {

void ControlRoom::applyThroughHeroState() const {
    // Looked up anew for each change, so an entry without changes creates no record.
    const auto target = [this]() -> RoomBlockState& { return heroState->blockState(blockName); };
    for (const auto& [name, active] : rectVisibility) target().setRectActive(name, active);
    for (const auto& [name, visible] : spriteVisibility) target().setSpriteVisible(name, visible);
    for (const std::string& event : events) target().addPendingEvent(event, traceId);
    for (const int dialogueId : dialogueIds) target().addPendingDialogue(dialogueId);
}

}  // namespace tolven
