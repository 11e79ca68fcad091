#pragma once

#include "scenery/stage/material.h"

/// What the house is built of. Colours are 0xRRGGBB, as they look in white light.
namespace tolven::scenery {

constexpr unsigned kOak = 0x9A6C42;
constexpr unsigned kWalnut = 0x6E452B;
constexpr unsigned kMahogany = 0x73372A;
constexpr unsigned kPine = 0xB8935E;
constexpr unsigned kCrimson = 0x8E1F28;
constexpr unsigned kPorcelain = 0xF0E2D2;
constexpr unsigned kIvory = 0xE6DCC4;

Material plain(unsigned colour);
Material glazed(unsigned colour);
Material luminous(unsigned colour, float strength);
/// Stretched over each face.
Material painted(const Canvas& canvas);
Material darkness();

Material brass();
Material silver();
Material copper();
Material iron(unsigned colour = 0x666A70);
Material lookingGlass();

Material wood(unsigned colour = kWalnut);
Material floorboards(unsigned colour = kOak);
Material cloth(unsigned colour);
Material carpet(unsigned colour);
Material wallpaper(unsigned colour);
Material plaster(unsigned colour = 0xA59C8C);

Material chequeredMarble();
Material brick(unsigned colour = 0xA8705A);
Material masonry(unsigned colour = 0x9A968C);
Material flagstones(unsigned colour = 0x8C8880);
/// Without joints, for things cut from one block.
Material stone(unsigned colour = 0xA29C90);
Material rock(unsigned colour = 0x857C78);

}  // namespace tolven::scenery
