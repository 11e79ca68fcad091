#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace tolven {

/// The calls to the machine that can go wrong. Files fail in their own ways: see TestFiles.
enum class Call {
    RegisterClass,
    CreateWindow,

    OpenDisplay,
    TakeFullScreen,
    SetMode,
    CreatePrimary,
    AdmitSurface,
    AdmitBlit,
    Flip,
    CopyToScreen,
    RestoreDisplay,

    StartInput,
    OpenMouse,
    AcquireMouse,
    ReadMouse,

    OpenAudio,
    TakePriority,
    CreateBuffer,
    PlayBuffer,
    StopBuffer,
    RewindBuffer,
    SetVolume,
    SetPan,
    ReadBufferStatus,
    RestoreBuffer,

    OpenCd,
    UseTrackTime,

    CreateMovieStream,
    InitializeMovie,
    AddVideo,
    AddAudio,
    OpenMovieFile,
    PrepareVideo,
    RunMovie,
    NextFrame,

    SetRunningMark,  // The last one.
};

struct Fault {
    static constexpr int kAlways = -1;

    int after = 0;  ///< So many calls still work first.
    int times = kAlways;
    DrawResult result = DrawResult::Generic;  ///< What a call of the display answers.
};

/// Counts the calls to the machine, and makes those fail that a test picks:
/// `faults.fail(Call::Flip, {.times = 2, .result = DrawResult::WasStillDrawing})`.
class Faults {
public:
    void fail(Call call, Fault fault = {}) { entry(call).fault = fault; }
    void mend(Call call) { fail(call, {.times = 0}); }

    std::uint64_t count(Call call) const { return entries_[static_cast<std::size_t>(call)].count; }
    /// Each call that was ever made, in the order of the first times.
    const std::vector<Call>& firstCalls() const { return firstCalls_; }

    // For the devices: each counts one call.
    bool works(Call call);
    DrawResult drawResult(Call call);

private:
    struct Entry {
        Fault fault{.times = 0};
        std::uint64_t count = 0;
    };

    Entry& entry(Call call) { return entries_[static_cast<std::size_t>(call)]; }

    std::array<Entry, static_cast<std::size_t>(Call::SetRunningMark) + 1> entries_{};
    std::vector<Call> firstCalls_;
};

}  // namespace tolven
