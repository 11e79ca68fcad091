/*
 * Tests movies from the encoded file to the screen and the speakers. ffmpeg makes each movie on
 * the spot, start() takes its bytes through the steps from initialize() to run(), and
 * playThrough() fetches frames until the end while it holds the scenes against the clock. Where
 * sound matters, the audio must be opened before the movie starts, and the recording is read after
 * it has ended. Other tests cover the mouse, the second pixel layout, and foreign or damaged
 * files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>

#include "platform/desktop/desktop_fixture.h"
#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/movie_stream.h"
#include "support/desktop/wait_until.h"
#include "support/writers/game_folder.h"
#include "support/writers/little_endian.h"

namespace tolven {
namespace {

constexpr Size kMovieSize{68, 48};
constexpr Tick kSceneMs = 400;
// ffmpeg's sine source runs at an eighth of full scale: 32768 / 8 = 4096.
constexpr double kSoundAmplitude = 4096;

/// Which of the movie's three scenes a pixel is from: red, green or blue.
std::optional<unsigned> sceneOf(Pixel pixel) {
    // Green drops its lowest bit, so all three channels run from 0 to 31. Exactly two must be dark
    // and the third nearly full, which leaves room for lossy codecs: 0x07E0 gives 0, 31, 0 and so
    // scene 1.
    const int channels[] = {pixel >> 11, pixel >> 6 & 31, pixel & 31};
    if (std::ranges::count_if(channels, [](int level) { return level < 4; }) != 2) return {};
    const int* strongest = std::ranges::max_element(channels);
    return *strongest > 27 ? std::optional<unsigned>(strongest - channels) : std::nullopt;
}

class DesktopMovieTest : public DesktopFixture {
protected:
    /// Three scenes of one colour each, and a tone of 440 Hz.
    std::string encode(const std::string& options) {
        // The words are split at blanks and handed over without a shell, so brackets and bars need
        // no quoting, but no option may contain a blank.
        std::istringstream words(
            "ffmpeg -nostdin -y -v error -filter_complex "
            "color=red:68x48:10:d=0.4[r];color=lime:68x48:10:d=0.4[g];color=blue:68x48:10:d=0.4[b];"
            "[r][g][b]concat=3 -f lavfi -i sine=440:r=22050:d=1.2 -f avi " +
            options + " encoded");
        ChildProcess ffmpeg({std::istream_iterator<std::string>(words), {}}, {}, folder_.path());
        EXPECT_EQ(ffmpeg.wait(), 0) << ffmpeg.errors();
        return folder_.read("encoded");
    }

    /// None unless the movie runs.
    std::unique_ptr<MovieStream> start(const std::string& bytes,
                                       PixelLayout layout = PixelLayout::Rgb565) {
        writeFolder({{"movie", bytes}}, folder_.path());
        auto movie = desktop_->createMovieStream();
        EXPECT_TRUE(movie->initialize() && movie->addVideo(layout) && movie->addAudio());
        if (!movie->openFile(desktop_->files().open({folder_.path()}, "movie"))) return nullptr;
        const auto size = movie->prepareVideo();
        if (!size) return nullptr;
        size_ = *size;
        // Black belongs to no scene, so playThrough() can tell that no picture has come yet.
        pixels_.assign(size_.width * size_.height, 0);
        // Taken before run(), so elapsed() can come out too long but not too short for the checks.
        startedAt_ = desktop_->now();
        return movie->run() ? std::move(movie) : nullptr;
    }

    PixelView frame() { return {pixels_.data(), size_.width, size_.height, size_.width}; }
    Tick elapsed() { return desktop_->now() - startedAt_; }

    /// A busy machine may show a scene late, but nothing may show one early.
    void playThrough(const std::string& bytes) {
        constexpr Tick kSlackMs = 100;
        const auto movie = start(bytes);
        ASSERT_TRUE(movie);
        ASSERT_EQ(size_, kMovieSize);
        while (movie->nextFrame(frame())) {
            if (pixels_.front() == 0) continue;
            const auto scene = sceneOf(pixels_.front());
            // The first and the last pixel must be of one scene, or the frame was drawn from two
            // pictures.
            ASSERT_TRUE(scene && sceneOf(pixels_.back()) == scene);
            // Blue is scene 2, so it may not show before 2 * 400 - 100 = 700 ms.
            EXPECT_GE(elapsed() + kSlackMs, *scene * kSceneMs);
        }
        // The last picture stays in the frame after the end, which may not come before 1100 ms.
        EXPECT_EQ(sceneOf(pixels_.front()), 2U);
        EXPECT_GE(elapsed() + kSlackMs, 3 * kSceneMs);
    }

    Size size_;
    std::vector<Pixel> pixels_;
    Tick startedAt_ = 0;
};

struct Codecs {
    const char* name;
    const char* options;
    bool hasSound = true;
};

// GoogleTest finds this function by its name and uses it to print the parameter.
void PrintTo(const Codecs& codecs, std::ostream* out) {
    *out << codecs.name;
}

// The sound comes at 22050 or 48000 Hz, in mono or stereo, and must always end up as stereo at
// kRecordingRate.
constexpr Codecs kCodecs[] = {
    {"CinepakPcm8", "-c:v cinepak -c:a pcm_u8"},
    {"CinepakAdpcm", "-c:v cinepak -c:a adpcm_ms"},
    {"Video1Pcm16", "-c:v msvideo1 -c:a pcm_s16le -ar 48000"},
    {"Video1ImaAdpcm", "-c:v msvideo1 -c:a adpcm_ima_wav"},
    {"Video1Silent", "-c:v msvideo1 -an", false},
    {"MjpegMp3", "-c:v mjpeg -c:a libmp3lame"},
    {"MjpegStereo", "-c:v mjpeg -c:a pcm_s16le -af pan=stereo|c0=c0|c1=c0"},
};

class DesktopMovieCodecTest : public DesktopMovieTest,
                              public testing::WithParamInterface<Codecs> {};

TEST_P(DesktopMovieCodecTest, PlaysInTimeWithItsSound) {
    const std::string bytes = encode(GetParam().options);
    ASSERT_NO_FATAL_FAILURE(startSound());
    playThrough(bytes);

    const Recording heard = finishRecording();
    if (!GetParam().hasSound) {
        EXPECT_EQ(heard.seconds(), 0);
        return;
    }
    // Only the part queued before the start is sure to be unbroken on a busy machine.
    constexpr std::size_t kQuarterSecond = kRecordingRate / 4;
    // The spans below take the first 11025 samples, so there must be that many.
    ASSERT_GT(heard.left.size(), kQuarterSecond);
    // 440 Hz makes 110 periods in a quarter of a second. One period more or less shifts the result
    // by 4 Hz, so two are tolerated. Pitch is taken from the left and loudness from the right, so
    // both sides must sound.
    EXPECT_NEAR(pitchOf(std::span(heard.left).first(kQuarterSecond)), 440, 10);
    EXPECT_NEAR(loudnessOf(std::span(heard.right).first(kQuarterSecond)), kSoundAmplitude, 400);
}

INSTANTIATE_TEST_SUITE_P(, DesktopMovieCodecTest, testing::ValuesIn(kCodecs));

TEST_F(DesktopMovieTest, ThePicturesWaitForASlowSoundCard) {
    const std::string bytes = encode("-c:v mjpeg -c:a pcm_s16le -af apad=whole_dur=3");
    // A pause of 46 ms after every 23 ms of sound makes the card run at half speed. The three
    // scenes alone would take 1200 ms, and the bar below is 1600.
    ASSERT_NO_FATAL_FAILURE(startSound(46));
    playThrough(bytes);
    EXPECT_GT(elapsed(), 4 * kSceneMs);
}

TEST_F(DesktopMovieTest, AMovieWhoseSoundIsUnknownStillShows) {
    std::string bytes = encode("-c:v mjpeg -c:a pcm_s16le");
    // In an AVI, the format chunk follows its stream's header. Searching from "auds" finds that of
    // the sound and not of the pictures, and 8 bytes of name and size come before the tag.
    const std::size_t formatTag = bytes.find("strf", bytes.find("auds")) + 8;
    ASSERT_NO_FATAL_FAILURE(startSound());
    playThrough(bytes.replace(formatTag, 2, bytes16(0x7777)));
    EXPECT_EQ(finishRecording().seconds(), 0);
}

TEST_F(DesktopMovieTest, ReachesTheScreenAndKeepsItsClicksToItself) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    auto movie = start(encode("-c:v msvideo1 -an"));
    screen_->clickLeft();
    std::vector<Pixel> whole(640 * 480);
    const PixelView screen{whole.data(), 640, 480, 640};
    // The movie draws straight into its place on the screen. Its last pixel is at 80 + 67 = 147
    // and 120 + 47 = 167, so the one right of it must stay black.
    while (movie->nextFrame(screen.part({80, 120}, kMovieSize))) {
        desktop_->display().copyToScreen(screen);
    }
    movie.reset();
    desktop_->display().copyToScreen(screen);

    EXPECT_TRUE(waitUntil([&] { return sceneOf(screen_->capture().at({147, 167})) == 2U; }));
    EXPECT_EQ(screen_->capture().at({148, 167}), 0);
    MouseState mouse;
    desktop_->mouse().read(mouse);
    // The click came while the movie ran, so the game must not see it afterwards.
    EXPECT_FALSE(mouse.leftDown);
}

TEST_F(DesktopMovieTest, ComesInTheOtherPixelLayoutToo) {
    const auto movie = start(encode("-c:v msvideo1 -an -frames:v 1"), PixelLayout::Rgb555);
    while (movie->nextFrame(frame())) {
    }
    // Full red in five bits from bit 10; the usual layout would give 0xF800.
    EXPECT_EQ(pixels_.front(), 0x7C00);
}

TEST_F(DesktopMovieTest, OnlyAnAviWithPicturesIsAMovie) {
    EXPECT_FALSE(start(""));
    EXPECT_FALSE(start(encode("-c:v mjpeg -an -f matroska")));
    std::string unknownCodec = encode("-c:v mjpeg -an");
    // The code stands in more than one header. Each search starts at the front again and the loop
    // ends because the replacement no longer matches.
    for (std::size_t at = 0; (at = unknownCodec.find("MJPG")) != std::string::npos;) {
        unknownCodec.replace(at, 4, "????");
    }
    EXPECT_FALSE(start(unknownCodec));
}

TEST_F(DesktopMovieTest, ADamagedMovieIsRefusedOrComesToAnEnd) {
    // With pauses of only 1 ms the sound hardly holds the movies up.
    ASSERT_NO_FATAL_FAILURE(startSound(1));
    // The fixed seed gives the same damage in every run, so the round printed on failure can be
    // repeated.
    std::mt19937 random(1);
    for (const char* codecs : {"cinepak -c:a adpcm_ms", "msvideo1 -c:a mp3", "mjpeg -c:a pcm_u8"}) {
        std::string whole = encode(std::string("-c:v ") + codecs);
        // At a thousand frames a second there is time for many.
        const std::size_t frameRate = whole.find("vids") + 24;
        whole.replace(frameRate, 4, bytes32(1000));

        for (int round = 0; round < 40; ++round) {
            // Even rounds cut the file at a random length, odd ones keep it whole. Round 0 is only
            // cut, and round 39 has 195 bytes overwritten.
            std::string bytes = whole.substr(0, round % 2 ? whole.size() : random() % whole.size());
            for (int i = 0; i < round * 5 && !bytes.empty(); ++i) {
                const std::size_t at = random() % bytes.size();
                // Spares the scale, the rate and the four bytes after them, so that damage there
                // cannot stretch the movie's time.
                if (at < frameRate - 4 || at >= frameRate + 8)
                    bytes[at] = static_cast<char>(random());
            }
            // Being refused is fine; a movie that starts must reach its end before waitUntil()
            // gives up.
            if (const auto movie = start(bytes)) {
                EXPECT_TRUE(waitUntil([&] { return !movie->nextFrame(frame()); })) << round;
            }
        }
    }
}

}  // namespace
}  // namespace tolven
