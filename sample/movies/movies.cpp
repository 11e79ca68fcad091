#include "movies/movies.h"

#include <string>

#include "movies/film.h"
#include "puzzles/answers.h"

namespace tolven {
namespace {

using namespace movies;

struct Reel {
    std::string_view file;
    Film (*shoot)();
};

/// The logos and the reactions' movies.
constexpr Reel kInGameFolder[] = {
    {"GARVIC.avi", emblem},
    {"logo.avi", title},
    {"descent.avi", descent},
};

/// The game plays these from whichever disc it used last, so both discs hold them all.
constexpr Reel kOnDiscs[] = {
    {"opening", arrival},
    {"vision", vision},
    {"Aura", awakening},
    {kDialSuccessMovie, boilerCooling},
    {"EndingFull", dawn},
    {"EndingRoll", credits},
    {"gameoveraxe", deathByAxe},
    {"Gameoversmoke", deathByGun},
    {"Gameoversauna", deathBySteam},
    {"barrierfalse", deathByShadow},
};

}  // namespace

void addMovies(GameFolder& folder) {
    for (const auto& [file, shoot] : kInGameFolder) {
        folder["movies/" + std::string(file)] = aviOf(shoot());
    }
    for (const auto& [file, shoot] : kOnDiscs) {
        const std::string path = "/movies/" + std::string(file);
        const std::string avi = aviOf(shoot());
        for (const char* disc : {"disc1", "disc2"}) folder[disc + path] = avi;
    }
    folder["disc1/movies/Rorazer"] = "The game knows its first disc by this file.\n";
}

}  // namespace tolven
