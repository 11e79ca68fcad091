// Any bytes through every reader of the line files.

#include "fuzz/fuzz_house.h"
#include "fuzz/fuzzer.h"
#include "scenario/line_files.h"

namespace tolven {

// The result of find() is dereferenced unchecked, so the house must hold all five of these files.
std::vector<std::string> seedInputs() {
    std::vector<std::string> seeds;
    for (const char* path : {"Data/data.dat", "Data/rbindex.dat", "Data/itemexp.dlg",
                             "Data/tolven.itm", "Data/tolven.evt"}) {
        seeds.push_back(*fuzzHouse().find(path));
    }
    return seeds;
}

// The results of the first three parsers are dropped: they only have to get through the input. The
// lines are checked more closely below.
void fuzz(std::string_view input) {
    parseDataTables(input);
    parseIndexFile(input, kLongestDialogueLine);
    parseExplanations(input);

    for (const std::string_view line : splitLines(input, kLongestNameLine)) {
        require(line.size() <= kLongestNameLine, "no line is longer than asked for");
        require(line.find('\n') == std::string_view::npos, "a line is one line");
        const auto parsed = parseKeyLine(line);
        // A line without a key passes, and so does one that starts a step; any other key needs a
        // value.
        require(!parsed || parsed->startsStep || !parsed->value.empty(), "a key has a value");
    }
}

}  // namespace tolven
