// Any record text as the scenario, played.

#include "fuzz/fuzz_house.h"
#include "fuzz/fuzz_play.h"
#include "fuzz/fuzzer.h"
#include "fuzz/mutations.h"
#include "scenario/record_text.h"

namespace tolven {

constexpr std::string_view kScenarioPath = "Data/tolven.tvd";

// The seeds share the house's own scenario text and differ only in the tour.
std::vector<std::string> seedInputs() {
    const std::string_view text = recordTextOf(*fuzzHouse().find(kScenarioPath)).value();
    std::vector<std::string> seeds;
    for (const std::string_view tour : kTours) seeds.push_back(PlayInput{tour, text}.bytes());
    return seeds;
}

// The input is the record text and not the file around it; recordTextFile() makes the file, which
// must be in place before the game starts.
void fuzz(std::string_view input) {
    const auto [moves, text] = PlayInput::parse(input);
    FuzzPlay run;
    run.replaceFile(kScenarioPath, recordTextFile(std::string(text)));
    run.startNewGame();
    run.play(moves);
    // Called for the promise that it checks; the text is not used.
    run.save();
}

}  // namespace tolven

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return tolven::mutateRecordText(bytes, size, room, seed);
}
