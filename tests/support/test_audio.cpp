/*
 * Works out what can be heard by arithmetic on the test's clock: whether a buffer plays follows
 * from when it was started, how long it lasts and whether it loops. The caller owns the buffers,
 * but each lists itself in its TestAudio while it lives, and the queries walk that list. The
 * TestAudio must therefore outlive its buffers, whose destructors reach back into it. Each call
 * that the game makes on a buffer asks the shared faults first whether it is to work.
 */
#include "support/test_audio.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "support/record.h"

namespace tolven {

class TestAudio::Buffer : public SoundBuffer {
public:
    Buffer(TestAudio& audio, std::string name, std::uint64_t lengthMs)
        : audio_(audio), sound_{.name = std::move(name)}, lengthMs_(lengthMs) {
        audio_.buffers_.push_back(this);
    }
    ~Buffer() override { std::erase(audio_.buffers_, this); }

    const PlayedSound& sound() const { return sound_; }
    // A sound that runs out keeps its start time, so the length decides: 500 ms started at 2000
    // are over at 2500 unless they loop.
    bool isPlaying() const { return startedAt_ && (sound_.looping || heardMs() < lengthMs_); }
    void lose() {
        pause();
        lost_ = true;
    }

    bool play(bool looping) override {
        if (!works(Call::PlayBuffer) || lost_) return false;
        // Must come before the looping flag changes, because the old flag tells whether the sound
        // had run out. A sound still playing goes on from where it was.
        pause();
        sound_.looping = looping;
        startedAt_ = audio_.clock_.elapsed();
        addToRecord(audio_.played, sound_);
        return true;
    }
    bool stop() override {
        if (!works(Call::StopBuffer)) return false;
        pause();
        return true;
    }
    bool rewind() override {
        if (!works(Call::RewindBuffer)) return false;
        // A playing sound starts over at once, while one that is stopped or has run out stays
        // silent. The position is cleared afterwards because isPlaying() still needs it.
        startedAt_ = isPlaying() ? std::optional(audio_.clock_.elapsed()) : std::nullopt;
        positionMs_ = 0;
        return true;
    }
    bool setVolume(int volume) override {
        if (!works(Call::SetVolume)) return false;
        sound_.volume = volume;
        return true;
    }
    bool setPan(int) override { return works(Call::SetPan); }
    std::optional<SoundStatus> status() const override {
        if (!works(Call::ReadBufferStatus)) return std::nullopt;
        return SoundStatus{.playing = isPlaying(), .lost = lost_};
    }
    bool restore() override {
        if (!works(Call::RestoreBuffer)) return false;
        lost_ = false;
        return true;
    }

private:
    bool works(Call call) const { return audio_.faults_.works(call); }
    // Needs a start time, so callers check startedAt_ first.
    std::uint64_t heardMs() const { return positionMs_ + audio_.clock_.elapsed() - *startedAt_; }
    void pause() {
        // A loop of 1000 ms heard for 2500 ms is kept at 500. The length is at least 1, so the
        // remainder is always defined.
        if (startedAt_) positionMs_ = isPlaying() ? heardMs() % lengthMs_ : 0;
        startedAt_.reset();
    }

    TestAudio& audio_;
    PlayedSound sound_;
    std::uint64_t lengthMs_;
    std::uint64_t positionMs_ = 0;
    std::optional<std::uint64_t> startedAt_;
    bool lost_ = false;
};

std::vector<std::string> TestAudio::playedNames() const {
    std::vector<std::string> names;
    names.reserve(played.size());
    for (const PlayedSound& sound : played) names.push_back(sound.name);
    return names;
}

std::vector<PlayedSound> TestAudio::playing() const {
    std::vector<PlayedSound> sounds;
    for (const Buffer* buffer : buffers_) {
        if (buffer->isPlaying()) sounds.push_back(buffer->sound());
    }
    return sounds;
}

bool TestAudio::isPlaying(std::string_view name) const {
    return std::ranges::any_of(buffers_, [&](const Buffer* buffer) {
        return buffer->isPlaying() && buffer->sound().name == name;
    });
}

void TestAudio::loseBuffers() {
    for (Buffer* buffer : buffers_) buffer->lose();
}

std::unique_ptr<SoundBuffer> TestAudio::createBuffer(std::string_view path, WaveFormat format,
                                                     std::string_view samples) {
    const auto bytesPerSecond = std::int64_t{format.samplesPerSecond} * format.blockAlign();
    if (!faults_.works(Call::CreateBuffer) || bytesPerSecond <= 0) return nullptr;
    const std::int64_t lengthMs = std::ssize(samples) * 1000 / bytesPerSecond;

    // Without a backslash, npos + 1 wraps to 0 and the whole path is kept.
    const std::string_view fileName = path.substr(path.find('\\') + 1);
    return std::make_unique<Buffer>(*this, std::string(fileName.substr(0, fileName.rfind('.'))),
                                    std::max<std::int64_t>(lengthMs, 1));
}

}  // namespace tolven
