/*
 * Draws code page 949 text into 5-6-5 pictures with an installed Korean font. open asks fontconfig
 * for the wanted families and loads the first usable one with FreeType; until that succeeds, draw
 * does nothing. draw cuts the text into characters, gets each glyph from a cache that render fills
 * on first use, and blends it in while moving along the line. Glyphs are stored as coverage
 * without colour, so one entry serves any ink.
 */
#include "platform/desktop/korean_font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "platform/code_page.h"

namespace tolven {
namespace {

// In order of preference: a later name is tried only if the earlier one is not found or does not
// load.
constexpr const char* kFamilies[] = {"굴림", "NanumGothicCoding"};
constexpr FcChar32 kReplacementCharacter = 0xFFFD;
constexpr unsigned kFullCoverage = 255;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

const FcChar8* fontconfigText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// Goes through all the family names of the font, since one font may carry several, for instance in
// different languages.
bool belongsTo(const FcPattern& font, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, fontconfigText(family)) == 0) return true;
    }
    return false;
}

std::optional<FontFile> findFamily(FcConfig& config, const char* family) {
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, fontconfigText(family));
    FcDefaultSubstitute(wanted.get());

    // There is always a best match, if need be one without a single Hangul letter.
    FcResult result{};
    const Pattern font(FcFontMatch(&config, wanted.get(), &result));
    if (!font || !belongsTo(*font, family)) return std::nullopt;

    FcChar8* path = nullptr;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    // Copies the path, which belongs to the pattern and goes when font is destroyed.
    FontFile file{reinterpret_cast<const char*>(path)};
    // A pattern without an index leaves face 0.
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

FcChar32 codePointOf(std::string_view character) {
    const std::string utf8 = toUtf8(character);
    // Set beforehand, so that bytes fontconfig cannot decode leave the mark that render checks
    // for.
    FcChar32 codePoint = kReplacementCharacter;
    FcUtf8ToUcs4(fontconfigText(utf8.c_str()), &codePoint, static_cast<int>(utf8.size()));
    return codePoint;
}

/// Even, so that a byte's cell, which is half an em wide, is a whole number of pixels.
constexpr int emFor(int height) {
    // A height of 13 gives an em of 12 and cells of 6.
    return height / 2 * 2;
}

/// Hangul stands five sixths above the base line.
constexpr int baseLineFor(int height) {
    // Adding 3 rounds to the nearest pixel: height 16 gives 83 / 6 = 13.
    return (height * 5 + 3) / 6;
}

/// Strokes are about a pixel thin, and blended as they come they fade into the dark rooms.
std::uint8_t strengthen(std::uint8_t coverage) {
    // An exponent below 1 lifts the middle and keeps the ends: 0 stays 0, 64 becomes 104, 128
    // becomes 163 and 255 stays 255.
    constexpr double kGamma = 0.65;
    const double share = static_cast<double>(coverage) / kFullCoverage;
    return static_cast<std::uint8_t>(std::lround(kFullCoverage * std::pow(share, kGamma)));
}

constexpr Pixel mix565(Pixel paper, Pixel ink, unsigned coverage) {
    unsigned mixed = 0;
    for (const unsigned channel : {0xF800U, 0x07E0U, 0x001FU}) {
        // Channels are mixed where they stand, and the mask drops the fraction that spills below
        // them. White over black at coverage 128 gives green 2016 * 128 / 255 = 1011, masked to
        // 992, which is 31 of 63.
        const unsigned sum =
            (ink & channel) * coverage + (paper & channel) * (kFullCoverage - coverage);
        mixed |= sum / kFullCoverage & channel;
    }
    return static_cast<Pixel>(mixed);
}

}  // namespace

bool KoreanFont::open() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    FT_Library library = nullptr;
    if (!config || FT_Init_FreeType(&library) != 0) return false;
    // The old face goes before its library, because FreeType frees a library's faces along with
    // it.
    face_.reset();
    library_.reset(library);

    for (const char* family : kFamilies) {
        const auto file = findFamily(*config, family);
        FT_Face face = nullptr;
        if (!file || FT_New_Face(library, file->path.c_str(), file->faceIndex, &face) != 0)
            continue;
        face_.reset(face);
        return true;
    }
    return false;
}

void KoreanFont::draw(PixelView target, Point corner, int height, Colour colour,
                      std::string_view text) {
    if (!face_ || corner.y >= target.height) return;
    const Pixel ink = packPixel(PixelLayout::Rgb565, colour);
    // Stops at the right edge, as later characters would lie outside the picture. A corner left of
    // or above the picture is fine, since blend clips.
    for (Point cell = corner; !text.empty() && cell.x < target.width;) {
        const Glyph& glyph = glyphFor(text.substr(0, cp949CharacterLength(text)), height);
        blend(glyph, target, cell, ink);
        cell.x += glyph.advance;
        text.remove_prefix(glyph.byteCount);
    }
}

const KoreanFont::Glyph& KoreanFont::glyphFor(std::string_view character, int height) {
    // Height is part of the key because the same character is rendered anew for each size. The
    // empty entry is made first and filled in place, so one search serves both cases; blanks for
    // characters that cannot be drawn are cached too.
    const auto [entry, isNew] = glyphs_.try_emplace({height, std::string(character)});
    if (isNew) entry->second = render(character, height);
    return entry->second;
}

KoreanFont::Glyph KoreanFont::render(std::string_view character, int height) {
    const int cellWidth = emFor(height) / 2;
    const FcChar32 codePoint = codePointOf(character);
    // Unreadable bytes and control characters become one empty cell.
    if (codePoint == kReplacementCharacter || codePoint < ' ') return {.advance = cellWidth};

    const int byteCount = static_cast<int>(character.size());
    const FT_UInt index = FT_Get_Char_Index(face_.get(), codePoint);
    // Bitmaps embedded in the font are refused, since they may hold one bit per pixel, while the
    // copying below expects a byte of coverage.
    constexpr FT_Int32 kStyle = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    if (index == 0 || FT_Set_Pixel_Sizes(face_.get(), 0, emFor(height)) != 0 ||
        FT_Load_Glyph(face_.get(), index, kStyle) != 0) {
        // Keeps the columns aligned with a gap of one cell per byte: at height 16, a two-byte
        // character missing from the font takes 16 pixels.
        return {.byteCount = byteCount, .advance = byteCount * cellWidth};
    }

    const FT_GlyphSlotRec& slot = *face_->glyph;
    Glyph glyph{.byteCount = byteCount,
                .advance = static_cast<int>(slot.advance.x / 64),
                .offset = {slot.bitmap_left, baseLineFor(height) - slot.bitmap_top},
                .size = {static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)}};
    for (int y = 0; y < glyph.size.height; ++y) {
        // The slot is overwritten by the next load, so its rows are copied out. They lie pitch
        // bytes apart there but are packed to the glyph's width here, as blend expects.
        const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        std::transform(row, row + glyph.size.width, std::back_inserter(glyph.coverage), strengthen);
    }
    return glyph;
}

void KoreanFont::blend(const Glyph& glyph, PixelView target, Point cell, Pixel ink) {
    const Point origin = cell + glyph.offset;
    // The glyph is clipped on all four sides, and subtracting origin keeps the coverage in step
    // when its left or top is cut off.
    const int right = std::min(origin.x + glyph.size.width, target.width);
    const int bottom = std::min(origin.y + glyph.size.height, target.height);
    for (int y = std::max(origin.y, 0); y < bottom; ++y) {
        const std::uint8_t* coverage = glyph.coverage.data() + (y - origin.y) * glyph.size.width;
        Pixel* row = target.row(y);
        for (int x = std::max(origin.x, 0); x < right; ++x) {
            row[x] = mix565(row[x], ink, coverage[x - origin.x]);
        }
    }
}

}  // namespace tolven
