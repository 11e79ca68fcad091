#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/cases.h"
#include "rooms/control_room.h"
#include "rooms/reaction_records.h"
#include "scenario/ids.h"

namespace tolven {

enum class ProcessKind { Sprite, Event, Jump, Unknown };

/// The scenario's kind words are all in capitals or all in small letters.
ProcessKind processKindByName(std::string_view word);

/// Traces that the hero must hold and items that he must own.
struct Conditions {
    std::vector<int> traces;
    std::vector<int> items;

    /// An empty list never holds.
    bool hold() const;
};

/// What the hero says in one case of a reaction.
struct Lines {
    std::vector<int> dialogueIds;
    bool random = false;
    bool repeat = false;
    std::string extraText;  ///< An animation that plays with each page.
};

/// All that the scenario says of a reaction. Each record is there only if the scenario made it.
struct ReactionScript {
    // When it runs.
    Conditions activation;  ///< Lets it run on a hot spot that is not active.
    Conditions extinction;  ///< Makes it do nothing.
    bool runsOnClick = true;
    bool isContinue = false;  ///< Passing does not use it up.
    int hoverDelayMs = -1;    ///< Runs it after the pointer has rested this long.
    bool hoverRepeat = false;
    int cursorKind = kNoId;

    // What the OK case needs.
    std::vector<int> traceConditions;
    std::vector<int> itemConditions;
    bool itemConditionReserved = false;  ///< The item is needed every time, not just the first.
    bool clickCountReload = false;
    bool needsFlashlight = false;
    bool keepFlashlight = false;

    // What it does.
    std::optional<ItemRecord> itemRecord;
    std::optional<TextEventRecord> textEventRecord;
    std::optional<MovieJumpRecord> movieJumpRecord;
    std::optional<HeroSetRecord> heroSetRecord;
    std::optional<SoundData> soundData;
    Cases<Lines> lines;
    std::map<std::string, bool> connectionRects;
    std::map<std::string, bool> controlSprites;
    std::vector<ControlRoom> controls;
    int stepSound = kNoId;

    // Unread.
    std::string iconName;
    bool prevRectExtinct = false;
    bool spare = false;
    std::optional<int> firstClickValue;
    std::optional<int> secondClickValue;
};

/// A reaction: one thing that a hot spot can do. How far its lines, its click count, its hover
/// timer and its need of the flashlight have got is not part of a saved game, and lasts for the
/// run. That working state is kept here, beside the script, which stays as the scenario wrote it.
class RectProcess {
public:
    enum class HoverTimer { Spent, Waiting, Fired };

    /// Comes with the empty record of its kind.
    RectProcess(ProcessKind kind, int id);

    ProcessKind kind() const { return kind_; }
    int id() const { return id_; }
    ReactionScript& script() { return script_; }
    const ReactionScript& script() const { return script_; }

    void newHeroSetRecord();
    void newSoundData() { script_.soundData = SoundData{}; }
    void addControl() { script_.controls.emplace_back(); }
    /// A name is given first, and its value by the next record; without a name that does nothing.
    void setConnectionRectName(std::string name);
    void addConnectionRect(bool active);
    void setControlSpriteName(std::string name);
    void addControlSprite(bool visible);

    /// Makes the OK case wait for the last of so many clicks.
    void setClickCount(int clicks);
    /// False while clicks are still missing.
    bool countClick();
    HoverTimer hoverDelayElapsed();
    bool needsFlashlight() const { return script_.needsFlashlight && !flashlightDropped_; }
    /// What has been seen by the flashlight needs it no more, unless the scenario says so.
    void noteFlashlightLit() { flashlightDropped_ |= !script_.keepFlashlight; }
    /// Empty when there is nothing more to say. A list that does not repeat is used up after its
    /// last line, and an empty one by the first asking.
    std::string nextLine(Case which);

    /// Switches the hot spots and sprites of the block on screen.
    void applyBlockChanges() const;
    void applyControls(Case which) const;
    /// The deed of the OK case: shows the sprite or offers the item, starts the event, or jumps.
    void runEventData() const;
    /// The deed of the NOT case, for a reaction that has one.
    void runNotCase() const;

    bool offersItem() const { return script_.itemRecord && script_.itemRecord->itemId; }
    /// Then its changes wait for the player's yes.
    bool asksBeforeTaking() const { return offersItem() && !script_.itemRecord->takeAtOnce; }
    /// Documents always have room.
    bool offeredItemHasRoom() const;
    /// Moves the offered item from the room to the bag or to the documents.
    void takeOfferedItem() const;

private:
    void switchSprite(Case which) const;
    void startEvent(Case which) const;
    void jump(Case which) const;
    void offerItem() const;
    void noteItemConditionMet() const;

    ProcessKind kind_;
    int id_;
    ReactionScript script_;
    std::string pendingRectName_;
    std::string pendingSpriteName_;

    Cases<std::size_t> nextLine_;
    int clickCount_ = 0;
    std::optional<std::int64_t> clicksMissing_;
    bool hoverDelaySpent_ = false;
    bool flashlightDropped_ = false;
};

}  // namespace tolven
