#include <algorithm>
#include <cmath>
#include <string>

#include "paint/palette.h"
#include "scenes/backdrops.h"
#include "scenes/props.h"
#include "scenes/puppets.h"
#include "scenes/scene_pictures.h"
#include "scenes/scenes.h"

// The game tells where a shot will go only by moving its flash ten pixels, which nobody can judge
// in half a second. So the flash carries a shutter with it, which slides over a row of lamps in the
// background and leaves one of them open: red when the shot is meant for the hero's own lane.

namespace tolven::scenes {
namespace {

/// Lanes are -1 for the left, 0 for the centre and 1 for the right.
int laneOf(char letter) {
    return letter == 'l' ? -1 : letter == 'r' ? 1 : 0;
}

/// A clip's name gives the hero's lane, the shot's lane and, if he moves, the lane he moves to.
constexpr std::string_view kClips[] = {"cc", "cl", "cr",  "ccl", "cll", "crl", "ccr", "clr", "crr",
                                       "ll", "lc", "llc", "lcc", "rr",  "rc",  "rrc", "rcc"};
constexpr int kClipPictures = 9;

constexpr Size kFlashSize{50, 196};
constexpr Vec kFlashCentre{25, 23};
constexpr int kFlashFrames = 7;
constexpr double kLampStep = 10;
/// Within the flash's picture.
constexpr Box kOpenLamp{kFlashCentre.x - 4, 150, 8, 40};
constexpr Tint kShutter = rgb(0x181418);

/// How far the cave shifts when the hero moves by a lane.
constexpr int kParallax = 46;

/// Where the game puts the flash's picture.
constexpr Vec flashCorner(double heroLane, int shotLane) {
    return {297 + 5 * heroLane + kLampStep * shotLane, 177};
}

constexpr Vec muzzleSeenFrom(double heroLane) {
    return flashCorner(heroLane, 0) + kFlashCentre;
}

IndexedImage flash(int frame) {
    Canvas canvas(kFlashSize);
    const Box shutter{0, kOpenLamp.y, canvas.box().width, kOpenLamp.height};
    canvas.fill(rectangle(shutter).add(rectangle(kOpenLamp)), kShutter);
    const Vec tip = kOpenLamp.at(0.5, 0) - Vec{0, 2};
    canvas.line(kFlashCentre, tip, rgb(0xFFE070), 2);
    canvas.fill(polygon({tip, tip + Vec{-8, -12}, tip + Vec{8, -12}}), rgb(0xFFE070));
    paintMuzzleFlash(canvas, kFlashCentre, frame % 2 ? 17 : 23);
    return keyedImage(canvas);
}

void paintLamps(Canvas& canvas, int heroLane) {
    const Box middle = kOpenLamp.moved(flashCorner(heroLane, 0));
    const Box housing{middle.x - 36, middle.y - 4, middle.width + 72, middle.height + 8};
    canvas.fill(rounded(housing, 5), kShutter);
    canvas.stroke(rounded(housing, 5), sheen(housing, kBrass), 2);
    for (int lane = std::max(-1, heroLane - 1); lane <= std::min(1, heroLane + 1); ++lane) {
        canvas.fill(rectangle(kOpenLamp.moved(flashCorner(heroLane, lane))),
                    lane == heroLane ? rgb(0xFF2818) : rgb(0x78D0FF));
    }
}

void paintHelp(Canvas& canvas, int heroLane) {
    constexpr std::string_view kWaysOut[] = {"마우스를 오른쪽으로 ▶", "◀ 마우스를 옆으로 ▶",
                                             "◀ 마우스를 왼쪽으로"};
    paintLamps(canvas, heroLane);
    paintHint(canvas, "불꽃이 붉은 칸을 가리키면", {168, 334});
    paintHint(canvas, kWaysOut[heroLane + 1], {168, 358});
    paintHint(canvas, "푸른 칸이면 가만히", {452, 346});
}

/// The cave and the gunman, each painted once and shifted for every picture.
class DuelSet {
public:
    DuelSet() {
        const auto placed = gunman_.scope().move(kGunmanMuzzle - kMuzzle);
        gunman_.fillSoft(ellipse({0, 164}, 62, 9), kBlack.faded(0.8), 6);
        paintGunPuppet(gunman_);
    }

    Canvas seenFrom(double heroLane) const {
        const int shift = std::lround(kParallax * (1 + heroLane));
        Canvas canvas = cave_.part({shift, 0}, kRoomViewSize);
        const Vec muzzle = muzzleSeenFrom(heroLane);
        canvas.draw(gunman_, Vec{std::round(muzzle.x), muzzle.y} - kGunmanMuzzle);
        return canvas;
    }

private:
    static constexpr Vec kGunmanMuzzle{80, muzzleSeenFrom(0).y};

    Canvas cave_ = cave({kRoomViewSize.width + 2 * kParallax, kRoomViewSize.height});
    Canvas gunman_{{160, kRoomViewSize.height}};
};

void paintBullet(Canvas& canvas, Vec muzzle, double lanesAside, double progress) {
    const Vec end = muzzle + Vec{lanesAside * 400, 50};
    const double nearness = progress * progress;
    const Vec bullet = mix(muzzle, end, nearness);
    const double radius = mix(2, 15, nearness);
    canvas.fill(polygon({muzzle, bullet - Vec{0, radius}, bullet + Vec{0, radius}}),
                rgb(0xFFD080, 0.4));
    canvas.glow(bullet, radius * 5, rgb(0xFFA040));
    paintBall(canvas, bullet, radius, rgb(0xFFE8B0));
}

Canvas clipPicture(const DuelSet& set, std::string_view clip, double progress) {
    const int from = laneOf(clip[0]);
    const int shot = laneOf(clip[1]);
    const int to = clip.size() > 2 ? laneOf(clip[2]) : from;
    const double heroLane = mix(from, to, std::min(1.0, progress * 1.5));
    const Vec muzzle = muzzleSeenFrom(heroLane);

    Canvas canvas = set.seenFrom(heroLane);
    canvas.glow(muzzle, 260, rgb(0xFFB060, 0.6 * std::pow(1 - progress, 3)));
    if (progress < 0.3) paintMuzzleFlash(canvas, muzzle, mix(74, 0, progress * 2));
    paintBullet(canvas, muzzle, shot - heroLane, progress);
    if (shot == to && progress > 0.6) {
        canvas.paint(radial(muzzle, 380, rgb(0xE01008, progress * 0.25), rgb(0x600000, progress)));
    }
    return canvas;
}

}  // namespace

ScenePictures duel() {
    ScenePictures pictures;
    pictures.animations.addAnimation("flash", framesOf(kFlashFrames, flash));
    return pictures;
}

}  // namespace tolven::scenes

namespace tolven {

std::map<std::string, IndexedImage> duelBackgrounds() {
    using namespace scenes;
    const DuelSet set;
    std::map<std::string, IndexedImage> backgrounds;
    for (const char* name : {"l", "c", "r"}) {
        Canvas canvas = set.seenFrom(laneOf(*name));
        paintHelp(canvas, laneOf(*name));
        backgrounds[name] = opaqueImage(canvas);
    }
    for (const std::string_view clip : kClips) {
        // A clip is stepped before it is shown, so its picture 000 is never asked for.
        for (int picture = 1; picture <= kClipPictures; ++picture) {
            backgrounds[std::string(clip) + "00" + std::to_string(picture)] =
                opaqueImage(clipPicture(set, clip, 1.0 * picture / kClipPictures));
        }
    }
    return backgrounds;
}

}  // namespace tolven
