/*
 * Tells the chapel, where the nave joins a closet, a doll and an altar. Solving the doll opens the
 * secret door between nave and closet and the drawer with the candles. The candles light the
 * altar, and the lit altar holds the cross. The nave's exits choose between the view before and
 * the view after each puzzle.
 */
#include "story/chapters.h"

namespace tolven::story {
namespace {

/// The game itself shows this sprite and activates the door's spots when the doll is solved.
void addSecretDoor(Setting& setting, std::string_view spot, Place to) {
    setting.sprite("Hopensmall").hidden();
    // The spot's name differs from the painted thing whose bounds it borrows, so it goes to the
    // block directly; Setting::spot would look for a painting called "&praysecret" and throw.
    walk(setting.block().spot(spot, setting.boundsOf("Hopensmall")).inactive(), to);
}

void tellNave(const Telling& telling) {
    Setting nave(telling, kNave);
    telling.house.event("vision").movie("vision");
    SpotBuilder& glass = nave.spot("glass");
    glass.run("vision").cursor(CursorShape::Look).once();
    // No jump follows the movie here, so this reaction has to bring the music back itself.
    glass.look("색유리 속의 십자가와 붉은 돌이/하나로 겹쳐 보인다.").playsMusic(kChapel.music);

    addSecretDoor(nave, "&praysecret", kCloset);
    nave.exit("doll", kDollAsleep, kDollSolved, kDollAwake);
    nave.exit("altar", kAltarDark, kCandlesSolved, kAltarLit);
    nave.wayBack(kLanding);
}

void tellCloset(const Telling& telling) {
    Setting closet(telling, kCloset);
    closet.document("roll", "기도문을 적은 [P]두루마리다.[P]/양초를 꽂는 차례가 나와 있다.");
    closet.spot("cot").look("외삼촌은 여기서 주무셨구나./이불은 차갑게 식어 있다.");
    addSecretDoor(closet, "&pray2", kNave);
    closet.wayBack(kNave);
}

void tellDoll(const Telling& telling) {
    telling.house.event("doll").scene("puzzle3");
    telling.house.line(FixedLine::DollSolved,
                       "서랍이 스르르 열렸다./등 뒤에서도 [P]문 열리는 소리가[P]/났다.");

    Setting asleep(telling, kDollAsleep);
    SpotBuilder& doll = asleep.spot("doll");
    // Said once only: the first click gives the remark and then the puzzle, later clicks the
    // puzzle alone.
    doll.look("눈이 셋 달린 인형이다./단추도 세 개 달려 있다.").once();
    doll.run("doll");
    asleep.wayBack(kNave);

    Setting awake(telling, kDollAwake);
    awake.spot("doll").look("할 일을 마친 얼굴이다.");
    awake.item("ICandle(All)", "candles", "색이 다른 [P]양초 다섯 자루다.[P]");
    awake.wayBack(kNave);
}

void tellAltar(const Telling& telling) {
    telling.house.event("candles").scene("puzzle5");
    telling.house.line(FixedLine::CandlesSolved,
                       "다섯 불꽃이 저절로 피어오르고/감실의 문이 열렸다.");

    Setting dark(telling, kAltarDark);
    dark.spot("tabernacle").look("감실은 굳게 닫혀 있다./열쇠 구멍조차 없다.").sounds("Elocked");
    // The candles are kept after use, as items.cpp says, so a puzzle left unsolved can be started
    // again.
    dark.spot("holders")
        .run("candles")
        .uses("ICandle(All)")
        .otherwiseSays("빈 촛대가 다섯 개 있다./[P]양초를[P] 가방에서 꺼내 써야겠다.");
    dark.wayBack(kNave);

    Setting lit(telling, kAltarLit);
    lit.spot("holders").look("불꽃이 조금도 흔들리지 않는다.");
    lit.item("ICross", "cross", "편지에 적힌 [P]십자가다.[P]/가운데가 비어 있다.");
    lit.wayBack(kNave);
}

}  // namespace

void tellChapel(const Telling& telling) {
    tellNave(telling);
    tellCloset(telling);
    tellDoll(telling);
    tellAltar(telling);
}

}  // namespace tolven::story
