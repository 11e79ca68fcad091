#pragma once

#include <memory>

namespace tolven {

class Platform;

/// Brings every manager to life on a machine, and ends them all with itself. Nothing of a run
/// outlives it, so the game can be started afresh in the same process.
class Managers {
public:
    explicit Managers(Platform& machine);
    ~Managers();

private:
    struct Lifetimes;
    std::unique_ptr<Lifetimes> lifetimes_;
};

}  // namespace tolven
