#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "scenario/opcode.h"

namespace tolven {

/// The record text of a saved game while it is being written. The format has no escapes, so an
/// entry with a text that would not read back as it stands is left out whole.
class SaveText {
public:
    struct DataRecord {
        Opcode opcode;
        std::variant<int, std::string_view> argument;
    };

    /// Records that make no sense without each other, such as a key and its value. False when they
    /// were left out.
    bool addEntry(std::initializer_list<DataRecord> records);
    void add(Opcode opcode, int number) { addEntry({{opcode, number}}); }
    bool add(Opcode opcode, std::string_view text) { return addEntry({{opcode, text}}); }
    void addStructural(Opcode opcode);

    const std::string& text() const { return text_; }
    const std::vector<std::string>& entriesLeftOut() const { return entriesLeftOut_; }

private:
    std::string text_;
    std::vector<std::string> entriesLeftOut_;
};

}  // namespace tolven
