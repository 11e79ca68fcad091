// Any markup in a box of any size. The first two bytes are its lines and its bytes to a line.

#include <algorithm>
#include <cstddef>
#include <map>

#include "fuzz/fuzzer.h"
#include "platform/code_page.h"
#include "ui/text_layout.h"

namespace tolven {
namespace {

constexpr std::string_view kMarks = " []{}<>@&*/%~";
constexpr std::size_t kNowhere = std::string_view::npos;

/// All but the marks and the tags.
std::string lettersOf(std::string_view text) {
    std::string letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[' && text.find(']', i) != kNowhere) i = text.find(']', i);
        else if (kMarks.find(text[i]) == kNowhere) letters += text[i];
    }
    return letters;
}

bool appearInOrder(std::string_view letters, std::string_view text) {
    for (const char shown : text) {
        if (letters.starts_with(shown)) letters.remove_prefix(1);
    }
    return letters.empty();
}

void checkNothingIsLost(std::string_view text, const TextLayout& layout) {
    std::string shown;
    for (const Page& page : layout.pages) {
        for (const Word& word : page) shown += word.text;
    }
    // The end of a name adds brackets, and without a name it repeats the last word.
    if (text.find('}') == kNowhere) require(shown == lettersOf(text), "the words are the text's");
    else require(appearInOrder(lettersOf(text), shown), "no word is lost");
}

/// Where only a mark parts two words, the blank that is drawn between them is not counted.
void checkPageFits(const Page& page, int lines, std::size_t bytes, bool countBlanks) {
    require(std::ranges::is_sorted(page, {}, &Word::line), "the lines go down the page");
    std::map<int, std::size_t> widths;
    for (const Word& word : page) {
        require(word.line >= 0 && word.line < lines, "the lines fit the page");
        if (word.colour == TextColour::Blue) continue;  // A name's brackets may overhang.
        if (countBlanks && widths.contains(word.line)) ++widths[word.line];
        require((widths[word.line] += word.text.size()) <= bytes, "the words fit the line");
    }
}

}  // namespace

std::vector<std::string> seedInputs() {
    return {
        "\2\41" +
            toCp949("{서윤 엄마}거기 [R]누구[R] 있어요?/<조용하다>~a(혼잣말 이다) [ba]끝[ba]"),
        "\1\6one two three-and-a-long-one a b c d e f g h i j k l",
    };
}

void fuzz(std::string_view input) {
    if (input.size() < 2) return;
    const int lines = 1 + static_cast<unsigned char>(input[0]) % 4;
    const int bytes = 2 + static_cast<unsigned char>(input[1]) % 64;
    const std::string_view text = input.substr(2);

    const TextLayout layout = layOutText(text, lines, bytes);
    checkNothingIsLost(text, layout);
    const bool countBlanks = text.find_first_of("[]{}<>@&*%") == kNowhere;
    for (const Page& page : layout.pages) checkPageFits(page, lines, bytes, countBlanks);
}

}  // namespace tolven
