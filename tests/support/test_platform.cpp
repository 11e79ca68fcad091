/*
 * Empties the records of several devices together, resets those that a new run must find fresh,
 * and keeps the log and the running mark.
 */
#include "support/test_platform.h"

#include "support/record.h"

namespace tolven {

void TestPlatform::clearRecords() {
    audio_.played.clear();
    movies_.played.clear();
    window_.messageBoxes.clear();
    logLines.clear();
    files_.opened.clear();
    files_.missing.clear();
}

void TestPlatform::restart() {
    window_.reset();
    mouse_.reset();
    cdPlayer_.close();
}

void TestPlatform::setRunningMark(std::string_view text) {
    // On a fault the earlier mark stays.
    if (faults_.works(Call::SetRunningMark)) runningMark_ = text;
}

void TestPlatform::log(std::string_view line) {
    addToRecord(logLines, std::string(line));
}

}  // namespace tolven
