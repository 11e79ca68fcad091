/*
 * Tells the boiler and the vault behind its iron door. The four key blocks open the vault while
 * steam leaks, and the ruby and the memo inside stay out of reach until the dial on the boiler is
 * solved. Solving the dial stops the countdown and brings the hero back to the open vault, so the
 * two views depend on each other's puzzles and pictures.
 */
#include <string>

#include "puzzles/answers.h"
#include "story/chapters.h"

namespace tolven::story {
namespace {

/// The longest countdown that still bars the system menu, so no game is saved in the steam.
constexpr int kSteamMilliseconds = 100'000;

void tellDial(const Telling& telling, Setting& boiler) {
    // The chain goes on when the dial is left too; only a solved one passes the second reaction.
    boiler.animation("steam").loops().slowedBy(1);
    boiler.sprite("gaugeSafe").hidden();
    telling.house.event("dial").scene("puzzle2");
    telling.house.event("coolDown").stopCountdown();
    SpotBuilder& dial = boiler.spot("dial");
    dial.run("dial")
        .needs(kKeyBlocksSolved)
        .otherwiseSays("온도 조절기다. 철문이 닫힌 동안은/단추가 눌리지 않는다.");
    // The music is named by hand because this reaction changes the view without walk(). "vapour"
    // stands in kVaultOpen, not at the boiler, so it is hidden after the change to that block.
    dial.run("coolDown")
        .needs(kDialSolved)
        .hides("steam")
        .shows("gaugeSafe")
        .playsMusic(kBoilerRoom.music)
        .feels(kPleased)
        .says("증기가 멎었다. 살았다.../이제 철문 안을 살펴볼 수 있겠다.")
        .changes(kVaultOpen.area.room, kVaultOpen.block)
        .hides("vapour");
}

void tellBoiler(const Telling& telling) {
    Setting boiler(telling, kBoiler);
    boiler.document("file", "관리인이 남긴 [P]서류철이다.[P]/철문을 열기 전에 읽어 두자.");
    boiler.item("Iblock3", "blockYellow", "[P]노란 열쇠 조각이다.[P]");
    // The number comes from kDialTarget, so this hint follows when the target changes.
    boiler.spot("plate").look("안전 온도는 [P]" + std::to_string(kDialTarget) +
                              "도라고[P] 적혀 있다.");

    tellDial(telling, boiler);

    // Stays hidden until the hero comes back from the open vault, whose way back shows it.
    boiler.sprite("ironDoorOpen").hidden();
    boiler.exit("ironDoor", kVaultShut, kKeyBlocksSolved, kVaultOpen);
    boiler.wayBack(kRackOpen);
}

void tellVault(const Telling& telling) {
    telling.house.event("keyBlocks").scene("puzzle4");
    telling.house.event("EVENT(KEY)")
        .waitForText()
        .animation("whiteout")
        .withSound("Esteam")
        .countdown(kSteamMilliseconds);

    Setting shut(telling, kVaultShut);
    // The pieces come from the landing, the open rack, the boiler and the grate in the wine
    // cellar. With three of them the hero only says what is missing.
    shut.puzzleOfPieces("lock", "keyBlocks", {"Iblock1", "Iblock2", "Iblock3", "Iblock4"},
                        "둥근 자물쇠에 빈 홈이 넷 있다.~[P]열쇠 조각 네 개를[P] 가방에 모은 "
                        "뒤/빈손으로 다시 살펴보자.")
        .changes(kVaultOpen.area.room, kVaultOpen.block)
        .says(
            "열렸다. 그런데 배관이 떨린다!~[R]증기가 샌다![R] 어서 돌아가/보일러의 온도를 내려야 "
            "한다.");
    shut.wayBack(kBoiler);

    constexpr std::string_view kTooHot =
        "뜨거워서 손을 넣을 수 없다./[P]보일러의 온도부터[P] 내려야 한다!";
    Setting open(telling, kVaultOpen);
    // Animations are drawn in name order, and this one must cover the vapour.
    open.animation("whiteout").hidden().slowedBy(1);
    open.animation("vapour").loops().slowedBy(1);
    // The vault can be entered while it is still full of steam, so both finds wait for the dial.
    open.item("IRuby", "ruby", "편지에 적힌 [P]루비다.[P]")
        .needs(kDialSolved)
        .otherwiseSays(kTooHot);
    open.document("memo", "숫자가 적힌 [P]쪽지다.[P]/편지와 함께 넣어 두었다.")
        .needs(kDialSolved)
        .otherwiseSays(kTooHot);
    open.wayBack(kBoiler).changes(kBoiler.area.room, kBoiler.block).shows("ironDoorOpen");
}

}  // namespace

void tellBoilerRoom(const Telling& telling) {
    tellBoiler(telling);
    tellVault(telling);
}

}  // namespace tolven::story
