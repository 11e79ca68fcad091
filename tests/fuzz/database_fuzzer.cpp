// Any text as one of the line files, played: items, events, names and dialogue.

#include "fuzz/fuzz_house.h"
#include "fuzz/fuzz_play.h"
#include "fuzz/fuzzer.h"
#include "fuzz/mutations.h"

namespace tolven {

/// The first line of the input's file is one of these paths, and the rest goes there.
constexpr std::string_view kPaths[] = {
    "Data/tolven.itm",  "Data/tolven.evt",    "Data/data.dat",       "Data/rbindex.dat",
    "Data/itemexp.dlg", "Data/herotrace.dat", "Data/dialogData.dlg",
};

std::vector<std::string> seedInputs() {
    std::vector<std::string> seeds;
    for (const std::string_view path : kPaths) {
        const std::string file = std::string(path) + '\n' + *fuzzHouse().find(path);
        for (const std::string_view tour : kTours) seeds.push_back(PlayInput{tour, file}.bytes());
    }
    return seeds;
}

void fuzz(std::string_view input) {
    const auto [moves, file] = PlayInput::parse(input);
    for (const std::string_view path : kPaths) {
        if (!file.starts_with(std::string(path) + '\n')) continue;
        FuzzPlay run;
        run.replaceFile(path, std::string(file.substr(path.size() + 1)));
        run.startNewGame();
        run.play(moves);
        run.save();
    }
}

}  // namespace tolven

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return tolven::mutateLines(bytes, size, room, seed);
}
