/*
 * Tells the upper house: the great hall, the entrance and the landing. The great hall is the hub,
 * from which the hero reaches the study, the cellar, the landing, the steel door and the entrance.
 * Many spots hold a chain of reactions in which the startling ones happen once and a plain remark
 * remains for later clicks. Things found here serve elsewhere, such as the flashlight for the
 * storeroom and the gum for the grate.
 */
#include "story/chapters.h"

namespace tolven::story {
namespace {

void tellCellarDoor(Setting& hall) {
    hall.sprite("cellarOpen").hidden();
    SpotBuilder& cellarDoor = hall.spot("cellarDoor");
    // The key is used once; afterwards the walk added below is what the door does. The lines about
    // the dark follow the change of block, so they are said in the storeroom.
    cellarDoor.handle()
        .cursor(CursorShape::Right)
        .uses("IKey")
        .once()
        .shows("cellarOpen")
        .says("문이 열렸다./아래에서 찬 공기가 올라온다.")
        .otherwiseSays("지하실 문은 잠겨 있다./[P]열쇠를[P] 가방에서 꺼내 써야겠다.")
        .changes(kStoreroom.area.room, kStoreroom.block)
        .says(
            "캄캄하다./[P]현관의 손전등이[P] 필요하다.~"
            "가방에서 손전등을 사용한 뒤/마우스 오른쪽 단추로 켜자.");
    walk(cellarDoor, kStoreroom);
}

void tellGreatHall(const Telling& telling) {
    Setting hall(telling, kGreatHall);
    hall.document("letter",
                  "외삼촌이 내게 남긴 [P]편지다.[P]/오른쪽 아래의 문서 표시를 누르면/읽을 수 있다.~"
                  "뒤를 돌아보려면/화면 맨 아래의 바닥을 누르자.");

    hall.animation("pendulum").loops().slowedBy(1);
    // Hidden until the clock's lines animate it.
    hall.animation("cuckoo").hidden().slowedBy(1);
    hall.spot("clock")
        .look("깜짝이야! 이 집에서 살아 있는 건/이 시계뿐인 모양이다.")
        .animatesLines("cuckoo")
        .sounds("Ecuckoo")
        .feels(kStartled);
    hall.spot("curtains")
        .look("먼지 냄새가 나는 두꺼운 커튼이다.")
        .says("바람도 없는데 커튼 자락이/흔들린 것 같다.")
        .says("창은 밖에서 못질이 되어 있다.")
        .linesAtRandom();

    tellCellarDoor(hall);

    hall.exit("studyDoor", kLibrary).cursor(CursorShape::Left).sounds("Edoor");
    hall.exit("stairs", kLanding);
    // Picks the view of the steel door by kKeypadSolved, so a solved keypad stays solved for the
    // hero coming from here.
    hall.exit("passage", kSteelDoorShut, kKeypadSolved, kSteelDoorOpen);
    hall.wayBack(kEntrance);
}

void tellFrontDoor(const Telling& telling, Setting& entrance) {
    telling.house.event("knock").sound("Eknock");
    // An event that does nothing but wait; the reaction that runs it sets the length, here 1200.
    // It puts a pause between the knock and the answer.
    telling.house.event("listen").reactionDelay();
    SpotBuilder& door = entrance.spot("frontDoor");
    door.look("방금 들어온 문이 꿈쩍도 않는다.").sounds("Elocked");
    // The first click goes through the whole chain: locked door, knock, pause, answer from below.
    // The last three happen once, so later clicks give only the locked door.
    door.run("knock").once();
    door.run("listen").delaysEvent(1200).once();
    door.look("두드려 보았더니 대답이 왔다./문밖이 아니라 [R]발밑에서.[R]")
        .sounds("Erumble")
        .once();
}

void tellMirror(const Telling& telling, Setting& entrance) {
    entrance.animation("face").hidden().slowedBy(1);
    telling.house.event("face").animation("face");
    telling.house.event("dizziness").waitForText().waitForTextThenIntro();
    SpotBuilder& mirror = entrance.spot("mirror");
    // Starts when the mouse rests on the mirror, not on a click. The dizziness that follows
    // happens once, and the plain remark is left for later looks.
    mirror.run("face").cursor(CursorShape::Look).onHover(1500).sounds("Ewhisper").feels(kStartled);
    mirror.run("dizziness").says("거울 속에 누가 있었는데.../갑자기 눈앞이 일렁인다.").once();
    mirror.look("거울에는 지친 내 얼굴뿐이다.");
}

void tellEntrance(const Telling& telling) {
    Setting entrance(telling, kEntrance);
    entrance.item("IFlash(on)", "flashlight", "[P]손전등이다.[P] 아직 불이 들어온다.");
    entrance.item("IGum", "gum", "[P]껌이[P] 한 개 남아 있다.");
    entrance.spot("coat").look("외삼촌의 외투다. 비 오는 밤에/외투도 없이 나갔을 리는 없다.");

    tellFrontDoor(telling, entrance);

    tellMirror(telling, entrance);

    entrance.wayBack(kGreatHall);
}

void tellLanding(const Telling& telling) {
    Setting landing(telling, kLanding);
    landing.item("Iblock1", "blockRed", "받침대 위에 [P]빨간 열쇠 조각이[P]/놓여 있다.");

    landing.sprite("portraitPan").hidden().opaque().pans(PanDirection::Up, 70);
    // The event finds the sprite by its name, so the two must match. The picture is hidden in the
    // view itself and seen only while the event shows it.
    telling.house.event("gaze").picture("portraitPan");
    SpotBuilder& portrait = landing.spot("portrait");
    portrait.run("gaze").cursor(CursorShape::Look).once();
    portrait.look("인형 장인 서문호, 내 외삼촌이다./그림 속에서도 잠을 못 잔 얼굴이다.");

    landing.sprite("lightning").hidden();
    telling.house.event("lightning").picture("lightning", 500);
    SpotBuilder& window = landing.spot("window");
    // Lightning, thunder and fright come once; after that the window gives only the remark.
    window.run("lightning").cursor(CursorShape::Look).sounds("Ethunder").feels(kStartled).once();
    window.look("창밖에 누가 서 있었다./여기는 이 층인데...~<지금은 빗줄기뿐이다.>");

    landing.exit("chapelDoor", kNave).sounds("Edoor");
    landing.wayBack(kGreatHall);
}

}  // namespace

void tellHall(const Telling& telling) {
    tellGreatHall(telling);
    tellEntrance(telling);
    tellLanding(telling);
}

}  // namespace tolven::story
