/*
 * Keeps loaded waves in a map by name and passes play, stop and volume calls on to them. A name
 * enters the map when it is first played, even if its file cannot be read, so the disk is tried
 * once per name until `releaseAll` empties the map.
 */
#include "media/sound_channel.h"

namespace tolven {
namespace {

constexpr int kCentrePan = 0;

}  // namespace

bool SoundChannel::play(std::string_view name, int volume, bool looping) {
    WaveBuffer& wave = load(name, volume);
    // A wave refuses to play while it is playing, so it is stopped and rewound first.
    if (wave.isPlaying()) wave.stopAll();
    return wave.play(kCentrePan, looping);
}

void SoundChannel::stop(std::string_view name) {
    const auto wave = name.empty() ? waves_.begin() : waves_.find(name);
    if (wave != waves_.end()) wave->second.stopAll();
}

void SoundChannel::releaseAll() {
    for (auto& [name, wave] : waves_) wave.stopAll();
    waves_.clear();
}

void SoundChannel::setVolume(int volume) {
    for (auto& [name, wave] : waves_) wave.setVolume(volume);
}

std::optional<bool> SoundChannel::isPlaying(std::string_view name) const {
    const auto wave = waves_.find(name);
    if (wave == waves_.end()) return std::nullopt;
    return wave->second.isPlaying();
}

WaveBuffer& SoundChannel::load(std::string_view name, int volume) {
    const auto [entry, isNew] = waves_.try_emplace(std::string(name));
    WaveBuffer& wave = entry->second;
    // The empty name is how the scenario asks for silence; no file is missing.
    if (isNew && !name.empty()) {
        // Only a new entry gets here, so a repeated play costs no disk access.
        wave.load("sounddata\\" + entry->first + ".wav");
        wave.setVolume(volume);
    }
    return wave;
}

}  // namespace tolven
