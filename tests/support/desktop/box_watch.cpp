#include "support/desktop/box_watch.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <string>

#include "support/desktop/wait_until.h"

namespace tolven {
namespace {

namespace fs = std::filesystem;

pid_t parentOf(const fs::path& process) {
    // The name in brackets may hold blanks and brackets itself, so the fields are read after it.
    std::ifstream file(process / "stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    char state = 0;
    pid_t parent = -1;
    std::istringstream(stat.substr(nameEnd + 1)) >> state >> parent;
    return parent;
}

/// Kills the children of this process that still run this same program: those that it forked and
/// that went on to run nothing else.
void killOwnCopies() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (parentOf(entry.path()) != ::getpid()) continue;
        if (fs::read_symlink(entry.path() / "exe", error) == program) {
            ::kill(std::stoi(name), SIGKILL);
        }
    }
}

}  // namespace

bool returnsInTime(const std::function<void()>& call) {
    std::promise<void> returned;
    auto watch = std::async(std::launch::async, [done = returned.get_future()] {
        if (done.wait_for(kLongestWait) == std::future_status::ready) return true;
        killOwnCopies();
        return false;
    });
    call();
    returned.set_value();
    return watch.get();
}

}  // namespace tolven
