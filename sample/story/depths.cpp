/*
 * Tells the end of the story: the steel door, the tunnel, the cave and the sanctum with its altar.
 * The keypad opens the door, and the stairs behind it need the finished relic, so nobody reaches
 * the altar without having made it. Two action scenes follow, then a countdown that only the relic
 * stops. Neither the cave nor the sanctum has a way back.
 */
#include "story/chapters.h"

// An action scene leaves no trace when it is won, and ends the play when it is lost. So each
// stands in a chain, whose next reaction only a survivor reaches.

namespace tolven::story {
namespace {

// Given by hand because tellCave does not go through Setting, which would take bounds from a
// painted view.
constexpr Bounds kGunman{270, 45, 370, 320};
// Two minutes, longer than the 100'000 up to which boiler_room.cpp says the system menu is barred.
// The game can thus be saved while this runs, which is why the hero is warned below.
constexpr int kBarrierMilliseconds = 120'000;

void tellSteelDoor(const Telling& telling) {
    telling.house.event("keypad").scene("puzzle6");
    Setting shut(telling, kSteelDoorShut);
    shut.spot("door")
        .look("철문은 꿈쩍도 않는다./[P]네 자리 번호가[P] 필요하다.")
        .sounds("Elocked");
    shut.spot("keypad").run("keypad");
    shut.wayBack(kGreatHall);

    Setting open(telling, kSteelDoorOpen);
    // The refusal and the movie belong to the jump itself. The advice to save is a separate
    // reaction after it, so it is given on the far side, and only on the first descent.
    open.exit("stairs", kTunnel)
        .needs(kHolyCreatureMade)
        .playsMovie("descent")
        .otherwiseSays(
            "다리가 떨어지지 않는다.~가방에서 [P]십자가와 루비를[P]/조합하기 전에는 내려갈 수 "
            "없다.")
        .then()
        .look("집 아래에 이런 곳이 있었다니./더 가기 전에 [P]저장해[P] 두자.")
        .once();
    open.wayBack(kGreatHall);
}

void tellTunnel(const Telling& telling) {
    telling.house.event("axe").scene("action0");
    telling.house.line(FixedLine::AttackSurvived,
                       "태엽 풀리는 소리와 함께/인형의 움직임이 멎었다.");

    Setting tunnel(telling, kTunnel);
    tunnel.animation("torch").loops().slowedBy(1);
    tunnel.spot("dolls").look("부서진 인형들이다./외삼촌이 여기서 싸운 것이다.");

    SpotBuilder& ahead = tunnel.spot("ahead");
    ahead
        .look(
            "[P]도끼를 든 인형이[P] 걸어 나온다!~도끼가 내게 곧장 떨어지면/마우스를 옆으로 밀어 "
            "피하자./빗나갈 때는 가만히 있자.~"
            "여섯 번이다. 자, 온다!")
        .cursor(CursorShape::Forward)
        .feels(kStartled);
    // The order matters: the warning comes before the scene, and the walk into the cave after it,
    // so a lost fight never gets there.
    ahead.run("axe");
    walk(ahead, kCave);
    ahead.look("연기 속에 또 하나가 서 있다./저것을 지나야 제단이다.");

    tunnel.wayBack(kSteelDoorOpen);
}

void tellCave(const Telling& telling) {
    RoomBuilder& room = telling.house.room(kCave.area.room);
    // Every picture of the duel becomes a background of the room under its own name.
    for (const auto& [name, picture] : telling.paintings.duel) room.background(name, picture);

    telling.house.event("duel").scene("action1");
    telling.house.event("barrierCracks").ripple(1500).countdown(kBarrierMilliseconds);
    SpotBuilder& gunman = room.block(kCave.block).spot("gunman", kGunman);
    gunman
        .look(
            "인형이 [P]총을[P] 들어 올린다!~불꽃이 붉은 칸을 가리키면/마우스를 옆으로 밀어 "
            "피하자./열 "
            "발만 버티면 된다.")
        .cursor(CursorShape::Forward)
        .feels(kStartled);
    gunman.run("duel");
    walk(gunman, kSanctum);
    // Comes after the walk, so the countdown starts in the sanctum, where the altar can stop it,
    // and not during the duel.
    gunman.run("barrierCracks").sounds("Erumble");
    // A save keeps the time that is left, however little, and nothing that runs on loading can be
    // made to give it back more than once. So the hero warns.
    gunman.look(
        "{외삼촌}왔구나... 결계가 꺼져 간다./어서 [P]성물을[P] 제단에 놓아라!~"
        "시간이 없다. 지금 저장하려면/[R]앞서 저장한 칸은 남겨 두고[R]/다른 칸에 하자.");
}

void tellSanctum(const Telling& telling) {
    Setting sanctum(telling, kSanctum);
    sanctum.animation("barrier").loops().slowedBy(1);
    sanctum.spot("barrier").look("빛의 벽 너머에서/[R]그림자가[R] 나를 보고 있다.");
    sanctum.spot("uncle").look("{외삼촌}내 걱정은 말아라./가방에서 [P]성물을[P] 꺼내거라.");

    sanctum.sprite("holyCross").hidden();
    sanctum.animation("radiance").hidden().slowedBy(1);
    telling.house.event("barrierHolds").stopCountdown();
    telling.house.event("dawn").animation("radiance").ending();
    SpotBuilder& altar = sanctum.spot("altar");
    // Without the relic the hero only describes the groove and the chain ends here, so "dawn" is
    // not reached.
    altar.run("barrierHolds")
        .uses("IHolyCreature")
        .shows("holyCross")
        .feels(kPleased)
        .says("성물이 홈에 꼭 들어맞았다.~{외삼촌}잘했다. 이제 함께 올라가자./곧 날이 밝을 게다.")
        .otherwiseSays("제단에 [P]십자가 모양의 홈이[P] 있다.");
    altar.run("dawn").sounds("Echime");
}

}  // namespace

void tellDepths(const Telling& telling) {
    tellSteelDoor(telling);
    tellTunnel(telling);
    tellCave(telling);
    tellSanctum(telling);
}

}  // namespace tolven::story
