/*
 * Sets a marked-up text into pages of coloured words in one walk from front to back. The main loop
 * hands spaces, words and marks to their own methods, which share the current line, colour, tag
 * and name state. Words pass through place, which breaks full lines, and store, which copies them
 * into the page. Lines and pages can end at any point, and the colour, tag and name state carry
 * over.
 */
#include "ui/text_layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/code_page.h"

namespace tolven {
namespace {

// In code page 949 none of these occurs as the second byte of a character, so a search by bytes
// cannot cut one in half. Those without a case in obey end a word and are not shown.
constexpr std::string_view kWordEnders = " []{}<>@&*/%~";
constexpr int kMostWordsOnALine = 10;

struct Ink {
    std::string_view upperCaseTag;
    std::string_view lowerCaseTag;
    TextColour colour;
    Colour value;
};

/// In the order of TextColour.
constexpr Ink kInks[] = {
    {"T", "t", TextColour::Plain, 0x9AB4C9},   {"B", "b", TextColour::Blue, 0xC07E53},
    {"P", "p", TextColour::Purple, 0xB58EBE},  {"R", "r", TextColour::Red, 0x1A1AC6},
    {"BA", "ba", TextColour::Black, 0x0A0A0A},
};

/// The most whole characters that fit into so many bytes, but never none.
std::string_view fittingPart(std::string_view word, std::size_t bytes) {
    // Starts with one whole character whatever the limit, so the loop in takeWord always moves on.
    // With 5 bytes and three two-byte characters, the result is the first two, 4 bytes.
    std::size_t length = cp949CharacterLength(word);
    while (length < word.size()) {
        const std::size_t longer = length + cp949CharacterLength(word.substr(length));
        if (longer > bytes) break;
        length = longer;
    }
    return word.substr(0, length);
}

/// Walks once through a text and sets its words into pages.
class Typesetter {
public:
    Typesetter(std::string_view text, int linesPerPage, int bytesPerLine)
        : text_(text),
          linesPerPage_(linesPerPage),
          bytesPerLine_(std::max(bytesPerLine, 0)),
          lastTagEnd_(text.rfind(']')),
          lastNameEnd_(text.rfind('}')) {}

    TextLayout run() && {
        while (position_ < text_.size()) {
            if (text_[position_] == ' ') skipSpaces();
            else if (kWordEnders.find(text_[position_]) == kNowhere) takeWord();
            else obey(text_[position_++]);
        }
        // A text that ends in '~' has stored its page already and gets no empty one after it.
        if (!page_.empty()) endPage();
        return {std::move(pages_), markedPart()};
    }

private:
    static constexpr std::size_t kNowhere = std::string_view::npos;

    void skipSpaces() {
        position_ = text_.find_first_not_of(' ', position_);
        // A run of spaces counts as one byte.
        ++bytesOnLine_;
    }

    void obey(char mark) {
        switch (mark) {
        case '/': breakLine(); break;
        case '~': endPage(); break;
        case '[': openTag(); break;
        case ']': closeTag(); break;
        case '{': inName_ = liesAhead(lastNameEnd_); break;
        case '}': closeName(); break;
        default: break;
        }
    }

    /// A bracket that is never closed is passed over, or it would swallow the rest of the text.
    bool liesAhead(std::size_t closer) const { return closer != kNowhere && closer >= position_; }

    void openTag() {
        if (!liesAhead(lastTagEnd_)) return;
        tagSetsColour_ = !tagSetsColour_;
        inTag_ = true;
    }

    void closeTag() {
        // In "[R]stop[R] go" the first tag makes "stop" red and the second, whatever its letters,
        // returns to plain for "go". An unknown tag in the first place leaves the colour as it
        // was.
        if (!tagSetsColour_) colour_ = TextColour::Plain;
        else if (inTag_) colour_ = colourIndexOf(lastWord_).value_or(colour_);
        inTag_ = false;
    }

    void closeName() {
        // The held word is the last one and gets the closing bracket: "{Ann Lee}" is stored as
        // "[Ann" and "Lee]", "{Ann}" as "[Ann]".
        storeNameWord(nameWord_.value_or(lastWord_), "]");
        inName_ = false;
        nameBegun_ = false;
        breakLine();
        colour_ = TextColour::Plain;
    }

    void storeNameWord(std::string_view word, std::string_view ending) {
        std::string shown = nameBegun_ ? "" : "[";
        store(shown.append(word).append(ending), TextColour::Blue);
        nameBegun_ = true;
        nameWord_.reset();
    }

    void takeWord() {
        const std::size_t end = text_.find_first_of(kWordEnders, position_);
        std::string_view word = text_.substr(position_, end - position_);
        position_ = end;

        const bool endsAside = word.find(')', 1) != kNowhere;
        // Set before the word is placed, so all of "door(it" is red; the matching reset waits
        // until the word with ')' is placed. A parenthesis at the very start of a word does not
        // count.
        if (word.find('(', 1) != kNowhere) colour_ = TextColour::Red;
        while (!word.empty()) {
            const std::string_view part = fittingPart(word, bytesPerLine_);
            place(part);
            word.remove_prefix(part.size());
        }
        if (endsAside) colour_ = TextColour::Plain;
    }

    /// A tag's letters take room on the line too, although they are not shown.
    void place(std::string_view word) {
        // The held word belongs to the line so far, so it is stored before a break for the new
        // one.
        if (nameWord_ && !inTag_) storeNameWord(*nameWord_, "");
        // With 10 bytes to a line, "hello" and a space make 6, and "world" would make 11, so it
        // starts a new line. The first word of a line never breaks, which would only leave an
        // empty line.
        if (bytesOnLine_ > 0 && bytesOnLine_ + word.size() > bytesPerLine_) breakLine();
        bytesOnLine_ += word.size();
        // Kept for tag letters too, as closeTag reads the colour from it.
        lastWord_ = word;

        if (inTag_) return;
        if (inName_) nameWord_ = word;
        else store(word, colour_);
    }

    void store(std::string_view word, TextColour colour) {
        if (wordsOnLine_ == kMostWordsOnALine) {
            breakLine();
            // The break reset the count, though this word now stands on the new line.
            bytesOnLine_ = word.size();
        }
        page_.push_back({std::string(word), line_, colour});
        ++wordsOnLine_;
    }

    void breakLine() {
        if (line_ + 1 == linesPerPage_) endPage();
        else startLine(line_ + 1);
    }

    void endPage() {
        pages_.push_back(std::exchange(page_, {}));
        startLine(0);
    }

    void startLine(int line) {
        line_ = line;
        bytesOnLine_ = 0;
        wordsOnLine_ = 0;
    }

    std::optional<std::string> markedPart() const {
        const std::size_t opener = text_.rfind('<');
        if (opener == kNowhere) return std::nullopt;
        const std::string_view rest = text_.substr(opener + 1);
        // Without a '>' the part runs to the end of the text. With several marked parts the last
        // counts: "a<b>c<d>" gives "d".
        return std::string(rest.substr(0, rest.find('>')));
    }

    const std::string_view text_;
    const int linesPerPage_;
    const std::size_t bytesPerLine_;
    const std::size_t lastTagEnd_;
    const std::size_t lastNameEnd_;
    std::size_t position_ = 0;

    std::vector<Page> pages_;
    Page page_;
    int line_ = 0;
    std::size_t bytesOnLine_ = 0;
    int wordsOnLine_ = 0;
    std::string_view lastWord_;

    TextColour colour_ = TextColour::Plain;
    bool inTag_ = false;
    bool tagSetsColour_ = false;  ///< Tags take turns: one sets a colour, the next takes it back.

    bool inName_ = false;
    bool nameBegun_ = false;
    std::optional<std::string_view> nameWord_;  ///< Held back until we know if it is the last.
};

}  // namespace

std::optional<TextColour> colourIndexOf(std::string_view tag) {
    for (const Ink& ink : kInks) {
        // Mixed case such as "Ba" matches neither form and gives none.
        if (tag == ink.upperCaseTag || tag == ink.lowerCaseTag) return ink.colour;
    }
    return std::nullopt;
}

Colour colourValueOf(TextColour colour) {
    return kInks[static_cast<int>(colour)].value;
}

TextLayout layOutText(std::string_view text, int linesPerPage, int bytesPerLine) {
    return Typesetter(text, linesPerPage, bytesPerLine).run();
}

}  // namespace tolven
