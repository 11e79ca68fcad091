/*
 * Turns a puzzle's name into a running scene and carries the scene's result over into the house.
 * One table says which class and files belong to a name, the other what follows when a puzzle is
 * left or solved. Ordinary puzzles take a step on each update, while the two action scenes are
 * held back by a clock. A scene that ends is destroyed and room play resumes before any block is
 * entered, text shown or movie played.
 */
#include "puzzles/puzzle_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/game.h"
#include "core/screen.h"
#include "core/services.h"
#include "media/resource_loader.h"
#include "media/sound_manager.h"
#include "puzzles/axe_dodge_scene.h"
#include "puzzles/candle_puzzle.h"
#include "puzzles/doll_puzzle.h"
#include "puzzles/key_block_puzzle.h"
#include "puzzles/keypad_puzzle.h"
#include "puzzles/shootout_scene.h"
#include "puzzles/temperature_puzzle.h"
#include "puzzles/wine_rack_puzzle.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "ui/item_window.h"

namespace tolven {

Global<PuzzleDispatcher> puzzleDispatcher;

namespace {

template <class SomeScene>
std::unique_ptr<Scene> make() {
    return std::make_unique<SomeScene>();
}

struct SceneEntry {
    PuzzleKind kind;
    std::string_view name;
    std::string_view spriteFile;
    std::string_view animationFile;
    std::unique_ptr<Scene> (*create)();
};

// Rows are searched by name or by kind, never by index, so their order need not follow PuzzleKind.
// Each kind must stand here only once, since a search stops at the first match.
constexpr SceneEntry kScenes[] = {
    {PuzzleKind::WineRack, "puzzle1", "puzzle1.spr", "puzzle1.dat", make<WineRackPuzzle>},
    {PuzzleKind::Temperature, "puzzle2", "puzzle2.spr", "puzzle2.dat", make<TemperaturePuzzle>},
    {PuzzleKind::Doll, "puzzle3", "puzzle3.spr", "puzzle3.dat", make<DollPuzzle>},
    {PuzzleKind::KeyBlocks, "puzzle4", "puzzle4.spr", "puzzle4.dat", make<KeyBlockPuzzle>},
    {PuzzleKind::Candles, "puzzle5", "puzzle5.spr", "puzzle5.dat", make<CandlePuzzle>},
    {PuzzleKind::Keypad, "puzzle6", "puzzle6.spr", "puzzle6.dat", make<KeypadPuzzle>},
    {PuzzleKind::AxeDodge, AxeDodgeScene::kName, "action.dat", "action.can", make<AxeDodgeScene>},
    {PuzzleKind::Shootout, "action1", "action1.dat", "action1.can", make<ShootoutScene>},
};

constexpr std::uint32_t kActionStepMs = 40;

// Numbers of dialogue texts.
constexpr int kDollSolvedText = 995;
constexpr int kCandlesSolvedText = 1002;
constexpr int kSurvivedText = 1113;
constexpr int kWineSolvedText = 1406;

void removeItems(std::initializer_list<const char*> names) {
    for (const char* name : names) itemWindow->removeItem(name);
}

// Finds the state by the block's name, so a drawer can be opened in a block that the player is not
// in.
void openDrawerIn(const char* block, const char* rect) {
    RoomBlockState& state = heroState->blockState(block);
    state.setRectActive(rect, true);
    state.setSpriteVisible("Hopensmall", true);
}

void afterWineRack() {
    removeItems({"IWine(Red)", "IWine(Blue)", "IWine(Yellow)", "IWine(Violet)"});
    world->enterBlock("C012-1");
    eventRunner->showDialogue(kWineSolvedText);
}

void afterDial() {
    world->enterBlock("boil001");
    eventRunner->playMovie(std::string(kDialSuccessMovie));
}

void afterDoll() {
    openDrawerIn("pray1", "&praysecret");
    world->enterBlock("Puzzleright");
    openDrawerIn("pray2", "&pray2");
    eventRunner->showDialogue(kDollSolvedText);
    soundManager->playEffect("draweropen3");
}

void afterKeyBlocks() {
    removeItems({"Iblock1", "Iblock2", "Iblock3", "Iblock4"});
    world->enterBlock("boil022");
    soundManager->playEffect("Esdoor");
    eventRunner->runEvent("EVENT(KEY)");
}

void afterCandles() {
    if (world->currentRoom() == world->findRoom("U")) world->enterBlock("Pray10");
    else world->enterRoom("U", "Pray10");
    removeItems({"ICandle(All)"});
    eventRunner->showDialogue(kCandlesSolvedText);
    soundManager->playEffect("candle");
}

void afterKeypad() {
    soundManager->playEffect("buttonok");
    world->enterBlock("Exr0013");
}

struct PuzzleOutcome {
    PuzzleKind kind;
    const char* exitBlock;
    int solvedTrace;
    void (*afterSolving)();
};

// The action scenes have no row. stepPuzzle uses what its search finds without a test, so any
// other new kind needs a row here as well as in kScenes.
constexpr PuzzleOutcome kOutcomes[] = {
    {PuzzleKind::WineRack, "C055", 16, afterWineRack},
    {PuzzleKind::Temperature, "boil001", 57, afterDial},
    {PuzzleKind::Doll, "Puzzlefront", 85, afterDoll},
    {PuzzleKind::KeyBlocks, "boil009", 56, afterKeyBlocks},
    {PuzzleKind::Candles, "Pray09", 58, afterCandles},
    {PuzzleKind::Keypad, "Exr0012", 105, afterKeypad},
};

bool isActionScene(PuzzleKind kind) {
    return kind == PuzzleKind::AxeDodge || kind == PuzzleKind::Shootout;
}

}  // namespace

// The match is exact, capitals included. A name without a row gives None, which start takes as the
// sign to go back to room play.
PuzzleKind PuzzleDispatcher::kindByName(const std::string& name) {
    const SceneEntry* entry = std::ranges::find(kScenes, name, &SceneEntry::name);
    return entry == std::end(kScenes) ? PuzzleKind::None : entry->kind;
}

void PuzzleDispatcher::start(const std::string& name) {
    kind_ = kindByName(name);
    if (kind_ == PuzzleKind::None) return closeScene();

    const SceneEntry& entry = *std::ranges::find(kScenes, kind_, &SceneEntry::kind);
    destroyScene();
    // The scene has to exist before its files are loaded: without one, takesSprite and
    // takesAnimation answer no and the attach methods give null.
    scene_ = entry.create();
    if (kind_ == PuzzleKind::AxeDodge) lastActionStep_ = now();
    if (isActionScene(kind_)) screen->setSceneHidesCursor(true);
    const bool animated = kind_ == PuzzleKind::WineRack || isActionScene(kind_);
    resourceLoader->loadPuzzleResources(entry.spriteFile, entry.animationFile, animated);
}

void PuzzleDispatcher::update() {
    if (!scene_) closeScene();
    else if (isActionScene(kind_)) stepActionScene();
    else stepPuzzle();
}

void PuzzleDispatcher::stepPuzzle() {
    const SceneResult result = scene_->update();
    if (result == SceneResult::GoOn) return;

    const PuzzleOutcome& outcome = *std::ranges::find(kOutcomes, kind_, &PuzzleOutcome::kind);
    // The result is a copy and the outcome lies in a constant table, so both outlive the scene.
    closeScene();
    if (result == SceneResult::Left) {
        soundManager->playEffect("Efootstep");
        world->enterBlock(outcome.exitBlock);
        return;
    }
    heroState->setTrace(outcome.solvedTrace, true);
    // The hot spot that started the puzzle has done its part.
    if (const RoomRect* rect = world->currentRect()) heroState->setRectActive(rect->id(), false);
    // Comes last because it moves the player to another block, while the line above still needs
    // the rectangle he started from.
    outcome.afterSolving();
}

// A step is due once more than 40 ms have passed: with the last one at 1000, a call at 1040
// returns and one at 1041 steps. Missed steps are not made up for. A call at 1100 takes a single
// step, and the next is due after 1140.
void PuzzleDispatcher::stepActionScene() {
    // One reading of the clock, so that no time slips away between the test and the stamp.
    const Tick thisStep = now();
    if (thisStep - lastActionStep_ <= kActionStepMs) return;
    lastActionStep_ = thisStep;
    const SceneResult result = scene_->update();
    if (result == SceneResult::GoOn) return;

    closeScene();
    if (result == SceneResult::Solved) eventRunner->showDialogue(kSurvivedText);
    else if (kind_ == PuzzleKind::AxeDodge) game->playEndMovie(EndMovieKind::GameOverAxe);
    else game->playEndMovie(EndMovieKind::GameOverSmoke);
}

// Also called with no scene, by start for an unknown name and by update, so nothing here may rely
// on scene_.
void PuzzleDispatcher::closeScene() {
    destroyScene();
    game->leavePuzzleMode();
    screen->hidePuzzleOverlay();
    screen->setSceneHidesCursor(false);
}

void PuzzleDispatcher::draw() {
    if (scene_) scene_->draw();
}

bool PuzzleDispatcher::takesSprite(const std::string& name) const {
    return scene_ && scene_->takesSprite(name);
}

bool PuzzleDispatcher::takesAnimation(const std::string& name) const {
    return scene_ && scene_->takesAnimation(name);
}

// The object belongs to the scene, so the pointer must not be kept beyond destroyScene or the next
// start.
DisplayObject* PuzzleDispatcher::attachSprite(const std::string& name) {
    return scene_ ? &scene_->attachSprite(name) : nullptr;
}

DisplayObject* PuzzleDispatcher::attachAnimation(const std::string& name) {
    return scene_ ? &scene_->attachAnimation(name) : nullptr;
}

}  // namespace tolven
