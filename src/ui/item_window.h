#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/global.h"
#include "media/display_object.h"
#include "scenario/item.h"
#include "ui/sprite_sheet.h"

namespace tolven {

/// The bag's ten slots, and the window that shows one item at a time to be used, viewed, dropped or
/// combined. The items themselves belong to the database.
class ItemWindow {
public:
    static constexpr std::size_t kSlotCount = 10;

    /// The question that waits for the player's yes or no.
    enum class Pending { Nothing, Use, Drop };
    enum class Action { Use, View, Drop, Combine, SystemMenu, Previous, Next };

    // What is in the bag (item_window_bag.cpp).

    /// Takes what the current hot spot offers, and notes where it lay.
    bool addItem(int itemId);
    /// The item becomes the selected one; it is never in the bag twice. False when it is unknown,
    /// or, after the player was told, when the bag is full.
    bool addItemById(int itemId);
    bool hasFreeSlot() const { return findFreeSlot().has_value(); }
    static void tellBagIsFull();
    void removeItem(const std::string& name);
    /// For the end of a play.
    void reset() { play_ = {}; }

    const std::map<std::string, Item*>& items() const { return play_.items; }
    Item* selectedItem() const { return play_.selected; }
    /// The item that was last taken in the hand, for as long as it is in the bag.
    const Item* heldItem() const { return play_.held; }

    /// Uses the held item up, unless it is one that is kept. Answers the sound of its use.
    std::string consumeHeldItem();
    /// For a right click, which it uses up. False when there is no held item.
    bool retakeHeldItem();

    Pending pending() const { return play_.pending; }
    void clearActionFlags() { play_.pending = Pending::Nothing; }
    void useSelected();
    void dropSelected();

    // The window (item_window.cpp).

    /// Whether the name is that of a part of the window.
    static bool hasPartNamed(std::string_view name);
    /// Null for a name that is no part of the window.
    DisplayObject* addWindowSprite(std::string_view name);
    DisplayObject& addItemSprite(std::string_view name);

    /// Shows the item of the first slot.
    void open();
    void update();
    void draw();

private:
    enum class Direction { Backwards, Forwards };

    /// What the end of a play wipes. No pointer here leads to an item that is not in the bag.
    struct Play {
        // The bag twice over: by name for the saved game and the choice after an item leaves it,
        // and by slot for the window. Only put and takeOut change them, and always both.
        std::map<std::string, Item*> items;
        std::array<Item*, kSlotCount> slots{};
        std::size_t slotCursor = 0;  ///< Where the next scroll starts.
        Item* selected = nullptr;
        Item* held = nullptr;
        Item* combineSource = nullptr;  ///< Set while the player chooses the second item.
        Pending pending = Pending::Nothing;
        std::optional<Action> pointed;
    };

    std::optional<std::size_t> findSlot(const Item* item) const;
    std::optional<std::size_t> findFreeSlot() const { return findSlot(nullptr); }
    bool put(Item& item);
    void takeOut(const Item& item);
    void selectFirstByName();
    void select(std::size_t slot);
    void scroll(Direction direction);
    void takeInHand(Item& item);
    bool combine();

    static std::optional<Action> hitTest(Point pointer);
    bool isIdle() const { return !play_.combineSource && play_.pending == Pending::Nothing; }
    bool isHighlighted(Action action) const;
    void showGauge();
    void pointAt(std::optional<Action> action, std::string_view sound);
    void onRightClick();
    void onButton(Action action);
    bool accepts(Action action) const;
    void askToUse();
    void explainSelected() const;
    void askToDrop();
    void beginCombining();
    void finishCombining();
    static void openSystemMenu();
    void browse(Direction direction);

    SpriteSheet windowSprites_;
    SpriteSheet itemPictures_;
    Play play_;
};

extern Global<ItemWindow> itemWindow;

}  // namespace tolven
