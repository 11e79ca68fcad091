/*
 * Plays the puzzles by clicking fixed places in the order of the known answers, and the action
 * scenes by foreseeing where each blow will land. For the latter, the game's next random number is
 * read before every pass, and the number seen just before the blow is aimed gives its side.
 * answerBlow() then moves the pointer and returns the new stand, which goes into the next wait.
 * That stand has to match the game's own, since the aim depends on it.
 */
#include "support/scene_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "core/screen.h"

namespace tolven {
namespace {

using Side = ScenePlayer::Side;

// Counts from 0, and a hue missing from the row gets the row's length, one step past the last
// place.
int rankOf(Hue hue, std::initializer_list<Hue> row) {
    return static_cast<int>(std::ranges::find(row, hue) - row.begin());
}

bool sceneIsOver() {
    return game->mode() != GameMode::Puzzle;
}

/// What `rand` will answer next. It is asked on a copy of its state, so the game's luck stays.
int upcomingRandomNumber() {
    using State = std::array<std::int32_t, 32>;
    State parking{};
    State copy{};
    // `rand` shares its state with `random`, and initstate() is used here because it returns the
    // address of the state in use. It also stores the read position there, so the copy made next
    // is complete. The parking state merely takes over while the live one is copied.
    char* live = initstate(1, reinterpret_cast<char*>(parking.data()), sizeof parking);
    std::memcpy(copy.data(), live, sizeof copy);
    setstate(reinterpret_cast<char*>(copy.data()));
    const int number = std::rand();
    // Puts the game's own state back. The number was drawn from the copy, so the game will draw
    // the same one itself.
    setstate(live);
    return number;
}

bool duelStandsStill() {
    return std::ranges::any_of(std::array{"l", "c", "r"}, [](const char* picture) {
        return screen->findObject(LayerKey::Background, picture) != nullptr;
    });
}

}  // namespace

namespace place {

Point shelfBottle(Hue hue) {
    return {570, 103 + 64 * rankOf(hue, {Hue::Blue, Hue::Red, Hue::Yellow, Hue::Violet})};
}

Point rackPlace(int number) {
    constexpr Point kPlaces[] = {{184, 93},  {295, 97},  {352, 100}, {296, 163}, {185, 226},
                                 {240, 229}, {408, 236}, {240, 295}, {352, 301}};
    return kPlaces[number - 1];
}

Point candle(Hue hue) {
    const int slot = rankOf(hue, {Hue::Red, Hue::Blue, Hue::Yellow, Hue::White, Hue::Green});
    return {471 + 29 * slot, 337};
}

Point candleHolder(int number) {
    constexpr Point kHolders[] = {{253, 198}, {370, 174}, {334, 225}, {285, 281}, {432, 248}};
    return kHolders[number - 1];
}

Point keyBlock(Hue hue) {
    return {566, 54 + 92 * rankOf(hue, {Hue::Red, Hue::Blue, Hue::Yellow, Hue::Green})};
}

Point keyTarget(int number) {
    constexpr Point kTargets[] = {{310, 287}, {213, 192}, {310, 95}, {398, 189}};
    return kTargets[number - 1];
}

Point keypadDigit(char digit) {
    // Keys 1 to 9 fill three rows of three and 0 begins a fourth. '5' becomes key 4, column 1 and
    // row 1, at (303, 237); '0' becomes key 9, at (262, 311).
    const int key = digit == '0' ? 9 : digit - '1';
    return {262 + 41 * (key % 3), 200 + 37 * (key / 3)};
}

Point wayOut(PuzzleKind puzzle) {
    switch (puzzle) {
    case PuzzleKind::WineRack: return {60, 350};
    case PuzzleKind::Temperature: return {460, 330};
    case PuzzleKind::Doll: return {330, 365};
    case PuzzleKind::KeyBlocks:
    case PuzzleKind::Candles:
    case PuzzleKind::Keypad: return {60, 360};
    default: throw std::invalid_argument("only a puzzle can be left");
    }
}

}  // namespace place

void ScenePlayer::solve(PuzzleKind kind) {
    waitForScene();
    // Raised before each use, so the first hue goes to holder 1.
    int holder = 0;
    switch (kind) {
    case PuzzleKind::WineRack: fillWineRack(); break;
    case PuzzleKind::Temperature: turnDial(); break;
    case PuzzleKind::Doll: player_.click(place::dollButton(2)); break;
    case PuzzleKind::KeyBlocks:
        for (const Hue hue : kKeyBlockOrder)
            carry(place::keyBlock(hue), place::keyTarget(++holder));
        break;
    case PuzzleKind::Candles:
        for (const Hue hue : kCandleOrder) carry(place::candle(hue), place::candleHolder(++holder));
        break;
    case PuzzleKind::Keypad:
        type(std::to_string(kKeypadCode));
        player_.click(place::kKeypadEnter);
        break;
    case PuzzleKind::AxeDodge: faceAxe(true); break;
    case PuzzleKind::Shootout: faceGun(true); break;
    case PuzzleKind::None: break;
    }
    waitForEnd();
}

void ScenePlayer::leave(PuzzleKind puzzle) {
    waitForScene();
    player_.click(place::wayOut(puzzle));
    waitForEnd();
}

void ScenePlayer::lose(PuzzleKind actionScene) {
    waitForScene();
    // No wait for the end is needed: both loops stop only once the scene is over.
    if (actionScene == PuzzleKind::AxeDodge) faceAxe(false);
    else faceGun(false);
}

void ScenePlayer::carry(Point from, Point to) {
    player_.click(from);
    player_.click(to);
}

void ScenePlayer::type(std::string_view digits) {
    for (const char digit : digits) player_.click(place::keypadDigit(digit));
}

void ScenePlayer::push(Side side) {
    constexpr int kTipX[] = {100, 331, 560};
    player_.pointAt(Point{kTipX[static_cast<int>(side)], kScreenCentre.y});
}

std::optional<Side> ScenePlayer::awaitStrike(Side stand) {
    const auto swings = [this] {
        return std::ranges::count(machine_.audio().played, "EAxe", &PlayedSound::name);
    };
    // The count is taken when the condition is built, so earlier swings in the record do not pass
    // for the new one.
    const auto luck = luckOfPassThat([&, before = swings()] { return swings() > before; });
    if (!luck) return std::nullopt;
    // From the centre, remainders 1 and 3 both aim at the centre, so half of the four cases go
    // there.
    constexpr Side kAtTheCentre[] = {Side::Right, Side::Centre, Side::Left, Side::Centre};
    if (stand == Side::Centre) return kAtTheCentre[*luck % 4];
    // At a side, the blow goes to the centre or to where the player stands: 7 leaves remainder 1
    // and means the centre, 8 means the stand.
    return *luck % 3 == 1 ? Side::Centre : stand;
}

std::optional<Side> ScenePlayer::awaitShot(Side stand) {
    // The stillness before the last shot has to pass first, or it would be taken for the next aim
    // at once.
    player_.waitUntil([] { return sceneIsOver() || !duelStandsStill(); }, "the shot");
    const auto luck = luckOfPassThat(duelStandsStill);
    if (!luck) return std::nullopt;
    if (stand == Side::Centre) return static_cast<Side>(*luck % 3);
    return *luck % 2 == 1 ? Side::Centre : stand;
}

/// The first random number of that pass, which is the scene's: the portrait draws its own later.
std::optional<int> ScenePlayer::luckOfPassThat(const std::function<bool()>& happened) {
    int luck = 0;
    // Runs before every pass and notes the number that pass will draw first. When the event has
    // happened it returns before noting another, so `luck` still belongs to the pass that caused
    // it. The event must not be true at the first look, or `luck` stays 0.
    const auto lookAhead = [&] {
        if (sceneIsOver() || happened()) return true;
        luck = upcomingRandomNumber();
        return false;
    };
    player_.waitUntil(lookAhead, "the next blow");
    return sceneIsOver() ? std::nullopt : std::optional(luck);
}

void ScenePlayer::waitForScene() {
    player_.waitUntil([] { return !sceneIsOver(); }, "the scene to begin");
}

void ScenePlayer::waitForEnd() {
    player_.waitUntil(sceneIsOver, "the scene to end");
}

void ScenePlayer::fillWineRack() {
    for (std::size_t i = 0; i < kWineOrder.size(); ++i) {
        carry(place::shelfBottle(kWineOrder[i]), place::rackPlace(place::kCountingPlaces[i]));
    }
    player_.click(place::kRackCheck);
}

/// Down past the target, and up to it again.
void ScenePlayer::turnDial() {
    // Five turns of minus nine and then eleven up make minus 34 in all. The assertion stops the
    // build if the answer no longer fits these clicks.
    static_assert(kDialStart - 5 * 9 + 4 + 7 == kDialTarget);
    for (int i = 0; i < 5; ++i) player_.click(place::kDialMinusNine);
    player_.click(place::kDialPlusFour);
    player_.click(place::kDialPlusSeven);
}

void ScenePlayer::faceAxe(bool dodge) {
    Side stand = Side::Centre;
    while (const auto strike = awaitStrike(stand)) stand = answerBlow(stand, *strike, dodge);
}

void ScenePlayer::faceGun(bool dodge) {
    Side stand = answerBlow(Side::Centre, Side::Left, dodge);  // The first shot is always the same.
    while (const auto shot = awaitShot(stand)) stand = answerBlow(stand, *shot, dodge);
}

/// Steps out of the blow's way, or into it, and answers where that leaves the player.
Side ScenePlayer::answerBlow(Side stand, Side blow, bool dodge) {
    // When dodging, a blow aimed elsewhere is met by standing still. One aimed at the stand sends
    // the player from the centre to the right, or from a side to the centre.
    Side goal = blow;
    if (dodge && blow != stand) goal = stand;
    else if (dodge) goal = stand == Side::Centre ? Side::Right : Side::Centre;
    // The push gives a direction, not a destination: from right to centre the pointer goes left.
    // One push is enough, because a blow at a player on one side is never aimed at the opposite
    // side.
    push(goal == stand ? Side::Centre : goal < stand ? Side::Left : Side::Right);
    return goal;
}

}  // namespace tolven
