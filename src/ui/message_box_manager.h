#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/global.h"
#include "rooms/cases.h"
#include "ui/rich_text_box.h"

namespace tolven {

enum class MessageBoxKind { None, Discard, PickUp, ItemText, Dialogue, Use, Combine };

/// The text boxes of the play screen, of which at most one is up. The dialogue box takes the
/// player's clicks and closes itself; the others stay until they are hidden.
class MessageBoxManager {
public:
    MessageBoxManager();

    /// The use box asks its own question, whatever the text.
    void showMessage(MessageBoxKind kind, std::string_view text);
    /// A reaction's line, whose marked part is remembered for that case.
    void showTaggedMessage(MessageBoxKind kind, std::string_view text, Case which);
    /// Also plays an animation of the block, and again with each new page.
    void showAnimatedMessage(MessageBoxKind kind, std::string_view text, Case which,
                             const std::string& animation);
    /// Asks the kind's own question about an item.
    void showPrompt(MessageBoxKind kind, int itemId);

    void hide() { visible_ = false; }
    /// Counts as visible, but draws nothing and lets clicks through.
    void blank();
    void clearAllBoxes();

    bool isVisible() const { return visible_; }
    bool showsDialogue() const { return visible_ && kind_ == MessageBoxKind::Dialogue; }
    /// Stays true until the next dialogue is shown.
    bool wasClosedByClick() const { return closedByClick_; }

    /// What the player would call the item that he was last asked about.
    const std::string& itemName() const { return itemName_; }
    void clearItemName() { itemName_.clear(); }

    /// Once for each rendered frame: turns the dialogue's pages, and draws the box that is up.
    void update();

private:
    /// Every kind but None has its box from the start.
    RichTextBox& box(MessageBoxKind kind) { return boxes_.at(kind); }
    void show(MessageBoxKind kind);
    void fill(MessageBoxKind kind, std::string_view text, std::optional<Case> which);
    void followDialogue(RichTextBox& dialogue);
    void playPageAnimation() const;

    std::map<MessageBoxKind, RichTextBox> boxes_;
    MessageBoxKind kind_ = MessageBoxKind::None;
    bool visible_ = false;
    bool closedByClick_ = false;
    std::optional<std::string> pageAnimation_;
    std::string itemName_;
};

extern Global<MessageBoxManager> messageBoxManager;

}  // namespace tolven
