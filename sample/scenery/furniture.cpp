/*
 * Builds furniture from simple solids set out relative to a Place, with y upwards, the front
 * towards negative z and sizes in metres. A piece adds its solids directly through the place it is
 * given, and parts that must lean or turn together hang on a derived place. Tables, the desk, the
 * crate and the open drawer hand back a place on which the caller can put things. Parts are often
 * sunk a little into each other or set a few millimetres apart, so changing one measure usually
 * means changing its neighbours.
 */
#include "scenery/furniture.h"

#include "scenery/pictures.h"

namespace tolven::scenery {

namespace {

// Profile points are radius, then height. The heights run from 0 to 1 and are stretched to the
// real height, while the radii stay in metres, so a taller leg does not become thicker.
void turnedLeg(const Place& floor, double height, const Material& timber) {
    floor.stretched(1, height, 1)
        .lathe({{0.018, 0},
                {0.028, 0.06},
                {0.018, 0.12},
                {0.04, 0.62},
                {0.022, 0.72},
                {0.036, 0.78},
                {0.036, 1}},
               timber);
}

// Fills the row from the left, with x as the left edge of the next book. The noise belongs to the
// caller and runs on from row to row, which is what makes the rows differ.
void rowOfBooks(const Place& left, double width, Noise& noise) {
    constexpr unsigned kBindings[] = {0x7C2824, 0x2C4C38, 0x2C3858, 0x84602C,
                                      0x503020, 0x9C8860, 0x5C2030};
    double x = 0;
    // A book is at most 0.085 thick, so stopping 0.09 before the end keeps the last one within the
    // width. A width of 0.09 or less gives an empty row.
    while (x < width - 0.09) {
        const double thickness = noise.between(0.04, 0.085);
        const double height = noise.between(0.21, 0.31);
        const Place spine = left.at(x + thickness / 2, 0, noise.between(-0.02, 0.02));
        x += thickness;
        // x has already moved on, so about eight books in a hundred leave a gap of their own
        // thickness.
        if (noise.between(0, 1) < 0.08) continue;
        spine.block({thickness - 0.004, height, 0.2},
                    plain(noise.among(kBindings)).rounded(0.015F));
        // The book is 0.2 deep and centred, so its spine face lies at -0.1 and the gilt band
        // stands 2 mm out of it.
        spine.at(0, height * 0.7, -0.1).block({thickness * 0.7, 0.022, 0.004}, plain(0xC8A458));
    }
}

}  // namespace

void rug(const Place& floor, double width, double length, unsigned colour) {
    floor.block({width, 0.012, length}, carpet(colour));
}

// Everything is measured down from the top. At a height of 0.78 the board fills 0.74 to 0.78, the
// apron 0.63 to 0.74, and the legs pass beside the apron to end under the board at 0.74.
Place table(const Place& floor, Vec3 size, unsigned timber) {
    const Material material = wood(timber);
    floor.at(0, size.y - 0.04, 0).block({size.x, 0.04, size.z}, material);
    floor.at(0, size.y - 0.15, 0).block({size.x - 0.1, 0.11, size.z - 0.1}, material);
    for (const double across : {-1, 1}) {
        for (const double deep : {-1, 1}) {
            turnedLeg(floor.at(across * (size.x / 2 - 0.08), 0, deep * (size.z / 2 - 0.08)),
                      size.y - 0.04, material);
        }
    }
    return floor.at(0, size.y, 0);
}

Place roundTable(const Place& floor) {
    const Material timber = wood(kMahogany);
    floor.lathe({{0.26, 0}, {0.22, 0.04}, {0.05, 0.12}, {0.08, 0.3}, {0.035, 0.5}, {0.07, 0.73}},
                timber);
    floor.rod({0, 0.73, 0}, {0, 0.77, 0}, 0.42, timber);
    // Must stay equal to the upper end of the disc above, or things put on the table will float or
    // sink.
    return floor.at(0, 0.77, 0);
}

Place desk(const Place& floor) {
    const Material timber = wood(0x84502E);
    const Vec3 size = kDeskSize;
    floor.at(0, size.y - 0.04, 0).block({size.x, 0.04, size.z}, timber);
    floor.at(0, size.y - 0.22, 0).block({size.x - 0.08, 0.18, size.z - 0.08}, timber.shaded(0.75F));
    floor.at(0, size.y, -0.06).block({0.86, 0.003, 0.5}, cloth(0x2C4C3A));
    // The pedestals reach 0.57 + 0.19 = 0.76 to either side, flush with the darker body above
    // them, which is 1.52 wide. These offsets are fixed numbers and do not follow kDeskSize.
    for (const double x : {-0.57, 0.57}) {
        floor.at(x, 0, 0).block({0.38, size.y - 0.22, size.z - 0.08}, timber.shaded(0.75F));
        floor.at(x, 0.08, 0.04 - size.z / 2).block({0.28, 0.42, 0.03}, timber);
    }
    return floor.at(0, size.y, 0);
}

// The boards are 2 cm smaller on each side than the given size, so that the battens stand out. The
// corner posts are flush with the full size and the rails lie 5 mm further in, which keeps their
// faces from coinciding.
Place crate(const Place& floor, Vec3 size) {
    const Material batten = wood(kPine);
    floor.block(size - Vec3(0.04, 0.005, 0.04), floorboards(0xA88858).tiled(1.7F));
    for (const double across : {-1, 1}) {
        for (const double deep : {-1, 1}) {
            floor.at(across * (size.x / 2 - 0.04), 0, deep * (size.z / 2 - 0.04))
                .block({0.08, size.y, 0.08}, batten);
        }
    }
    for (const double y : {0.0, size.y - 0.09}) {
        floor.at(0, y, 0).block({size.x - 0.01, 0.08, size.z - 0.01}, batten);
    }
    // Half the diagonal of the front, less 8 cm so that the brace ends within the corners. A front
    // of 0.6 by 0.6 gives 0.424 - 0.08 = 0.344, laid at 45 degrees.
    const double diagonal = std::hypot(size.x, size.y) / 2 - 0.08;
    floor.at(0, size.y / 2, -size.z / 2)
        .rolled(std::atan2(size.y, size.x) / radians(1))
        .box({-diagonal, -0.035, 0.008}, {diagonal, 0.035, 0.03}, batten);
    return floor.at(0, size.y, 0);
}

void drawerFront(const Place& face, double width, double height, const Material& timber) {
    // A nearly black plate, 8 mm larger all round, shows as the gap between the drawer and its
    // surround.
    face.box({-width / 2 - 0.008, -height / 2 - 0.008, -0.003},
             {width / 2 + 0.008, height / 2 + 0.008, 0}, timber.shaded(0.15F));
    face.box({-width / 2, -height / 2, -0.02}, {width / 2, height / 2, 0}, timber);
    face.egg({0, 0.01, -0.02}, {0.06, 0.022, 0.005}, brass());
    face.at(0, 0.01, -0.03).rolled(180).hoop(0.04, 0.005, brass(), 0.5);
}

// The face stays in the plane of the hole and size.z is how far the drawer is pulled out. For a
// size of 0.4, 0.12, 0.3 the returned place is at y = 0.01 - 0.06 = -0.05, on the lining, and at z
// = -0.15.
Place openDrawer(const Place& face, Vec3 size, const Material& timber) {
    const Vec3 half = size / 2;
    face.box({-half.x, -half.y, -0.004}, {half.x, half.y, 0}, darkness());
    face.box({-half.x, -half.y, -size.z}, {half.x, 0.01 - half.y, 0},
             cloth(0x5C2428).rounded(0.002F));
    for (const double side : {-1, 1}) {
        // Mirroring by sign swaps which corner is the smaller one, so box has to accept its
        // corners in either order.
        face.box({side * half.x, -half.y, -size.z}, {side * (half.x - 0.014), half.y - 0.015, 0},
                 wood(kPine));
    }
    drawerFront(face.at(0, 0, -size.z), size.x, size.y, timber);
    return face.at(0, 0.01 - half.y, -half.z);
}

void armchair(const Place& floor, unsigned colour) {
    const Material plush = cloth(colour).rounded(0.09F);
    floor.at(0, 0.14, 0).block({0.7, 0.22, 0.66}, plush);
    floor.egg({0, 0.4, -0.04}, {0.31, 0.1, 0.34}, plush);
    // The cushions are placed in this tipped frame, so they lean with the back.
    const Place back = floor.at(0, 0.3, 0.28).tipped(10);
    back.block({0.64, 0.62, 0.14}, plush);
    back.egg({0, 0.6, 0}, {0.34, 0.22, 0.09}, plush);
    back.egg({0, 0.42, -0.05}, {0.27, 0.32, 0.08}, plush);
    for (const double side : {-1, 1}) {
        floor.at(side * 0.34, 0.2, 0).block({0.11, 0.38, 0.64}, plush);
        floor.pipe({{side * 0.35, 0.58, -0.28}, {side * 0.35, 0.6, 0.3}}, 0.08, plush);
        for (const double z : {-0.27, 0.27}) {
            // The feet end at 0.15, 1 cm inside the base, so no gap shows.
            floor.spike({side * 0.3, 0, z}, {side * 0.3, 0.15, z}, 0.02, 0.04, wood());
        }
    }
}

void pew(const Place& floor, double width) {
    const Material timber = wood(kWalnut);
    floor.at(0, 0.4, 0).block({width, 0.05, 0.4}, timber);
    floor.at(0, 0.3, 0.2).block({width, 0.52, 0.035}, timber);
    floor.at(0, 0.8, 0.2).block({width, 0.05, 0.08}, wood(kOak));
    for (const double side : {-1, 1}) {
        // The ends are centred on the edges of the seat and so add to the width: a pew of 2 m
        // takes up 2.1 m measured over the balls.
        const Place end = floor.at(side * width / 2, 0, 0);
        end.block({0.06, 0.66, 0.48}, timber);
        end.at(0, 0, 0.2).block({0.08, 0.92, 0.12}, timber);
        end.ball({0, 0.96, 0.2}, 0.05, timber);
    }
}

void bookcase(const Place& wall, double width, double height) {
    constexpr double kShelfSpacing = 0.37;
    const Material timber = wood(kWalnut);
    const double half = width / 2;
    wall.box({-half, 0, -0.1}, {half, height, 0}, timber.shaded(0.4F));
    wall.box({-half - 0.06, height - 0.08, -0.42}, {half + 0.06, height + 0.06, 0}, timber);
    wall.box({-half, 0, -0.37}, {half, 0.14, 0}, timber);
    for (const double x : {-half, 0.0, half}) {
        wall.box({x - 0.03, 0, -0.38}, {x + 0.03, height, 0}, timber);
    }
    // Seeded by the width, so bookcases of equal width hold the same books.
    Noise noise(100 * width);
    // A row is added only while its full spacing fits: at a height of 2.2 the limit is 2.1, which
    // allows five rows, the last board being at 0.16 + 4 * 0.37 = 1.64.
    for (int row = 0; (row + 1) * kShelfSpacing < height - 0.1; ++row) {
        const Place board = wall.at(0, 0.16 + row * kShelfSpacing, 0);
        board.box({-half, -0.03, -0.36}, {half, 0, 0}, timber);
        for (const double left : {-half, 0.0}) {
            // Books are centred 0.22 from the wall, so even the furthest forward, at 0.34, stays
            // behind the board's edge at 0.36.
            rowOfBooks(board.at(left + 0.03, 0, -0.22), half - 0.03, noise);
        }
    }
}

void book(const Place& foot, Vec3 size, unsigned colour) {
    const Material leather = cloth(colour).rounded(0.004F);
    // The pages run 2 mm into both covers, which closes the seam, and stand 6 mm back from the
    // edges.
    foot.at(0, 0.004, 0)
        .block({size.x - 0.012, size.y - 0.008, size.z - 0.012}, plain(kIvory).rounded(0.001F));
    for (const double y : {0.0, size.y - 0.006}) {
        foot.at(0, y, 0).block({size.x, 0.006, size.z}, leather);
    }
    foot.at(-size.x / 2, 0, 0).block({0.014, size.y, size.z}, leather);
}

// The place marks the upper face of the board, so things on the shelf stand at y = 0 of the same
// place.
void shelf(const Place& wall, double width, double depth, const Material& material) {
    wall.box({-width / 2, -0.04, -depth}, {width / 2, 0, 0}, material);
    for (const double x : {-0.38 * width, 0.38 * width}) {
        wall.rod({x, -0.2, 0}, {x, -0.04, -0.75 * depth}, 0.016, material);
    }
}

void framed(const Place& wall, double width, double height, const Material& picture) {
    // The border grows with the shorter side: a picture of 0.6 by 0.8 gets 0.012 + 0.03 = 0.042.
    // The picture hangs halfway into the frame's depth, and the level strips are the longer ones,
    // to fill the corners.
    const double border = 0.012 + 0.05 * std::min(width, height);
    const double depth = -border * 1.2;
    const Material gilt = brass().shaded(0.75F).rounded(border / 2);
    wall.at(0, 0, depth / 2).sheet(width, height, picture);
    for (const double side : {-1, 1}) {
        wall.box({side * width / 2, -height / 2, depth},
                 {side * (width / 2 + border), height / 2, 0}, gilt);
        wall.box({-width / 2 - border, side * height / 2, depth},
                 {width / 2 + border, side * (height / 2 + border), 0}, gilt);
    }
}

void vase(const Place& foot, unsigned colour) {
    foot.lathe({{0.06, 0},
                {0.05, 0.03},
                {0.1, 0.14},
                {0.115, 0.22},
                {0.09, 0.29},
                {0.04, 0.34},
                {0.04, 0.38},
                {0.06, 0.41}},
               glazed(colour));
}

void barrel(const Place& floor) {
    floor.lathe({{0.31, 0}, {0.37, 0.22}, {0.395, 0.5}, {0.37, 0.78}, {0.31, 1}},
                wood(kOak).tiled(2.4F));
    // Naming Ring in the first entry settles the type of the whole list. The radii are slightly
    // larger than the staves at those heights; a change to the profile has to be followed here, or
    // the hoops vanish into the wood.
    for (const auto& [radius, height] :
         {Place::Ring{0.335, 0.02}, {0.387, 0.27}, {0.387, 0.67}, {0.335, 0.92}}) {
        floor.rod({0, height, 0}, {0, height + 0.06, 0}, radius, iron(0x504C4C));
    }
    floor.rod({0, 1, 0}, {0, 1.004, 0}, 0.28, floorboards(0x8C6844).tiled(1.5F));
}

void bottle(const Place& foot, const Material& glass) {
    foot.lathe({{0.04, 0}, {0.042, 0.17}, {0.034, 0.205}, {0.016, 0.235}, {0.014, 0.31}}, glass);
}

void sack(const Place& floor) {
    const Material burlap = cloth(0xA89068);
    // Reaches 8 cm below the floor, so the sack seems to rest on a broad base instead of a point.
    floor.egg({0, 0.22, 0}, {0.27, 0.3, 0.23}, burlap);
    floor.lathe({{0.16, 0.44}, {0.04, 0.56}, {0.1, 0.65}}, burlap);
}

void dollHead(const Place& centre, const DollLook& look) {
    Material face = painted(dollFace(look.thirdEye));
    face.gloss = 0.25F;
    const Material hair = wood(look.hair).tiled(0.25F);
    centre.egg({}, {0.08, 0.085, 0.08}, face);
    // The hair is larger than the head but moved 2 cm back: its front is at -0.066 and the face's
    // at -0.08, so the face shows through.
    centre.egg({0, 0.018, 0.02}, {0.09, 0.088, 0.086}, hair);
    for (const double side : {-1, 1}) {
        for (int curl = 0; curl < 4; ++curl) {
            centre.egg({side * (0.078 + curl * 0.002), -0.005 - curl * 0.032, 0.012},
                       {0.024, 0.026, 0.034}, hair);
        }
        centre.spike({0.03, 0.1, -0.01}, {0.03 + side * 0.05, 0.1 - side * 0.014, -0.01}, 0.005,
                     0.022, cloth(look.dress));
    }
}

void doll(const Place& seat, const DollLook& look) {
    const Material dress = cloth(look.dress);
    const Material lace = plain(kIvory);
    seat.lathe({{0.175, 0}, {0.165, 0.025}}, lace);
    seat.lathe({{0.165, 0.025}, {0.13, 0.09}, {0.055, 0.17}, {0.068, 0.26}, {0.03, 0.3}}, dress);
    seat.lathe({{0.066, 0.158}, {0.06, 0.18}}, lace);
    seat.lathe({{0.072, 0.275}, {0.025, 0.31}}, lace);
    // The chin comes down to about 0.3, inside the collar that ends at 0.31, so the tilted head
    // needs no neck.
    dollHead(seat.at(0, 0.385, -0.005).rolled(7), look);
    for (const double side : {-1, 1}) {
        seat.ball({side * 0.078, 0.25, 0}, 0.036, dress);
        seat.pipe(
            {{side * 0.09, 0.24, 0}, {side * 0.115, 0.17, -0.03}, {side * 0.085, 0.125, -0.1}},
            0.017, glazed(kPorcelain));
        seat.rod({side * 0.05, 0.03, -0.1}, {side * 0.075, 0.025, -0.24}, 0.023, lace);
        seat.egg({side * 0.078, 0.04, -0.25}, {0.027, 0.044, 0.022}, glazed(0x241C1C));
    }
}

}  // namespace tolven::scenery
