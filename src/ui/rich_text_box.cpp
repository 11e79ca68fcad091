/*
 * Lays a text out into pages once, when it is set, and then reveals the current page by one more
 * word with each draw. The state that draw leaves behind tells whether words, pages or nothing
 * remain, and nextPage moves on without touching it until the next draw.
 */
#include "ui/rich_text_box.h"

#include <ranges>
#include <utility>

#include "media/display_device.h"
#include "rooms/hero_state.h"
#include "rooms/rect_process.h"
#include "scenario/world.h"

namespace tolven {
namespace {

constexpr int kWideByte = 8;
constexpr int kNarrowByte = 6;
constexpr Point kShadowOffset{2, 2};

}  // namespace

// Line and page sizes count only for texts set afterwards; the corner and line height also move a
// text already laid out.
void RichTextBox::setLayout(int linesPerPage, int bytesPerLine, Point corner, int lineHeight) {
    linesPerPage_ = linesPerPage;
    bytesPerLine_ = bytesPerLine;
    corner_ = corner;
    lineHeight_ = lineHeight;
}

void RichTextBox::clear() {
    pages_.clear();
    page_ = 0;
    wordsShown_ = 1;
    // Or a click left over from the last text would close the next before it was seen.
    state_ = State::Revealing;
}

void RichTextBox::setText(std::string_view text) {
    clear();
    layout(text);
}

void RichTextBox::setTaggedText(std::string_view text, Case which) {
    // Set before the layout, which files the marked part under this case.
    case_ = which;
    setText(text);
}

void RichTextBox::layout(std::string_view text) {
    auto [pages, markedPart] = layOutText(text, linesPerPage_, bytesPerLine_);
    pages_ = std::move(pages);
    if (!markedPart) return;
    // Without a running reaction the marked part is dropped, but the pages stay.
    if (const RectProcess* reaction = world->currentProcess()) {
        heroState->setProcessText(reaction->id(), case_, std::move(*markedPart));
    }
}

void RichTextBox::draw() {
    displayDevice->backBuffer().setFontSize(fontSize_);
    if (page_ >= pages_.size()) {
        state_ = State::LastPage;
        return;
    }

    const Page& page = pages_[page_];
    drawWords(page);
    // With three words after clear, the draws show 1, 2 and 3 words, and the third ends the
    // revealing.
    if (wordsShown_ < page.size()) {
        ++wordsShown_;
        state_ = State::Revealing;
    } else {
        state_ = page_ + 1 < pages_.size() ? State::MorePages : State::LastPage;
    }
}

void RichTextBox::drawWords(const Page& page) const {
    Surface& target = displayDevice->backBuffer();
    const int byteWidth = narrow_ ? kNarrowByte : kWideByte;
    Point pen = corner_;
    int line = 0;
    for (const Word& word : page | std::views::take(wordsShown_)) {
        // Empty lines take no room.
        if (std::exchange(line, word.line) != word.line) pen = {corner_.x, pen.y + lineHeight_};
        target.drawText(pen + kShadowOffset, colourValueOf(TextColour::Black), word.text);
        target.drawText(pen, colourValueOf(word.colour), word.text);
        // The width follows from bytes, plus one for the space: four wide bytes move the pen 5 * 8
        // = 40.
        pen.x += static_cast<int>(word.text.size() + 1) * byteWidth;
    }
}

void RichTextBox::nextPage() {
    ++page_;
    wordsShown_ = 0;
}

}  // namespace tolven
