/*
 * Paints each scene in a table and stores the bytes of its stills and its animations in the game
 * folder under the two names given there. A new scene needs a new row.
 */
#include "scenes/scenes.h"

#include "scenes/scene_pictures.h"

namespace tolven {
namespace {

struct SceneFiles {
    scenes::ScenePictures (*paint)();
    const char* stills;
    const char* animations;
};

// Mind the endings: for the puzzles .dat holds the animations, for the two action scenes it holds
// the stills.
constexpr SceneFiles kScenes[] = {
    {scenes::wineRack, "Data/puzzle1.spr", "Data/puzzle1.dat"},
    {scenes::dial, "Data/puzzle2.spr", "Data/puzzle2.dat"},
    {scenes::doll, "Data/puzzle3.spr", "Data/puzzle3.dat"},
    {scenes::keyBlocks, "Data/puzzle4.spr", "Data/puzzle4.dat"},
    {scenes::candles, "Data/puzzle5.spr", "Data/puzzle5.dat"},
    {scenes::keypad, "Data/puzzle6.spr", "Data/puzzle6.dat"},
    {scenes::axeDodge, "Data/action.dat", "Data/action.can"},
    {scenes::duel, "Data/action1.dat", "Data/action1.can"},
};

}  // namespace

void addScenes(GameFolder& folder) {
    for (const SceneFiles& scene : kScenes) {
        const scenes::ScenePictures pictures = scene.paint();
        folder[scene.stills] = pictures.stills.bytes();
        folder[scene.animations] = pictures.animations.bytes();
    }
}

}  // namespace tolven
