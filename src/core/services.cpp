#include "core/services.h"

#include <cstdlib>

#include "platform/window.h"

namespace tolven {

Global<Platform> platform;

void seedRandom() {
    std::srand(platform->wallSeconds());
}

int randomBelow(int count) {
    return std::rand() % count;
}

std::string dataPath(std::string_view fileName) {
    return std::string("Data\\").append(fileName);
}

void showFailure(std::string_view text, std::string_view detail) {
    platform->window().showMessageBox({.text = std::string(text), .detail = std::string(detail)});
}

void logBadFile(std::string_view path, std::string_view what) {
    platform->log(std::string(path).append(": ").append(what));
}

}  // namespace tolven
