#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "media/display_object.h"
#include "platform/staged_file.h"
#include "scenario/save_summary.h"
#include "ui/button.h"
#include "ui/menu_screen_state.h"

namespace tolven {

/// The three save slots, each with a picture of its room and its play time. The `mode` of its
/// operations is Save, Load or LoadFromTitle.
class SaveLoadScreen {
public:
    static constexpr std::size_t kSlotCount = 3;

    SaveLoadScreen();

    /// Reads the slots as they are on the disk now.
    void build();
    /// One pass. Answers the state that follows, which is BackToGame after a load.
    MenuScreenState update(MenuScreenState mode);
    void draw(SpriteSheet& sprites, MenuScreenState mode);
    /// What the save writer wrote into the slot being saved, for the slot to show once it is saved.
    void setSlotPlayTime(PlayTime playTime) { writtenPlayTime_ = playTime; }

private:
    struct Slot {
        std::optional<PlayTime> playTime{};  ///< None while the slot is empty.
        DisplayObject thumbnail{};
    };

    static Slot readSlot(std::size_t slot);
    /// Stages the picture of the block on screen in the file, and answers it as the slot shows it.
    static DisplayObject captureSlotThumbnail(StagedFile& file);
    void saveSlot(std::size_t slot);
    /// False, with the running game untouched, when the slot cannot be loaded.
    static bool loadSlot(std::size_t slot);

    ButtonGroup<std::size_t> pictureButtons_;
    std::array<Slot, kSlotCount> slots_;
    std::optional<PlayTime> writtenPlayTime_;
};

}  // namespace tolven
