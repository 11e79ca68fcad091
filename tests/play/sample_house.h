#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "media/rect.h"
#include "support/shared_folder.h"

namespace tolven {

/// The sample as CTest's fixture wrote it, and a map of it read from its scenario.
class SampleHouse {
public:
    struct Spot {
        std::string name{};
        Bounds bounds{};
    };

    struct Block {
        std::string room{};
        std::vector<Spot> spots{};
        std::set<std::string> sprites{};
        std::set<std::string> animations{};
    };

    /// Tests must not save there.
    static std::filesystem::path path();
    /// Read once for each test program.
    static const SampleHouse& get();

    const SharedFolder& folder() const { return folder_; }
    /// Throws when there is no such file.
    const std::string& file(std::string_view path) const;
    /// All names are UTF-8.
    const std::map<std::string, Block, std::less<>>& blocks() const { return blocks_; }
    /// Throws when there is no such spot.
    Point middleOf(std::string_view block, std::string_view spot) const;

private:
    SampleHouse();

    SharedFolder folder_;
    std::map<std::string, Block, std::less<>> blocks_;
};

}  // namespace tolven
