// Any record text as a saved game, loaded from the title and played on.

#include "fuzz/fuzz_house.h"
#include "fuzz/fuzz_play.h"
#include "fuzz/fuzzer.h"
#include "fuzz/mutations.h"
#include "scenario/record_text.h"

namespace tolven {

/// The game as each tour leaves it, to be toured again.
std::vector<std::string> seedInputs() {
    std::vector<std::string> seeds;
    for (const std::string_view tour : kTours) {
        FuzzPlay run;
        run.startNewGame();
        run.play(tour);
        if (const auto text = run.save()) seeds.push_back(PlayInput{tour, *text}.bytes());
    }
    return seeds;
}

void fuzz(std::string_view input) {
    const auto [moves, text] = PlayInput::parse(input);
    FuzzPlay run;
    run.replaceFile("Data/savedata1.dat", recordTextFile(std::string(text)));
    run.replaceFile("Data/savedata2.dat", std::string(text));  // Its length is anything.
    run.loadFirstSlot();
    run.play(moves);
    run.save();
}

}  // namespace tolven

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return tolven::mutateRecordText(bytes, size, room, seed);
}
