#pragma once

#include <string>
#include <string_view>

#include "scenario/opcode.h"

namespace tolven {

/// Writes a record text, as the scenario and the saved games are. Arguments are UTF-8.
class RecordWriter {
public:
    /// A record that begins with '#'.
    RecordWriter& structure(Opcode opcode, std::string_view argument = {});
    RecordWriter& structure(Opcode opcode, int argument);
    RecordWriter& record(Opcode opcode, std::string_view argument);
    RecordWriter& record(Opcode opcode, int argument);
    RecordWriter& append(const RecordWriter& other);

    /// The records so far, in code page 949.
    const std::string& text() const { return text_; }
    /// The whole file: the records, the closing record and the length.
    std::string bytes() const;

private:
    std::string text_;
};

}  // namespace tolven
