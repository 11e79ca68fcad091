/*
 * Makes the films that open and close the story: the walk to the house, the morning after, and the
 * credits. Each painter captures backdrops painted once and lays the moving parts over them,
 * working out every position from the time alone, so no state passes from frame to frame. The
 * house pictures are zoomed about kMansionDoor, which keeps the door in place while the camera
 * moves.
 */
#include <cmath>
#include <utility>

#include "movies/film.h"
#include "movies/subjects.h"
#include "scenes/backdrops.h"
#include "sounds/effects.h"
#include "sounds/instruments.h"
#include "sounds/music.h"

namespace tolven::movies {
namespace {

using namespace sounds;

void paintRain(Canvas& frame, double time) {
    constexpr Vec kStreak{-3, 13};
    constexpr double kFallSpeed = 420;
    // The same seed in every frame gives each drop the same starting point and brightness again,
    // so only the time moves it.
    Noise noise(2);
    // A negative inset widens the box by 30 pixels on each side, so drops wrap round out of sight.
    const Box sky = frame.box().inset(-30);
    for (int drop = 0; drop < 150; ++drop) {
        const Vec start = noise.within(sky);
        // Wraps a drop back to the top once it has passed the 300 pixels of the sky. One that
        // starts 100 down has fallen 520 after a second and is drawn at 220.
        const double fallen = std::fmod(start.y - sky.y + kFallSpeed * time, sky.height);
        // Falling the whole height drifts a drop about 69 pixels to the left, so all are shifted
        // 30 to the right to balance it.
        const Vec top = Vec{start.x + 30, sky.y} + kStreak * (fallen / kStreak.y);
        frame.line(top, top + kStreak, rgb(0xB0C0E0, noise.between(0.08, 0.28)), 0.8);
    }
}

/// Adds the frame to itself, so that the sky flares and the silhouettes stay black.
void flare(Canvas& frame, double strength) {
    // A copy is needed because the frame is about to be drawn onto itself. Two additions at
    // strength 1 give up to three times the brightness.
    const Canvas before = frame.copy();
    const auto adding = frame.scope().blend(Blend::Add);
    frame.draw(before, {}, strength);
    frame.draw(before, {}, strength);
}

/// Seen from behind.
void paintWalker(Canvas& frame, Vec feet, double height, double time) {
    constexpr Tint kSilhouette = rgb(0x08080C);
    const double stride = std::sin(7 * time);
    // The figure is laid out about 100 units tall with its feet at the origin, so this scale makes
    // it `height` pixels tall.
    const auto placed = frame.scope().move(feet).scale(height / 100);
    for (const double side : {-1, 1}) {
        // The side's sign makes one foot drop as the other lifts.
        frame.line({6 * side, -40}, {6 * side, -5 + 4 * side * stride}, kSilhouette, 9);
    }
    frame.fill(
        blob({{0, -85}, {15, -78}, {18, -50}, {16, -30}, {-16, -30}, {-18, -50}, {-15, -78}}),
        kSilhouette);
    frame.fill(ellipse({stride / 2, -92}, 7.5, 9), kSilhouette);
}

}  // namespace

Film arrival() {
    constexpr double kLightning = 2.6;
    constexpr double kDoorShuts = 6.4;
    const auto paint = [night = still(mansion(0))](Canvas& frame, double time) {
        // The frame starts out black and stays so under the last caption.
        if (time >= kDoorShuts) return;
        const double approach = time / kDoorShuts;
        // Squaring makes the camera gather speed: halfway to the door the zoom is 1.225, at the
        // door 1.9.
        show(frame, night, 1 + 0.9 * approach * approach, kMansionDoor);
        paintWalker(frame, frame.box().at(0.5, mix(0.9, 0.84, approach)), mix(32, 36, approach),
                    time);
        paintRain(frame, time);
        flare(frame, flashAt(kLightning, time));
    };
    return {8,
            paint,
            Sound()
                .add(rain(kDoorShuts + 0.2), 0, 0.16)
                .add(wind(kDoorShuts), 0, 0.3)
                .add(strings(kDoorShuts, "A2 E3 C4"), 0, 0.3)
                .add(thunder(), kLightning + 0.1)
                .add(door(), kDoorShuts - 1.1, 0.5)
                .add(slam(), kDoorShuts),
            {{{0.3, 3.3}, "인형을 만들던 외삼촌의 소식이 끊겼다."},
             {{3.3, 6.3}, "비 내리는 밤, 나는 그 집을 찾아갔다."},
             {{kDoorShuts, 8}, "등 뒤에서 문이 잠겼다."}}};
}

Film dawn() {
    constexpr double kWhiteOut = 3.6;
    const auto paint = [cave = still(scenes::cave(kFrameSize)), morning = still(mansion(1))](
                           Canvas& frame, double time) {
        if (time < kWhiteOut) {
            const double radiance = Spell{0.3, kWhiteOut}.progress(time);
            show(frame, cave);
            paintTheShadow(frame, frame.box().at(0.5, 0.25), 1 + radiance / 2,
                           1 - Spell{1.2, 3}.progress(time), 2 * time);
            paintHolyCross(frame, frame.box().at(0.5, 0.58), 0.6, radiance, time);
        } else {
            // Begins a second before the morning is first seen and ends after the film does, so
            // the walkers and the camera are already moving at the cut and never come to rest.
            const double leaving = Spell{kWhiteOut - 1, 9}.progress(time);
            show(frame, morning, mix(1.5, 1, leaving), kMansionDoor);
            const Vec feet = frame.box().at(0.5, mix(0.83, 0.88, leaving));
            paintWalker(frame, feet - Vec{7, 0}, 33, time);
            // The time offset keeps the two from walking in step.
            paintWalker(frame, feet + Vec{7, 0}, 30, time + 0.3);
            paintMotes(frame, rgb(0xFFE8B0, 0.4), time);
        }
        // Rises to full white exactly at the cut between the scenes, which hides it, and clears
        // within the next second.
        const double glare = Spell{kWhiteOut - 0.8, kWhiteOut}.progress(time) -
                             Spell{kWhiteOut, kWhiteOut + 1}.progress(time);
        frame.paint(rgb(0xFFF4E0, glare));
    };
    return {8,
            paint,
            Sound()
                .add(rumble(kWhiteOut), 0, 0.6)
                .add(whisper(), 0.8, 0.5)
                .add(chime(), 1.6)
                .add(strings(5.5, "A2 E3 C#4 A4"), kWhiteOut - 0.6, 0.7),
            {{{0.3, 3}, "그림자는 빛 속으로 흩어졌다."},
             {{4.4, 8}, "사십 년의 밤이 끝나고, 날이 밝았다."}}};
}

Film credits() {
    struct Line {
        std::string_view text;
        double size;
        double gapBelow;
    };
    // Being static, the table can be read by the painter without a capture, and it lasts after
    // this function has returned.
    static constexpr Line kLines[] = {
        {"외삼촌은 다시 인형을 깎기 시작했다.", 17, 32},
        {"이제 밤마다 문을 두드리는 소리는 없다.", 17, 104},
        {"T O L V E N", 34, 42},
        {"끝", 22, 38},
        {"함께해 주셔서 고맙습니다.", 14, 0},
    };
    Canvas backdrop = mansion(1);
    backdrop.blur(5);
    backdrop.paint(kBlack.faded(0.62));
    const auto paint = [morning = still(std::move(backdrop))](Canvas& frame, double time) {
        show(frame, morning);
        paintMotes(frame, rgb(0xFFE8B0, 0.4), time);
        // The scroll stops with the lines at -36, -4, 100, 142 and 180. The first two have faded
        // out at the top, and the last three remain fully visible until the end.
        double y = mix(116, -36, Spell{1.5, 6}.progress(time));
        for (const auto& [text, size, gapBelow] : kLines) {
            const double opacity = Spell{10, 50}.progress(y) - Spell{190, 240}.progress(y);
            frame.text(text, {frame.box().centre().x, y},
                       {size, Typeface::SerifBold, Align::Centre}, rgb(0xF8ECD0, opacity));
            y += gapBelow;
        }
    };
    return {8, paint, dawnMusic()};
}

}  // namespace tolven::movies
