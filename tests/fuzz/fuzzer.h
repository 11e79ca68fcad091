#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolven {

// Each fuzzer defines these two.

/// Sound inputs to start from. They are written into the corpus folder as the fuzzer starts.
std::vector<std::string> seedInputs();
void fuzz(std::string_view input);

/// A promise of the code under test. Breaking it is a finding.
void require(bool holds, const char* promise);

}  // namespace tolven
