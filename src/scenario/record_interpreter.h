#pragma once

#include "scenario/record_text.h"

namespace tolven {

class Item;

/// Applies the records of one text. Each acts on whichever room, block, hot spot or reaction is
/// current; a record whose target does not exist is ignored, and so is an unknown one. Every opcode
/// has one target, so the first handler that knows a record is the only one that gets it.
class RecordInterpreter {
public:
    void apply(const Record& record);

private:
    // The scenario (record_interpreter.cpp).
    void openObject(const Record& record);

    // A saved game (record_interpreter_saves.cpp). Each answers whether the record was its own.
    bool applyToSavedGame(const Record& record);
    static bool applyToSavedHead(const Record& record);
    bool applyToBag(const Record& record);

    // Saved games name hot spots and reactions by these running numbers.
    int nextRectId_ = 0;
    int nextProcessId_ = 0;
    Item* bagItem_ = nullptr;
};

}  // namespace tolven
