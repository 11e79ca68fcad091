/*
 * Plays computed tones through the desktop sound device, which records to a file, and measures the
 * recording. A test typically creates a buffer, plays it, waits, releases it and then calls
 * finishRecording(), whose two channels are checked for length, pitch, loudness and kinks. Waiting
 * goes by real progress, the state of a wave or the growth of the file, since playback runs on its
 * own time.
 */
#include "platform/audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/desktop/desktop_fixture.h"
#include "support/desktop/wait_until.h"
#include "support/writers/little_endian.h"

namespace tolven {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup in
// the namespace of WaveFormat.
void PrintTo(const WaveFormat& format, std::ostream* out) {
    *out << format.channels << 'x' << format.samplesPerSecond << 'x' << format.bitsPerSample;
}

namespace {

constexpr WaveFormat kMono{1, 22050, 16};
constexpr double kAmplitude = 20000;
constexpr double kPitch = 500;

std::string tone(WaveFormat format, double seconds) {
    std::string samples;
    for (int i = 0; i < std::lround(seconds * format.samplesPerSecond); ++i) {
        const double phase = 2 * std::numbers::pi * kPitch * i / format.samplesPerSecond;
        const long level = std::lround(kAmplitude * std::sin(phase));
        for (int channel = 0; channel < format.channels; ++channel) {
            // 16-bit samples are signed, 8-bit ones unsigned around 128: the peak of 20000 becomes
            // 78 + 128 = 206.
            if (format.bitsPerSample == 16) samples += bytes16(level);
            else samples += static_cast<char>(level / 256 + 128);
        }
    }
    return samples;
}

/// How many samples break the tone's smooth curve, its two ends aside.
int kinksIn(std::span<const std::int16_t> samples) {
    constexpr std::size_t kEnd = 200;
    constexpr double kRoughnessOfEightBits = 200;
    // In a sampled sine, the two neighbours of a sample add up to this factor times the sample, so
    // whatever is left over measures the break.
    const double bend = 2 * std::cos(2 * std::numbers::pi * kPitch / kRecordingRate);
    int kinks = 0;
    // Written as a sum because size() - kEnd would wrap around for fewer than 200 samples. A
    // recording that short yields 0, so its length needs a check of its own.
    for (std::size_t i = kEnd; i + kEnd < samples.size(); ++i) {
        const double stray = samples[i - 1] + samples[i + 1] - bend * samples[i];
        kinks += std::abs(stray) > kRoughnessOfEightBits;
    }
    return kinks;
}

class DesktopAudioTest : public DesktopFixture {
protected:
    void SetUp() override { startSound(1); }

    std::unique_ptr<SoundBuffer> load(WaveFormat format, double seconds) {
        return desktop_->audio().createBuffer("tone", format, tone(format, seconds));
    }

    static void waitForEnd(SoundBuffer& wave) {
        ASSERT_TRUE(waitUntil([&] { return !wave.status()->playing; }));
    }

    void waitForSeconds(double seconds) {
        const auto recorded = [&] { return std::filesystem::file_size(folder_ / "speakers"); };
        // A frame takes four bytes, two channels of 16 bits. The goal counts from the present size
        // of the file.
        const double goal = static_cast<double>(recorded()) + seconds * kRecordingRate * 4;
        ASSERT_TRUE(waitUntil([&] { return static_cast<double>(recorded()) > goal; }));
    }
};

class DesktopWaveFormatTest : public DesktopAudioTest,
                              public testing::WithParamInterface<WaveFormat> {};

TEST_P(DesktopWaveFormatTest, IsHeardWholeCleanAndAtItsPitch) {
    auto wave = load(GetParam(), 0.5);
    ASSERT_TRUE(wave && wave->play(false));
    waitForEnd(*wave);
    wave.reset();

    const Recording heard = finishRecording();
    EXPECT_NEAR(heard.seconds(), 0.5, 0.005);
    EXPECT_NEAR(pitchOf(heard.left), kPitch, 5);
    EXPECT_NEAR(loudnessOf(heard.left), kAmplitude, kAmplitude / 20);
    EXPECT_LE(kinksIn(heard.left), 2) << "SDL may slip by part of a sample, once, as it starts";
    EXPECT_EQ(heard.left, heard.right);
}

INSTANTIATE_TEST_SUITE_P(, DesktopWaveFormatTest,
                         testing::Values(WaveFormat{1, 11025, 8}, WaveFormat{2, 8000, 8}, kMono,
                                         WaveFormat{2, 44100, 16}, WaveFormat{2, 48000, 16}));

TEST_F(DesktopAudioTest, VolumeAndPanAreHundredthsOfADecibel) {
    auto wave = load(kMono, 0.2);
    ASSERT_TRUE(wave->setVolume(-600) && wave->setPan(2000) && wave->play(false));
    waitForEnd(*wave);
    wave.reset();

    const Recording heard = finishRecording();
    // -600 is -6 dB on both sides, a factor of 0.5; a pan of 2000 takes another 20 dB from the
    // left, and -26 dB is 0.05.
    EXPECT_NEAR(loudnessOf(heard.right) / kAmplitude, 0.5, 0.02);
    EXPECT_NEAR(loudnessOf(heard.left) / kAmplitude, 0.05, 0.002);
}

TEST_F(DesktopAudioTest, ALoopRunsWithoutASeamUntilItIsStopped) {
    // 0.1 s holds 2205 samples and exactly 50 periods of 500 Hz, so end and start join smoothly.
    // Another length could put a kink at the seam.
    auto wave = load(kMono, 0.1);
    wave->play(true);
    waitForSeconds(1);
    EXPECT_TRUE(wave->status()->playing);
    wave->stop();
    EXPECT_FALSE(wave->status()->playing);
    wave.reset();

    const Recording heard = finishRecording();
    EXPECT_GT(heard.seconds(), 0.5);
    EXPECT_EQ(kinksIn(heard.left), 0);
}

TEST_F(DesktopAudioTest, AVeryShortWaveIsHeardEachTimeItIsPlayed) {
    auto click = load(kMono, 0.01);
    for (int i = 0; i < 3; ++i) {
        click->play(false);
        waitForEnd(*click);
    }
    click.reset();

    const Recording heard = finishRecording();
    // Pitch times length is the number of periods heard: 3 plays of 5 periods make 15.
    EXPECT_NEAR(pitchOf(heard.left) * heard.seconds(), 3 * kPitch * 0.01, 1);
}

TEST_F(DesktopAudioTest, WavesThatPlayTogetherAreAddedUp) {
    // The recording's own rate, so that no resampling puts values between the levels.
    const WaveFormat format{1, kRecordingRate, 16};
    auto low = desktop_->audio().createBuffer("low", format, bytes16(1000));
    auto high = desktop_->audio().createBuffer("high", format, bytes16(32000));
    low->play(true);
    waitForSeconds(0.2);
    high->play(true);
    waitForSeconds(0.2);
    // The loud wave goes first, or 32000 would be heard alone. Together the two make 33000, which
    // is cut to 32767.
    high.reset();
    low.reset();

    const Recording heard = finishRecording();
    EXPECT_THAT(heard.left, testing::Each(testing::AnyOf(1000, 32767)));
    EXPECT_THAT(heard.left, testing::Contains(32767));
}

TEST_F(DesktopAudioTest, NonsenseIsRefusedOrSilent) {
    for (const WaveFormat format : {WaveFormat{}, WaveFormat{1, 22050, 24}, WaveFormat{3, 8000, 8},
                                    WaveFormat{1, 1, 8}, WaveFormat{1, 2'000'000'000, 16}}) {
        EXPECT_FALSE(desktop_->audio().createBuffer("odd", format, "abcdef"));
    }
    const auto halfASample = desktop_->audio().createBuffer("odd", kMono, "a");
    // Even as a loop it must end, as one byte holds no whole 16-bit sample.
    halfASample->play(true);
    waitForEnd(*halfASample);
}

using DesktopWithoutSound = DesktopFixture;

TEST_F(DesktopWithoutSound, TheDeviceDoesNotOpenAndSaysWhy) {
    // The disk driver writes to a file, and this one would lie in a folder that does not exist.
    applyEnvironment({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", folder_ / "no/such"}});
    EXPECT_FALSE(desktop_->audio().open());
    EXPECT_THAT(desktop_->failureReason(), testing::ContainsRegex("no sound device: .+"));
}

}  // namespace
}  // namespace tolven
