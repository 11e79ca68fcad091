
/*
 * Furnishes two linked places, the library and the desk within it, by chaining calls on a Setting
 * for each. tellStudy runs both on the same Telling. The library's exit leads to the desk and the
 * desk's way back leads to the library.
 */
#include "paint/screen.h"
#include "story/chapters.h"

namespace tolven::story {
namespace {

void tellLibrary(const Telling& telling) {
    Setting library(telling, kLibrary);
    library.item("IWine(Red)", "wineRed", "[P]빨간 포도주 병이다.[P]/마개를 딴 흔적이 없다.");
    library.spot("books")
        .look("인형 만드는 법, 태엽 고치는 법...")
        .says("아래 칸은 모두 봉인과 기도에 관한/책이다.");
    library.spot("dolls").look("외삼촌이 만든 인형들이다./모두 바닥을 내려다보고 있다.");

    library.animation("fire").hidden().loops().slowedBy(1);
    library.spot("fireplace")
        .inactive()
        .look("아무도 손대지 않았는데/난로에 불이 붙었다.")
        .feels(kStartled);
    // Both targets start out of play, one hidden and one inactive. The names must match those
    // given above.
    library.block().after(2500).shows("fire").activates("fireplace");

    library.exit("desk", kDesk);
    library.wayBack(kGreatHall);
}

void tellDesk(const Telling& telling) {
    Setting desk(telling, kDesk);
    desk.document("diary", "외삼촌의 [P]일기장이다.[P]/문서함에 넣어 두고 읽어 보자.");
    desk.spot("photo").look("어린 나와 나란히 선 외삼촌이다./이때는 웃을 줄 아는 분이었다.");

    // One spot for the drawer and the key in it: the take question is about the last spot under
    // the pointer, so an item's spot must overlap no other.
    desk.sprite("drawerOpen").hidden();
    desk.sprite("key").hidden();
    // Kept by reference, because three separate chains add to this one spot.
    SpotBuilder& drawer =
        desk.block().spot("drawer", around(desk.boundsOf("drawer"), desk.boundsOf("key")));
    // Two lines under otherwise cover the two clicks that fall short of three.
    drawer.handle()
        .needsClicksEveryTime(3)
        .once()
        .shows("drawerOpen")
        .shows("key")
        .sounds("Edrawer")
        .otherwise()
        .says("서랍이 뻑뻑하다. 더 당겨 보자.")
        .says("조금 움직였다. 한 번만 더!")
        .sounds("Elocked");
    drawer.look("서랍 속에 [P]놋쇠 열쇠가[P] 있다.");
    drawer.take("IKey", "key").sounds("Etake");

    desk.wayBack(kLibrary);
}

}  // namespace

void tellStudy(const Telling& telling) {
    tellLibrary(telling);
    tellDesk(telling);
}

}  // namespace tolven::story
