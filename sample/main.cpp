// Writes the sample house: a whole game folder with its two discs, all painted and played here.

#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <string_view>
#include <vector>

#include "documents.h"
#include "interface/interface.h"
#include "movies/movies.h"
#include "scenery/scenery.h"
#include "scenes/scenes.h"
#include "sounds/sounds.h"
#include "story/story.h"
#include "writers/game_folder.h"

namespace tolven {
namespace {

// The rooms go in through the story, which takes the painted views first and the duel backgrounds
// second.
void addRooms(GameFolder& folder) {
    addStory(folder, {paintViews(), duelBackgrounds()});
}

struct Craft {
    std::string_view doing;
    void (*add)(GameFolder&);
};

// The order here is the order in which the crafts are announced, awaited and merged.
constexpr Craft kCrafts[] = {
    {"playing the music and the sounds", addSounds},
    {"drawing the menus and the documents",
     [](GameFolder& folder) { addInterface(folder, houseDocuments()); }},
    {"building the puzzles", addScenes},
    {"filming the movies", addMovies},
    {"painting the rooms", addRooms},
};

/// All crafts work at once; each is announced when it is the one being waited for.
GameFolder makeSample() {
    // Sized once and never resized, because each thread holds a reference to its own element.
    // Being declared before the futures, the parts also outlive them: if one craft throws, the
    // destructors of the remaining futures wait for their threads while the parts still exist.
    std::vector<GameFolder> parts(std::size(kCrafts));
    std::vector<std::future<void>> work;
    work.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The explicit policy starts each craft on a thread of its own; a deferred one would run
        // only when get is called, one after another.
        work.push_back(std::async(std::launch::async, kCrafts[i].add, std::ref(parts[i])));
    }

    GameFolder folder;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::cout << "  " << kCrafts[i].doing << std::endl;
        // Blocks until this craft is done and rethrows what it threw, so only a finished part is
        // merged.
        work[i].get();
        folder.merge(parts[i]);
    }
    return folder;
}

}  // namespace
}  // namespace tolven

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_sample FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        std::cout << "Making the sample house in " << root.string() << std::endl;
        tolven::writeFolder(tolven::makeSample(), root);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "write_sample: " << failure.what() << '\n';
        return 1;
    }
}
