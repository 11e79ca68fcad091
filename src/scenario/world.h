#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/global.h"
#include "rooms/room.h"
#include "scenario/ids.h"
#include "scenario/line_files.h"

namespace tolven {

/// The house: its rooms, the one the player is in, and the names behind the data files' numbers.
class World {
public:
    World();

    // Names and numbers (world_tables.cpp). An unknown name gives kNoId, an unknown id no name.

    int tableIdByName(const std::string& name, Section table) const;
    std::string tableNameById(int id, Section table) const;
    int itemIdByName(const std::string& name) const;
    std::optional<std::string> itemNameById(int id) const;
    std::optional<std::string> cursorNameById(int id) const;
    std::string eventNameById(int id) const;
    int roomIdByName(const std::string& name) const;
    std::string roomNameById(int id) const;
    /// A name that has no number yet is given one.
    int blockIdByName(const std::string& name);
    std::string blockNameById(int id) const;
    /// Empty when there is no such text.
    std::string dialogueTextById(int id) const;

    /// The wave that a kind of floor plays.
    std::optional<std::string> findStepSound(int id) const;
    void setStepSound(std::string wave) { stepSound_ = std::move(wave); }
    const std::string& stepSound() const { return stepSound_; }

    // Rooms (world_rooms.cpp). Whatever is not there is a null pointer.

    /// Makes the room current, and first makes it if it is new.
    void openRoom(const std::string& name);
    Room* findRoom(const std::string& name);
    RoomBlock* findBlock(const std::string& roomName, const std::string& blockName);

    Room* currentRoom() { return currentRoom_; }
    /// The block on screen.
    RoomBlock* currentBlock();
    /// Its hot spot that was last under the pointer, and that hot spot's reaction in question.
    RoomRect* currentRect();
    RectProcess* currentProcess();

    /// Makes them current without entering them.
    bool selectRoomAndBlock(const std::string& roomName, const std::string& blockName);
    /// Changes rooms: stops the sounds, waits for the room's disc, and shows the block at once.
    void enterRoom(const std::string& roomName, const std::string& blockName);
    /// Moves within the current room.
    void enterBlock(const std::string& blockName);
    void showBlockSprite(const std::string& roomName, const std::string& blockName, int rectId,
                         const std::string& spriteName);
    void updateCurrentBlock();

    /// Notes whether the pointer is on a hot spot now, and tells whether it was in the last pass.
    bool exchangeBlockHoverFlag(bool hovering) { return std::exchange(blockHoverFlag_, hovering); }

    // The scenario (world_records.cpp).

    /// The dialogue, the traces' names and the rooms. False, after the player was told, when the
    /// scenario cannot be read.
    bool loadBaseScenario(std::string_view fileName);
    /// Builds the scenario or restores a saved game.
    void applyRecords(std::string_view text);

    // Saved games (world_saves.cpp).

    /// A save file that has been read and found fit for this scenario.
    struct SavedGame {
        std::string path;
        std::string text;
    };

    /// False, after the player was told, when the file is still what it was before.
    bool saveState(std::string_view fileName);
    /// Changes nothing. None, after the player was told, when the file cannot be loaded.
    std::optional<SavedGame> readSavedGame(std::string_view fileName);
    /// Applies it and enters its place. The last play must have been torn down.
    void loadSavedGame(const SavedGame& savedGame);

private:
    friend class RecordInterpreter;

    /// The head of the saved game that was applied last.
    struct SavedHead {
        int playHours = 0;
        int playMinutes = 0;
        std::string roomName;
        std::string blockName;
    };

    void loadDataTables();
    void loadDialogueAndTraces();
    std::optional<std::string> findName(int id, Section table) const;
    /// Shows "file open error" when the file is missing or its length is wrong.
    static std::optional<std::string> readRecordText(std::string_view fileName);

    DataTables tables_;
    NameTable blockNames_;
    NameTable traceNames_;
    std::map<int, std::string> dialogueTexts_;
    std::string stepSound_ = "Efootstep";

    std::map<std::string, Room> rooms_;
    Room* currentRoom_ = nullptr;
    bool blockHoverFlag_ = true;
    SavedHead saved_;
};

extern Global<World> world;

}  // namespace tolven
