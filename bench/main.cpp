// Measures the game's work and its references in one run, and prints the ratios.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "ratio_table.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        tolven::RatioTable table;
        benchmark::RunSpecifiedBenchmarks(&table);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "tolven_bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
