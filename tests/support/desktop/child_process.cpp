#include "support/desktop/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "support/desktop/wait_until.h"

namespace tolven {
namespace {

constexpr int kCannotRun = 127;
constexpr int kKilledBase = 128;

std::vector<std::string> environmentWith(Environment variables) {
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        variables.try_emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) {
        if (value) entries.push_back(name + '=' + *value);
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) pointers[i] = texts[i].data();
    return pointers;
}

void redirect(int stream, const std::filesystem::path& file) {
    ::dup2(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, DEFFILEMODE), stream);
}

}  // namespace

void applyEnvironment(const Environment& environment) {
    for (const auto& [name, value] : environment) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
}

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment,
                           const std::filesystem::path& folder) {
    // All memory is taken before the fork: another thread may hold the heap's lock during it.
    std::vector<std::string> entries = environmentWith(environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variables = pointersTo(entries);
    const std::filesystem::path outputFile = streams_ / "output";
    const std::filesystem::path errorFile = streams_ / "errors";

    id_ = ::fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    // A group of its own, set on both sides of the fork so that it holds whichever runs first.
    ::setpgid(id_ > 0 ? id_ : 0, 0);
    if (id_ > 0) return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A shell starts its background jobs deaf to SIGINT, and that is inherited.
    std::signal(SIGINT, SIG_DFL);
    redirect(STDOUT_FILENO, outputFile);
    redirect(STDERR_FILENO, errorFile);
    if (::chdir(folder.c_str()) == 0) ::execvpe(arguments[0], arguments.data(), variables.data());
    ::_exit(kCannotRun);
}

ChildProcess::~ChildProcess() {
    if (!isRunning()) return;
    // With whatever it has forked, such as a message box of SDL's that nobody closed.
    ::kill(-id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
}

bool ChildProcess::isRunning() {
    int status = 0;
    if (!status_ && ::waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBase + WTERMSIG(status);
    }
    return !status_;
}

void ChildProcess::signal(int number) {
    if (isRunning()) ::kill(id_, number);
}

std::optional<int> ChildProcess::wait() {
    return waitUntil([this] { return !isRunning(); }) ? status_ : std::nullopt;
}

}  // namespace tolven
