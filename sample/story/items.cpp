/*
 * Gives the items their texts, their sounds and the rules for using, dropping and combining them.
 * None of this belongs to a view, so it needs the house alone and no paintings. The names must be
 * those under which the chapters hand the items out and ask for them.
 */
#include "story/chapters.h"

// A dropped item goes back to where it was found. One that has no such place, or whose place does
// not last, must be undroppable, or the house could not be finished.

namespace tolven::story {
namespace {

void tellTools(HouseBuilder& house) {
    house.item("IKey")
        .explained("놋쇠 열쇠./꼬리표에 '지하실'이라고/적혀 있다.")
        .soundsOnUse("Eunlock");
    house.item("IFlash(on)")
        .explained("손전등. 사용해 두면/어두운 곳에서 오른쪽 단추로/켤 수 있다.");

    house.item("IGum").explained("박하 맛 껌./손에 들고 내 얼굴을 누르면/씹을 수 있다.");
    // Comes from chewing "IGum" and not from a place in the house, so it has nowhere to go back
    // to.
    house.item("IChew").explained("단물이 다 빠진 껌./무엇이든 달라붙겠다.").undroppable();
    house.line(FixedLine::GumTaken, "껌을 입에 넣었다./한참 씹다가 다시 얼굴을 눌러 보자.");
    house.line(FixedLine::GumStillSweet, "아직 단물이 남아 있다./조금 더 씹자.");
    house.line(FixedLine::GumChewed, "단물이 다 빠졌다./[P]씹던 껌을[P] 가방에 넣었다.");
}

void tellPuzzlePieces(HouseBuilder& house) {
    house.item("IWine(Red)").explained("빨간 포도주 병./선반에는 네 병이 필요하다.");
    house.item("IWine(Blue)").explained("파란 포도주 병./선반에는 네 병이 필요하다.");
    house.item("IWine(Yellow)").explained("노란 포도주 병./선반에는 네 병이 필요하다.");
    house.item("IWine(Violet)").explained("보라색 포도주 병./선반에는 네 병이 필요하다.");

    house.item("Iblock1").explained("빨간 열쇠 조각./넷이 모여야 하나가 된다.");
    house.item("Iblock2").explained("파란 열쇠 조각./넷이 모여야 하나가 된다.");
    house.item("Iblock3").explained("노란 열쇠 조각./넷이 모여야 하나가 된다.");
    // Its spot in the wine cellar is switched off once it is taken, unlike those of the other
    // three blocks.
    house.item("Iblock4").explained("초록 열쇠 조각./아직도 조금 끈적거린다.").undroppable();

    house.item("ICandle(All)")
        .explained("다섯 가지 색의 양초./제단의 촛대에 맞겠다.")
        .keptAfterUse()
        .undroppable();
}

void tellRelics(HouseBuilder& house) {
    house.item("ICross").explained("은 십자가./가운데에 보석을 끼우는/자리가 비어 있다.");
    house.item("IRuby").explained("불씨처럼 따뜻한 루비./십자가와 조합할 수 있겠다.");
    // The stairs behind the steel door wait for this combination.
    house.combination("ICross", "IRuby", "IHolyCreature");
    house.item("IHolyCreature")
        .explained("깨어난 성물./지하 제단으로 가져가야 한다.")
        .undroppable()
        .soundsOnUse("Echime");
}

void tellDocuments(HouseBuilder& house) {
    // These names are also those of the sprites and spots in the rooms, since Setting::document
    // uses one name for all three.
    house.item("letter").paper("paper1");
    house.item("memo").paper("paper2");
    house.item("diary").diary();
    house.item("file").file();
    house.item("roll").roll();
}

}  // namespace

void tellItems(HouseBuilder& house) {
    tellTools(house);
    tellPuzzlePieces(house);
    tellRelics(house);
    tellDocuments(house);
}

}  // namespace tolven::story
