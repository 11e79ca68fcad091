/*
 * Small helpers that reach the machine through one global, so all but the random numbers and the
 * path need it in place before they are called. Reading a text file builds the path, reads, and
 * logs a failure in one go.
 */
#include "core/services.h"

#include <cstdlib>

#include "platform/file_system.h"
#include "platform/window.h"

namespace tolven {

Global<Platform> platform;

void seedRandom() {
    std::srand(platform->wallSeconds());
}

// `count` must not be 0. With 6 the answers run from 0 to 5.
int randomBelow(int count) {
    return std::rand() % count;
}

std::string dataPath(std::string_view fileName) {
    return std::string("Data\\").append(fileName);
}

std::string readTextFile(std::string_view fileName) {
    const std::string path = dataPath(fileName);
    // A missing file and an empty one both come out as an empty text, so a caller cannot tell them
    // apart.
    std::string text = platform->files().readWhole(Drive::gameFolder(), path).value_or("");
    if (text.empty()) logBadFile(path, "missing or empty");
    return text;
}

void showFailure(std::string_view text, std::string_view detail) {
    platform->window().showMessageBox({.text = std::string(text), .detail = std::string(detail)});
}

void logBadFile(std::string_view path, std::string_view what) {
    platform->log(std::string(path).append(": ").append(what));
}

}  // namespace tolven
