#include <vector>

#include "paint/palette.h"
#include "scenes/backdrops.h"
#include "scenes/props.h"
#include "scenes/puppets.h"
#include "scenes/scene_pictures.h"

namespace tolven::scenes {
namespace {

/// The screen slides over it, and rests with its left edge at 0, 200 or 400.
constexpr Size kSceneSize{1040, 385};

/// The game puts the figure at (237, 150), so this size centres it and reaches the view's bottom.
constexpr Size kFigureSize{166, 235};
constexpr Vec kNeck{83, 112};
constexpr int kSwingFrames = 19;

struct Pose {
    const char* name;
    double turn;
};

constexpr Pose kPoses[] = {{"al", -1}, {"alc", -0.5}, {"ac", 0}, {"arc", 0.5}, {"ar", 1}};

Canvas background() {
    Canvas canvas = tunnel(kSceneSize);
    // The middle 240 pixels are seen from all three places, the outer 200 only from their own.
    paintHint(canvas, "도끼가 화면 한가운데로 오면", {520, 22});
    paintHint(canvas, "◀ 마우스를 옆으로 민다 ▶", {520, 48});
    paintHint(canvas, "빗나갈 때는 가만히", {520, 74});
    paintHint(canvas, "피할 곳은 오른쪽 ▶", {100, 200});
    paintHint(canvas, "◀ 피할 곳은 왼쪽", {940, 200});
    return canvas;
}

/// The game shows the figure only while it strikes, so it comes up out of the dark.
Canvas figure(double swing, double turn) {
    constexpr double kEmerging = 0.2;
    Canvas canvas(kFigureSize);
    {
        const auto placed = canvas.scope().move(kNeck);
        paintAxePuppet(canvas, swing, turn);
    }
    if (swing < kEmerging) {
        const auto onFigure = canvas.scope().blend(Blend::Atop);
        canvas.paint(kSoot.faded(0.7 * (1 - swing / kEmerging)));
    }
    return canvas;
}

std::vector<IndexedImage> swinging(double turn) {
    return framesOf(kSwingFrames, [&](int frame) {
        return keyedImage(figure(frame / (kSwingFrames - 1.0), turn));
    });
}

}  // namespace

ScenePictures axeDodge() {
    ScenePictures pictures;
    pictures.stills.addImage("action0", opaqueImage(background()));
    for (const auto& [name, turn] : kPoses) pictures.animations.addAnimation(name, swinging(turn));
    return pictures;
}

}  // namespace tolven::scenes
