#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "support/faults.h"
#include "support/test_clock.h"

namespace tolven {

struct PlayedSound {
    std::string name;  ///< Code page 949, without folder and extension: "Eclick".
    bool looping = false;
    int volume = 0;

    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

/// A sound card on which each wave plays for its real length by the test's clock.
class TestAudio : public Audio {
public:
    TestAudio(Faults& faults, const TestClock& clock) : faults_(faults), clock_(clock) {}

    /// Every start of a sound, the oldest first.
    std::vector<PlayedSound> played;
    std::vector<std::string> playedNames() const;

    /// What can be heard now, at the volume it has now, in the order in which it was loaded.
    std::vector<PlayedSound> playing() const;
    bool isPlaying(std::string_view name) const;
    int buffersAlive() const { return static_cast<int>(buffers_.size()); }

    /// As when another program takes the card: each buffer is silent until it is restored.
    void loseBuffers();

    bool open() override { return faults_.works(Call::OpenAudio); }
    bool takePriority() override { return faults_.works(Call::TakePriority); }
    std::unique_ptr<SoundBuffer> createBuffer(std::string_view path, WaveFormat format,
                                              std::string_view samples) override;

private:
    class Buffer;

    Faults& faults_;
    const TestClock& clock_;
    std::vector<Buffer*> buffers_;
};

class TestCdPlayer : public CdPlayer {
public:
    explicit TestCdPlayer(Faults& faults) : faults_(faults) {}

    bool isOpen() const { return open_; }
    int stops() const { return stops_; }

    bool open() override { return open_ = faults_.works(Call::OpenCd); }
    bool useTrackTime() override { return faults_.works(Call::UseTrackTime); }
    void stop() override { ++stops_; }
    void close() override { open_ = false; }

private:
    Faults& faults_;
    bool open_ = false;
    int stops_ = 0;
};

}  // namespace tolven
