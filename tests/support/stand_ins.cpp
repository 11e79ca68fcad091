/*
 * Builds a game folder in memory from patches of plain colour, silent sounds and dummy movies. A
 * picture's colour is computed from its name and frame number alone, so a test can work out the
 * same colour again and recognise the picture by one pixel on the screen. standInFolder() gathers
 * everything: two helpers write the picture packs through a chaining writer, and loops over the
 * name tables add the sounds and movies.
 */
#include "support/stand_ins.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "media/rect.h"
#include "writers/wave_writer.h"

namespace tolven {
namespace {

using Names = std::initializer_list<const char*>;

constexpr Size kIcon{16, 16};
constexpr Size kButton{40, 20};
constexpr Size kPage{200, 200};

constexpr const char* kItems[] = {"IKey",          "IGum",   "IChew", "IFlash(on)",
                                  "IHolyCreature", "ICross", "IRuby"};

constexpr const char* kSounds[] = {
    "Eclick",    "Eclick3",   "Efootstep",   "Eenter2",     "inter1",    "inter2",
    "start",     "startmenu", "bgmop",       "Smainhall-2", "Ebottlein", "Ebottleout",
    "Epuzzleok", "button",    "buttonclick", "buttonok",    "Enoallow",  "blockpuzzle",
    "Esdoor",    "candle",    "draweropen3", "EAxe",        "Fireshot",  "Ehurt"};

constexpr const char* kDiscMovies[] = {
    "Rorazer",    "opening",     "Aura",          "boilerdown",    "EndingFull",
    "EndingRoll", "gameoveraxe", "Gameoversauna", "Gameoversmoke", "barrierfalse"};

// Each method returns the writer itself, so a whole pack can be written as one expression that
// ends in bytes().
class StandIns : public PictureWriter {
public:
    // These pictures use frame 0, the default with which tests ask for a colour.
    StandIns& stills(Size size, Names names) {
        for (const char* name : names) addImage(name, standInImage(name, size));
        return *this;
    }

    /// "stem0" and so on.
    StandIns& numbered(Size size, const std::string& stem, int count) {
        // The number follows the stem as it is, so "gammabar0" with a count of 5 gives
        // "gammabar00" to "gammabar04". The temporary string lives until stills() has returned,
        // which keeps the pointer valid for the call.
        for (int i = 0; i < count; ++i) stills(size, {(stem + std::to_string(i)).c_str()});
        return *this;
    }

    StandIns& strip(const char* name, Size size, int frames) {
        addAnimation(name, standInFrames(name, size, frames));
        return *this;
    }
};

void addSystemPictures(GameFolder& folder) {
    // An animation of a single white frame. Its colour does not come from its name, so
    // standInColour() cannot be used to look for it.
    const std::vector light{IndexedImage::filled({64, 64}, {255, 255, 255})};
    folder["Data/mouse.dat"] =
        StandIns().strip("mouse", {4, 4}, 97).addAnimation("light", light).bytes();
    folder["Data/system.dat"] =
        StandIns()
            .stills(kScreenSize, {"back", "mmback", "loading"})
            .stills(kButton,
                    {"mmtitle", "tsystem", "tsavegame", "tloadgame", "titleloadgame", "toptions"})
            .stills(kButton, {"load0", "load1", "new0", "new1", "exit0", "exit1"})
            .stills(kButton, {"usavegame", "savegame", "uloadgame", "loadgame", "uoption", "option",
                              "ureturn", "return", "uquit", "quit"})
            .stills(kIcon, {"min", "max", "umin", "umax", "movemarble", "gamma", "soundl",
                            "movetype", "normal", "fast"})
            .numbered(kIcon, "gammabar0", 5)
            .numbered(kIcon, "soundbar0", 5)
            .stills({339, 94}, {"windo"})
            .stills({128, 77}, {"empty"})
            .bytes();
    folder["Data/system1.spr"] = StandIns()
                                     .stills({640, 188}, {"cd1", "cd2"})
                                     .stills(kButton, {"cd1ok", "cd2ok", "cd1cancel", "cd2cancel"})
                                     .bytes();
    folder["Data/document.dat"] = StandIns()
                                      .stills({80, 80}, {"Paper", "UPaper", "Book", "UBook", "File",
                                                         "UFile", "Roll", "URoll"})
                                      .bytes();
}

void addPlayPictures(GameFolder& folder) {
    folder["Data/inter.dat"] =
        StandIns()
            .stills({640, 105}, {"inter"})
            .stills(kIcon, {"flash", "flash(gray)", "doc", "nextmark", "zyes", "zno", "yes", "no"})
            .stills(kButton, {"ayesno", "byesno"})
            .bytes();
    // Ten numbers after "c0" end at "c09", so "c10" has to be listed by name among the icons.
    folder["Data/inv.dat"] =
        StandIns()
            .stills({400, 320}, {"main"})
            .stills(kIcon, {"use", "view", "drop", "comp", "sys", "la", "ra", "c10"})
            .numbered(kIcon, "c0", 10)
            .bytes();
    folder["Data/interani.dat"] = StandIns().strip("bag", kButton, 3).bytes();
    folder["Data/heani.dat"] = StandIns().strip("hero", kIcon, 160).bytes();

    StandIns items;
    for (const char* item : kItems) items.stills(kIcon, {item});
    // Both packs hold the same bytes, so an item has one colour in either, and a pixel does not
    // tell which pack it came from.
    folder["Data/item.spr"] = folder["Data/itemcursor.dat"] = items.bytes();

    folder["Data/document.spr"] =
        StandIns()
            .stills(kScreenSize, {"Diary(back)", "File(back)", "Roll(back)"})
            .stills(kIcon, {"next(off)", "next(on)", "pre(off)", "pre(on)", "document"})
            .numbered(kPage, "paper", 3)
            .numbered(kPage, "day", 5)
            .numbered(kPage, "r", 6)
            .numbered(kPage, "ex0", 8)
            .stills(kPage, {"ex09", "ex10"})
            .bytes();
}

}  // namespace

GameFolder standInFolder() {
    // The content is only a marker that makes the file exist; it is no playable film.
    GameFolder folder{{"movies/GARVIC.avi", "film"}, {"movies/logo.avi", "film"}};
    addSystemPictures(folder);
    addPlayPictures(folder);
    for (const char* sound : kSounds) addStandInSound(folder, sound);
    // Each name becomes a std::string so that it can be joined to the folder. These movies lie
    // under the disc's folder, unlike the two above.
    for (const std::string movie : kDiscMovies) folder["disc1/movies/" + movie] = "film";
    return folder;
}

Rgb standInColour(std::string_view name, int frame) {
    std::uint32_t hash = 0;
    for (const unsigned char byte : name) hash = hash * 251 + byte;
    // The remainder lies between 0 and 65534, so adding one gives each result from 1 to 65535 and
    // leaves out 0, which is black. The hash may wrap around, which is well defined for unsigned
    // numbers. Consecutive frames get neighbouring values, and 65535 is followed by 1.
    const unsigned pixel = (hash + frame) % 0xFFFF + 1;
    const auto byte = [](unsigned value) { return static_cast<std::uint8_t>(value); };
    // Splits the 16-bit value into five bits of red, six of green and five of blue, each moved to
    // the top of its byte; the narrowing cuts off what belongs to the channels above. The name "a"
    // hashes to 97, so its pixel is 98 and its colour (0, 12, 16). Since the low bits are zero,
    // packing to 565 gives back 98.
    return {byte(pixel >> 11 << 3), byte(pixel >> 5 << 2), byte(pixel << 3)};
}

IndexedImage standInImage(std::string_view name, Size size, int frame) {
    return IndexedImage::filled(size, standInColour(name, frame));
}

std::vector<IndexedImage> standInFrames(std::string_view name, Size size, int count) {
    std::vector<IndexedImage> frames(count);
    // The index is also the frame number for the colour, so frame 0 looks like the still of the
    // same name.
    for (int frame = 0; frame < count; ++frame) frames[frame] = standInImage(name, size, frame);
    return frames;
}

void addStandInSound(GameFolder& folder, std::string_view name, int milliseconds) {
    constexpr int kSamplesPerMillisecond = 8;
    // The vector starts out as zeros, which is silence. The default 100 milliseconds make 800
    // samples, at the 8000 per second passed on below.
    const std::vector<std::int16_t> silence(milliseconds * kSamplesPerMillisecond);
    folder[std::string("sounddata/").append(name).append(".wav")] =
        waveFile(kSamplesPerMillisecond * 1000, silence);
}

}  // namespace tolven
