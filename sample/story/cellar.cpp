/*
 * Tells the way down from the storeroom through the wine cellar to the rack, behind which lies the
 * boiler room. The storeroom is dark, so its bottle, its clue and its archway ask for the
 * flashlight. The bottles feed the rack's puzzle, and kWineRackSolved then decides which view of
 * the rack the hero walks into.
 */
#include "paint/dyes.h"
#include "story/chapters.h"

namespace tolven::story {
namespace {

constexpr std::string_view kTooDark =
    "너무 어둡다. [P]손전등을[P] 사용한 뒤/마우스 오른쪽 단추로 켜자.";

void tellStoreroom(const Telling& telling) {
    Setting store(telling, kStoreroom);
    store.block().dark();

    store.sprite("wineViolet");
    SpotBuilder& bottle = store.spot("wineViolet");
    // Put together by hand because Setting::document uses one name for item and sprite, while
    // these differ, and Setting::item would remark first and ask before taking.
    bottle.take("IWine(Violet)", "wineViolet")
        .atOnce()
        .needsFlashlightEveryTime()
        .otherwiseSays(kTooDark);
    bottle.look("[P]보라색 포도주 병을[P] 가방에 넣었다.").sounds("Etake");

    // The clue is made from kWineOrder, so the chalk drawing follows when the order changes.
    store.spot("chalk")
        .look("분필로 병 네 개를 그려 놓았다./[P]" + namesOf(kWineOrder) + ".[P]")
        .needsFlashlightEveryTime()
        .otherwiseSays(kTooDark);
    store.exit("archway", kWineCellar).needsFlashlightEveryTime().otherwiseSays(kTooDark);
    store.wayBack(kGreatHall);
}

// Grate and green block take turns: the block is hidden and inactive until the chewed gum is used,
// which silences the grate and wakes the block. Both halves must name "blockGreen" alike.
void tellGrate(Setting& cellar) {
    cellar.animation("glint").loops(700).slowedBy(1);
    cellar.sprite("blockGreen").hidden();
    cellar.spot("grate")
        .handle()
        .uses("IChew")
        .once()
        .hides("glint")
        .deactivates("grate")
        .shows("blockGreen")
        .activates("blockGreen")
        .says("구두끈 끝에 껌을 붙여 내렸다./...올라왔다!")
        .feels(kPleased)
        .otherwiseSays(
            "배수구 속에서 무언가 반짝인다./손은 닿지 않는다./[P]끈적한 것이[P] 있으면 좋겠는데.");
    SpotBuilder& piece = cellar.spot("blockGreen").inactive();
    piece.look("[P]초록 열쇠 조각이다.[P]").cursor(CursorShape::Take);
    // Silences the spot along with the taking, so this place does not last; items.cpp therefore
    // makes "Iblock4" undroppable.
    piece.take("Iblock4", "blockGreen").deactivates("blockGreen").sounds("Etake");
}

void tellWineCellar(const Telling& telling) {
    Setting cellar(telling, kWineCellar);
    cellar.item("IWine(Blue)", "wineBlue", "[P]파란 포도주 병이다.[P]");
    cellar.item("IWine(Yellow)", "wineYellow", "[P]노란 포도주 병이다.[P]");
    cellar.spot("barrels").look("두드려 보니 모두 빈 통이다.").sounds("Eknock");

    tellGrate(cellar);

    cellar.sprite("rackOpen").hidden();
    // Leads to kRackShut until the puzzle is solved and to kRackOpen from then on.
    cellar.exit("rack", kRackShut, kWineRackSolved, kRackOpen);
    cellar.wayBack(kStoreroom);
}

void tellRack(const Telling& telling) {
    telling.house.event("wineRack").scene("puzzle1");
    telling.house.line(FixedLine::WineOrderWrong,
                       "손잡이가 꿈쩍도 않는다./병을 눕히는 [P]차례가[P] 틀렸나 보다.");
    telling.house.line(FixedLine::WineRackSolved,
                       "선반이 통째로 돌아갔다./벽 뒤에서 더운 바람이 불어온다.");

    Setting shut(telling, kRackShut);
    // With three bottles the hero still gives the hint; the fourth starts the puzzle.
    shut.puzzleOfPieces("rack", "wineRack",
                        {"IWine(Red)", "IWine(Blue)", "IWine(Yellow)", "IWine(Violet)"},
                        "놋쇠 고리가 달린 칸이 넷 있다.~[P]포도주 네 병을[P] 가방에 모은 "
                        "뒤/빈손으로 다시 살펴보자.");
    shut.wayBack(kWineCellar);

    Setting open(telling, kRackOpen);
    open.item("Iblock2", "blockBlue", "벽감 속에 [P]파란 열쇠 조각이[P] 있다.");
    open.exit("passage", kBoiler);
    // The puzzle ends in this view, so nobody sees the cellar again without coming this way.
    open.wayBack(kWineCellar).changes(kWineCellar.area.room, kWineCellar.block).shows("rackOpen");
}

}  // namespace

void tellCellar(const Telling& telling) {
    tellStoreroom(telling);
    tellWineCellar(telling);
    tellRack(telling);
}

}  // namespace tolven::story
