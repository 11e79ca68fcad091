/*
 * Builds the game's text files in memory, line by line. The writers differ only in how they shape
 * an entry; `line()` converts the text to code page 949 and ends it with a newline.
 */
#include "writers/line_writers.h"

#include "platform/code_page.h"

namespace tolven {

void LineWriter::line(std::string_view text) {
    bytes_ += toCp949(text) + '\n';
}

NameListWriter& NameListWriter::begin(std::string_view section) {
    line("# " + std::string(section) + " START");
    return *this;
}

// Without a text the line is the bare name; with one it is "name : text".
NameListWriter& NameListWriter::name(std::string_view name, std::string_view text) {
    line(text.empty() ? std::string(name) : std::string(name) + " : " + std::string(text));
    return *this;
}

NameListWriter& NameListWriter::end(std::string_view section) {
    line("# " + std::string(section) + " END");
    return *this;
}

// Each entry takes three lines: for 200 these are "#200", the text and a closing "&".
IndexWriter& IndexWriter::entry(int id, std::string_view text) {
    line('#' + std::to_string(id));
    line(text);
    line("&");
    return *this;
}

ExplanationWriter& ExplanationWriter::entry(int number, std::string_view text) {
    line('#' + std::to_string(number));
    line(text);
    line("*");
    return *this;
}

KeyValueWriter& KeyValueWriter::key(std::string_view key, std::string_view value) {
    line(std::string(key) + " : " + std::string(value));
    return *this;
}

// `this->` is needed because the parameter `key` hides the method.
KeyValueWriter& KeyValueWriter::key(std::string_view key, int value) {
    return this->key(key, std::to_string(value));
}

KeyValueWriter& KeyValueWriter::nextStep() {
    line("&");
    return *this;
}

}  // namespace tolven
