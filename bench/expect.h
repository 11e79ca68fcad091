#pragma once

#include <stdexcept>
#include <string>

namespace tolven {

/// Ends the run when a benchmark is not doing the work that its name promises.
inline void expect(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(std::string("expected ") + what);
}

}  // namespace tolven
