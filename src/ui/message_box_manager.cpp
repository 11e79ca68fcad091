/*
 * Fills, shows and draws the text boxes of the play screen. The show functions put text into the
 * box of a kind and then make that kind the current one through show; update draws it in each
 * frame until it is hidden. A dialogue is also driven from update, which turns its pages, closes
 * it on a click and holds back clicks from the rest of the game meanwhile. The other kinds have no
 * such steps.
 */
#include "ui/message_box_manager.h"

#include "core/screen.h"
#include "media/input_devices.h"
#include "platform/code_page.h"
#include "scenario/world.h"
#include "ui/interface_bar.h"
#include "ui/item_name_table.h"

namespace tolven {

Global<MessageBoxManager> messageBoxManager;

namespace {

using enum MessageBoxKind;

constexpr int kLinesPerPage = 3;
constexpr int kLineHeight = 18;
constexpr Point kInItemWindow{200, 279};

struct BoxLayout {
    MessageBoxKind kind;
    int bytesPerLine;
    Point corner;
    FontSize font;
};

// Widths are in bytes, and a Hangul syllable takes two in CP949: 30 bytes hold 15 syllables, 35
// hold 17 with one byte over. None has no row and so no box, and box(None) would throw.
constexpr BoxLayout kBoxLayouts[] = {
    {Discard, 30, kInItemWindow, FontSize::Small},  {PickUp, 35, {140, 410}, FontSize::Normal},
    {ItemText, 30, kInItemWindow, FontSize::Small}, {Dialogue, 35, {130, 402}, FontSize::Normal},
    {Use, 30, kInItemWindow, FontSize::Small},      {Combine, 30, kInItemWindow, FontSize::Small},
};

std::optional<std::string_view> questionOf(MessageBoxKind kind) {
    switch (kind) {
    case Discard: return "아이템을 버리시겠습니까?"_cp949;
    case PickUp: return "습득 하시겠습니까?"_cp949;
    case Use: return "아이템을 사용하시겠습니까?"_cp949;
    case Combine: return "조합할 아이템을 선택하세요."_cp949;
    default: return std::nullopt;
    }
}

}  // namespace

MessageBoxManager::MessageBoxManager() {
    for (const BoxLayout& layout : kBoxLayouts) {
        RichTextBox& made = boxes_[layout.kind];
        made.setLayout(kLinesPerPage, layout.bytesPerLine, layout.corner, kLineHeight);
        made.setFontSize(layout.font);
        made.setNarrow(layout.font == FontSize::Small);
    }
}

void MessageBoxManager::showMessage(MessageBoxKind kind, std::string_view text) {
    fill(kind, text, std::nullopt);
    show(kind);
}

void MessageBoxManager::showTaggedMessage(MessageBoxKind kind, std::string_view text, Case which) {
    fill(kind, text, which);
    show(kind);
}

void MessageBoxManager::showAnimatedMessage(MessageBoxKind kind, std::string_view text, Case which,
                                            const std::string& animation) {
    showTaggedMessage(kind, text, which);
    // This must come after showTaggedMessage, because show drops the animation of the message
    // before.
    pageAnimation_ = animation;
    playPageAnimation();
}

void MessageBoxManager::showPrompt(MessageBoxKind kind, int itemId) {
    // An item without a row in itemNameTable gives an empty name. The name does not go into the
    // box; callers read it through itemName.
    itemName_ = itemNameTable->lookup(world->itemNameById(itemId).value_or("")).value_or("");
    if (const auto question = questionOf(kind)) box(kind).setText(*question);
    show(kind);
}

void MessageBoxManager::blank() {
    show(None);
}

void MessageBoxManager::clearAllBoxes() {
    // Only the texts go; whether a box is up, and which, stays as it was.
    for (auto& [kind, textBox] : boxes_) textBox.clear();
}

void MessageBoxManager::show(MessageBoxKind kind) {
    kind_ = kind;
    visible_ = true;
    pageAnimation_.reset();
}

void MessageBoxManager::fill(MessageBoxKind kind, std::string_view text,
                             std::optional<Case> which) {
    switch (kind) {
    case Dialogue:
        // Only a new dialogue resets this, so the other kinds leave the answer of wasClosedByClick
        // alone.
        closedByClick_ = false;
        if (which) box(kind).setTaggedText(text, *which);
        else box(kind).setText(text);
        break;
    case ItemText:
    case Combine: box(kind).setText(text); break;
    case Use: box(kind).setText(*questionOf(kind)); break;
    // Discard and PickUp end here and ignore the text; theirs is set by showPrompt.
    default: break;
    }
}

void MessageBoxManager::update() {
    if (!visible_) return;
    inputDevices->setClickSuppressed(kind_ == Dialogue);
    if (kind_ == None) return;

    RichTextBox& shown = box(kind_);
    // Following comes before drawing, so a page turned here is drawn in the same frame.
    if (kind_ == Dialogue) followDialogue(shown);
    shown.draw();
}

void MessageBoxManager::followDialogue(RichTextBox& dialogue) {
    switch (dialogue.state()) {
    case RichTextBox::State::Revealing: break;
    case RichTextBox::State::MorePages:
        if (!interfaceBar->blinkNextMark()) break;
        playPageAnimation();
        dialogue.nextPage();
        break;
    case RichTextBox::State::LastPage:
        if (!inputDevices->takeLeftClick()) break;
        closedByClick_ = true;
        hide();
        // The next update returns early because the box is hidden, so clicks must be let through
        // again here.
        inputDevices->setClickSuppressed(false);
        break;
    }
}

void MessageBoxManager::playPageAnimation() const {
    if (!pageAnimation_) return;
    if (RoomBlock* block = world->currentBlock()) block->setAnimationShown(*pageAnimation_, true);
    // The object may not be on the screen, and then there is nothing to restart.
    if (DisplayObject* animation = screen->findObject(LayerKey::Animations, *pageAnimation_)) {
        animation->restart();
    }
}

}  // namespace tolven
