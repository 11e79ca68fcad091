#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tolven {

/// Gathers the run's figures, and at its end prints each beside its reference and its target.
class RatioTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void keepLeast(const std::string& name, double value);
    void printRatios() const;
    void printProgramCosts() const;
    void printIdleCosts() const;

    /// Microseconds of processor time by benchmark, and counters by their own names. Whatever else
    /// the machine does can only add to a figure, so the least of the repetitions is kept.
    std::map<std::string, double> figures_;
};

}  // namespace tolven
