/*
 * Paints a portrait of a bespectacled, bearded man holding a doll, built wholly from shapes,
 * gradients and strokes. The painters share one canvas and run from back to front, so each covers
 * part of what came before and their order is the depth of the picture. Matching halves are drawn
 * once, as offsets from a centre line, through onBothSides. Whatever has to differ between left
 * and right, such as the fall of the light, is painted outside that call.
 */
#include "scenery/materials.h"
#include "scenery/pictures.h"

namespace tolven::scenery {

namespace {

constexpr Size kPortraitSize{640, 770};
constexpr Tint kSkin = rgb(0xD8A880);
constexpr Tint kShade = rgb(0x2A1610);
constexpr Tint kHair = rgb(0xBCB8B0);
constexpr Tint kCoat = rgb(0x2A2E3C);
constexpr Tint kLinen = rgb(0xDCD4BC);
constexpr Tint kGilt = rgb(0xB88C40);

void paintBackdrop(Canvas& canvas) {
    canvas.paint(radial({270, 230}, 480, rgb(0x6A6040), rgb(0x14140E)));
    // The lamp throws a shadow that is not his.
    canvas.fillSoft(blob({{480, 90},
                          {530, 130},
                          {524, 220},
                          {610, 300},
                          {620, 760},
                          {380, 760},
                          {400, 280},
                          {436, 210},
                          {432, 130}}),
                    rgb(0x08060A, 0.8), 16);
    // Both glows must stay inside the head of the shadow, which at this height runs from about 430
    // to 530.
    for (const double x : {462, 502}) canvas.glow({x, 160}, 13, rgb(0xD03018, 0.8));
    for (int fold = 0; fold < 5; ++fold) {
        // The folds hang 30 apart at the top but only 15 apart at the foot, so the curtain is
        // gathered to the left: the last one starts at 140 and ends at 70. Each is wider than its
        // spacing, which leaves no gaps.
        const double x = 20.0 + 30 * fold;
        canvas.fillSoft(blob({{x, -40},
                              {x + 34, -40},
                              {x * 0.6 + 26, 400},
                              {x * 0.5 + 30, 800},
                              {x * 0.5, 800},
                              {x * 0.6, 400}}),
                        rgb(fold % 2 ? 0x3C1014 : 0x661C20), 6);
    }
}

void paintCoat(Canvas& canvas) {
    // The outline is mirrored by hand around x 320 (162 and 478, 120 and 520), because a single
    // gradient has to run across both halves. It ends at 820, below the canvas, so no hem shows.
    const Shape coat = blob({{320, 286},
                             {400, 306},
                             {478, 356},
                             {520, 540},
                             {490, 680},
                             {500, 820},
                             {140, 820},
                             {150, 680},
                             {120, 540},
                             {162, 356},
                             {240, 306}});
    canvas.fill(coat, linear({130, 340}, {500, 520}, kCoat.lit(1.7), kCoat.lit(0.55)));
    canvas.fill(polygon({{276, 284}, {364, 284}, {356, 400}, {320, 470}, {284, 400}}),
                linear({280, 0}, {370, 0}, kLinen, kLinen.lit(0.6)));
    // The centre has y 0, so in this block x is the distance from the middle of the coat while y
    // is still a height in the picture.
    onBothSides(canvas, {320, 0}, [&] {
        const Shape lapel =
            polygon({{46, 288}, {92, 340}, {70, 362}, {88, 378}, {0, 500}, {30, 380}});
        canvas.fill(lapel, kCoat.lit(0.7));
        canvas.stroke(lapel, kCoat.lit(1.9), 1.5);
        canvas.fill(polygon({{0, 322}, {34, 306}, {34, 342}}), rgb(0x701820));
        canvas.fillSoft(ellipse({134, 500}, 7, 100), kBlack.faded(0.6), 8);
    });
    // Covers the point where the two mirrored red triangles meet, so it has to follow them.
    canvas.fill(circle({320, 323}, 8), rgb(0x8C2028));
}

// Expects the origin at the centre of the face, with x growing outwards from the nose. Shapes that
// cross the middle start at 0 or a little beyond it, at -4, so that the two halves join without a
// seam.
void paintHalfFace(Canvas& canvas) {
    canvas.fillSoft(blob({{40, -92}, {72, -62}, {80, -14}, {68, 0}, {60, -46}}), kHair, 4);
    canvas.fillSoft(ellipse({28, -8}, 21, 13), kShade.faded(0.45), 8);
    canvas.fillSoft(ellipse({44, 40}, 11, 22), kShade.faded(0.3), 10);
    canvas.fill(blob({{15, -6}, {28, -13}, {41, -6}, {28, -2}}), kLinen);
    canvas.fill(circle({27, -7}, 5.5), kShade);
    // The lid follows the pupil because its line covers the pupil's upper edge, at -12.5.
    canvas.stroke(curve({{14, -6}, {28, -13}, {43, -5}}), kShade, 2.2);
    canvas.stroke(curve({{17, 6}, {29, 9}, {42, 4}}), kShade.faded(0.35), 1.5);
    canvas.fillSoft(blob({{10, -30}, {32, -34}, {52, -22}, {30, -26}}), kHair.lit(0.85), 2);
    // The rim spans 7 to 51 from the centre line. The half bridge below ends at 8 and the side arm
    // starts at 51, so all three must move together.
    canvas.stroke(circle({29, -6}, 22), kGilt, 2.2);
    canvas.stroke(curve({{0, -12}, {4, -11}, {8, -9}}), kGilt, 2.2);
    canvas.line({51, -9}, {66, -14}, kGilt, 2);
    canvas.fillSoft(ellipse({9, 35}, 6, 3), kShade.faded(0.7), 2);
    canvas.stroke(curve({{17, 30}, {28, 44}, {33, 62}}), kShade.faded(0.3), 2);
    canvas.fillSoft(blob({{-4, 78}, {24, 74}, {42, 62}, {36, 100}, {-4, 128}}), kHair.lit(0.9), 4);
    canvas.fillSoft(blob({{0, 44}, {20, 44}, {38, 66}, {16, 58}, {0, 55}}), kHair, 2);
    canvas.line({0, 65}, {15, 66}, rgb(0x6A3028), 3);
    for (const double y : {-48, -58, -68}) {
        canvas.stroke(curve({{0, y - 2}, {20, y - 2}, {38, y + 2}}), kShade.faded(0.2), 1.5);
    }
}

void paintHead(Canvas& canvas) {
    const Vec centre{320, 180};
    canvas.fill(rectangle({286, 240, 68, 58}), kSkin.lit(0.55));
    // The ears reach from 57 to 79 off the centre, and the face, painted later, hides their inner
    // part.
    onBothSides(canvas, centre, [&] { canvas.fill(ellipse({68, 8}, 11, 22), kSkin.lit(0.7)); });
    // From here on, coordinates are measured from the centre of the face. The later painters use
    // picture coordinates again, so the move has to end with this function.
    const auto onFace = canvas.scope().move(centre);
    const Shape face = blob(
        {{0, -104}, {54, -82}, {68, -16}, {56, 58}, {0, 102}, {-56, 58}, {-68, -16}, {-54, -82}});
    canvas.fill(face, radial({-24, -30}, 140, kSkin.lit(1.1), kSkin.lit(0.55)));
    canvas.fillSoft(blob({{0, -112}, {48, -96}, {56, -70}, {10, -84}, {-56, -70}, {-48, -96}}),
                    kHair, 4);
    onBothSides(canvas, {}, [&] { paintHalfFace(canvas); });
    canvas.fillSoft(polygon({{4, -8}, {16, 30}, {5, 32}}), kShade.faded(0.45), 4);
    canvas.fillSoft(ellipse({-2, 18}, 3, 14), kWhite.faded(0.3), 3);
    // The pupils lie at -27 and 27, and both glints sit 2 to the left of them, towards the light.
    // Mirroring would make the eyes catch light from opposite sides.
    for (const double x : {-29, 25}) canvas.fill(circle({x, -9}, 1.6), kWhite);
    canvas.fillSoft(ellipse({56, 10}, 22, 96), kShade.faded(0.35), 16);
}

void paintDollInArms(Canvas& canvas) {
    const Tint dress = rgb(0x9C2430);
    const Vec head{310, 500};
    onBothSides(canvas, head, [&] {
        // The legs start at height 660, beneath the skirt that is painted later and reaches down
        // to 684.
        canvas.line({22, 160}, {28, 212}, kLinen, 17);
        canvas.fill(ellipse({30, 220}, 14, 11), kShade);
        canvas.line({30, 56}, {62, 104}, dress.lit(0.8), 18);
        canvas.fill(circle({66, 112}, 9), rgb(kPorcelain));
    });
    const Shape skirt = blob({{310, 532},
                              {344, 552},
                              {346, 596},
                              {388, 670},
                              {310, 684},
                              {232, 670},
                              {274, 596},
                              {276, 552}});
    canvas.fill(ellipse({310, 674}, 82, 17), kLinen);
    canvas.fill(skirt, linear({240, 560}, {390, 640}, dress.lit(1.25), dress.lit(0.55)));
    canvas.fill(ellipse(head + Vec{0, 44}, 30, 11), kLinen);
    canvas.fill(blob({{310, 444}, {356, 470}, {362, 540}, {310, 520}, {258, 540}, {264, 470}}),
                rgb(0x241812));
    // The clip comes first because its ellipse is in picture coordinates; after the move and the
    // scale the same numbers would mean another place and size.
    const auto onFace = canvas.scope().clip(ellipse(head, 38, 42)).move(head).scale(0.46, 0.34);
    canvas.draw(dollFace(true), {-256, -128});
    // Under the scale a radius of 130 becomes about 60 by 44, just enough to shade the whole 38 by
    // 42 clip.
    canvas.fill(circle({}, 130), radial({-20, -10}, 150, kShade.faded(0), kShade.faded(0.5)));
}

void paintHands(Canvas& canvas) {
    onBothSides(canvas, {312, 0}, [&] {
        canvas.fillSoft(ellipse({130, 658}, 64, 12), kBlack.faded(0.5), 8);
        // The sleeve is fully transparent at 540 and gains colour downwards, so the forearm grows
        // out of the coat without a blunt end.
        canvas.stroke(curve({{168, 540}, {146, 618}, {96, 626}}),
                      linear({0, 540}, {0, 630}, kCoat.faded(0), kCoat.lit(1.4)), 58);
        canvas.line({76, 604}, {78, 646}, kLinen.lit(0.85), 13);
        canvas.fill(ellipse({52, 624}, 24, 21), kSkin.lit(0.85));
        for (int finger = 0; finger < 4; ++finger) {
            const Vec knuckle{44, 609.0 + 10 * finger};
            // Fingers 0 and 3 stop at 17 and the middle two reach 10, nearer the centre, which
            // makes the outer ones shorter.
            const Vec tip{finger % 3 ? 10.0 : 17.0, knuckle.y - 4};
            // The wide dark stroke leaves a rim of 1.5 on each side of the lighter one and so
            // parts the fingers. The light stroke starts 4 further back, to merge with the hand.
            canvas.line(knuckle, tip, kSkin.lit(0.5), 11);
            canvas.line(knuckle + Vec{4, 0}, tip, kSkin.lit(0.9), 8);
        }
    });
}

void paintFrame(Canvas& canvas) {
    // Strokes 8 wide at these insets overlap slightly, the first covering 0 to 8 and the second 7
    // to 15, so no backdrop shows between the mouldings.
    for (const auto& [inset, light] :
         {std::pair{4, 0.45}, {11, 1.1}, {18, 0.7}, {25, 0.95}, {30, 0.25}}) {
        canvas.stroke(rectangle(canvas.box().inset(inset)),
                      topToBottom(canvas.box(), kGilt.lit(light), kGilt.lit(0.7 * light)), 8);
    }
}

}  // namespace

Canvas unclesPortrait() {
    Canvas canvas(kPortraitSize);
    paintBackdrop(canvas);
    paintCoat(canvas);
    paintHead(canvas);
    paintDollInArms(canvas);
    paintHands(canvas);
    // The vignette precedes the frame, so the gilt is not darkened; mottling and grain follow it,
    // so that frame and picture age alike.
    canvas.vignette(0.45);
    paintFrame(canvas);
    canvas.mottle(0.12, {9, 22});
    canvas.grain(0.04);
    return canvas;
}

}  // namespace tolven::scenery
