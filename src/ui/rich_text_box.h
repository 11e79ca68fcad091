#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "media/surface.h"
#include "platform/pixels.h"
#include "rooms/cases.h"
#include "ui/text_layout.h"

namespace tolven {

/// A few lines of coloured text that appear word by word, one page at a time.
class RichTextBox {
public:
    enum class State { Revealing, MorePages, LastPage };

    void setLayout(int linesPerPage, int bytesPerLine, Point corner, int lineHeight);
    void setFontSize(FontSize size) { fontSize_ = size; }
    void setNarrow(bool narrow) { narrow_ = narrow; }

    void clear();
    /// The hero remembers the text's marked part for the running reaction, in the case last given.
    void setText(std::string_view text);
    void setTaggedText(std::string_view text, Case which);

    /// Once for each rendered frame: shows one word more than the last time.
    void draw();
    /// As of the last draw.
    State state() const { return state_; }
    void nextPage();

private:
    void layout(std::string_view text);
    void drawWords(const Page& page) const;

    int linesPerPage_ = 0;
    int bytesPerLine_ = 0;
    Point corner_;
    int lineHeight_ = 0;
    FontSize fontSize_ = FontSize::Normal;
    bool narrow_ = false;

    Case case_ = Case::Not;
    std::vector<Page> pages_;
    std::size_t page_ = 0;
    std::size_t wordsShown_ = 0;
    State state_ = State::Revealing;
};

}  // namespace tolven
