/*
 * Connects libFuzzer's entry points to the seedInputs() and fuzz() of the fuzzer it is linked
 * with. At the start the seeds go into the first argument that is a folder, or nowhere if there is
 * none. A promise that fails in require() aborts the process, which libFuzzer reports as a crash.
 */
#include "fuzz/fuzzer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "writers/game_folder.h"

namespace tolven {
namespace {

void writeSeeds(const std::filesystem::path& corpus) {
    GameFolder seeds;
    for (const std::string& input : seedInputs()) {
        seeds.try_emplace("seed" + std::to_string(seeds.size()), input);
    }
    writeFolder(seeds, corpus);
}

}  // namespace

void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace tolven

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const char* argument : std::span(*arguments, *count)) {
        if (!std::filesystem::is_directory(argument)) continue;
        tolven::writeSeeds(argument);
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    tolven::fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
