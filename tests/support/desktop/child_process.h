#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/desktop/temporary_folder.h"

namespace tolven {

/// Environment variables to set; one without a value is taken away.
using Environment = std::map<std::string, std::optional<std::string>>;

/// Changes this process's own environment.
void applyEnvironment(const Environment& environment);

/// Another program, run for a test. Neither it nor what it forks outlives this object, and it does
/// not outlive a test that crashes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {},
                          const std::filesystem::path& folder = ".");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }
    bool isRunning();
    void signal(int number);

    /// The exit status as a shell gives it: 128 plus the signal's number for a program that was
    /// killed. None when it does not end.
    std::optional<int> wait();

    // What it has written so far.
    std::string output() const { return streams_.read("output"); }
    std::string errors() const { return streams_.read("errors"); }

private:
    TemporaryFolder streams_;
    pid_t id_ = -1;
    std::optional<int> status_;
};

}  // namespace tolven
