/*
 * Builds the text of numbered records, each closed by a semicolon. Arguments are converted to code
 * page 949 as they come in, so append() can join two texts as they are.
 */
#include "writers/record_writer.h"

#include "platform/code_page.h"
#include "writers/little_endian.h"

namespace tolven {

RecordWriter& RecordWriter::structure(Opcode opcode, std::string_view argument) {
    text_ += '#';
    // If the opcode's number were 12, argument "3" would give "#12:3;" and no argument "#12;",
    // without the colon. An int argument of 0 is the text "0", so it is kept.
    if (!argument.empty()) return record(opcode, argument);
    text_ += std::to_string(static_cast<int>(opcode)) + ';';
    return *this;
}

RecordWriter& RecordWriter::structure(Opcode opcode, int argument) {
    return structure(opcode, std::to_string(argument));
}

RecordWriter& RecordWriter::record(Opcode opcode, std::string_view argument) {
    text_ += std::to_string(static_cast<int>(opcode)) + ':' + toCp949(argument) + ';';
    return *this;
}

RecordWriter& RecordWriter::record(Opcode opcode, int argument) {
    return record(opcode, std::to_string(argument));
}

RecordWriter& RecordWriter::append(const RecordWriter& other) {
    text_ += other.text_;
    return *this;
}

std::string RecordWriter::bytes() const {
    // The closing record goes onto a copy, which leaves this writer open for more. The length
    // counts that record but not its own four bytes.
    const std::string closed = RecordWriter(*this).structure(Opcode::FileEnd).text();
    return closed + bytes32(std::ssize(closed));
}

}  // namespace tolven
