#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "writers/game_folder.h"

namespace tolven {

/// A game folder whose copies share the files' bytes, so that many tests can each start from one
/// big house. Paths are spelt as in a GameFolder, and ASCII case does not matter.
class SharedFolder {
public:
    using Bytes = std::shared_ptr<const std::string>;

    SharedFolder() = default;
    SharedFolder(GameFolder folder);

    /// Null when there is no such file.
    Bytes find(std::string_view path) const;
    bool hasFolder(std::string_view name) const;
    void put(std::string_view path, std::string bytes);
    void erase(std::string_view path);

    std::vector<std::string> paths() const;
    /// A copy of everything.
    GameFolder toGameFolder() const;

    /// The one spelling of all that mean the same file.
    static std::string keyOf(std::string_view path);

private:
    struct File {
        std::string path;
        Bytes bytes;
    };

    std::map<std::string, File> files_;
};

}  // namespace tolven
