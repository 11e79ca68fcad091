/*
 * Writes records in the form that RecordReader takes apart. An entry is built on the side and
 * joins the text as a whole or, if one of its texts would not survive reading, goes to
 * entriesLeftOut_.
 */
#include "scenario/save_text.h"

#include <utility>

#include "media/decimal.h"
#include "scenario/ids.h"
#include "scenario/record_text.h"

namespace tolven {
namespace {

std::string spell(Opcode opcode) {
    return std::to_string(static_cast<int>(opcode));
}

// The reader would cut a longer text, end it at ';' or a zero byte, and apply() would drop a
// leading -1.
bool readsBack(std::string_view text) {
    constexpr std::string_view kEndsOfText{";\0", 2};
    return text.size() <= kLongestDataField && leadingNumber(text) != kNoId &&
           text.find_first_of(kEndsOfText) == std::string_view::npos;
}

}  // namespace

bool SaveText::addEntry(std::initializer_list<DataRecord> records) {
    std::string entry;
    bool readable = true;
    for (const auto& [opcode, argument] : records) {
        entry += spell(opcode) + ':';
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            entry += *text;
            readable = readable && readsBack(*text);
        } else {
            entry += std::to_string(std::get<int>(argument));
        }
        entry += ';';
    }

    if (readable) text_ += entry;
    else entriesLeftOut_.push_back(std::move(entry));
    return readable;
}

void SaveText::addStructural(Opcode opcode) {
    text_ += '#' + spell(opcode) + ';';
}

}  // namespace tolven
