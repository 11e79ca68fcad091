#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/desktop/ffmpeg.h"
#include "platform/file_system.h"

namespace tolven {

/// Takes an AVI file apart and decodes its pictures and its sound, each at its own pace.
class AviReader {
public:
    enum class Result {
        Frame,
        NotYet,  ///< A step was taken; ask again.
        Dry,     ///< The end of the track, or for sound as far ahead as it may be read.
    };

    AviReader() = default;
    AviReader(const AviReader&) = delete;
    AviReader& operator=(const AviReader&) = delete;

    /// False for anything but an AVI file.
    bool open(std::unique_ptr<InputFile> file);

    /// None when the file has no such track or it cannot be decoded.
    const AVStream* selectVideo() { return select(video_, AVMEDIA_TYPE_VIDEO); }
    const AVStream* selectSound() { return select(sound_, AVMEDIA_TYPE_AUDIO); }

    // Each call is one short step, however damaged the file is.
    Result decodeVideo(AVFrame& frame) { return decode(video_, frame); }
    Result decodeSound(AVFrame& frame);

private:
    struct Track {
        int streamIndex = -1;
        Owned<AVCodecContext, avcodec_free_context> decoder;
        std::deque<Packet> waiting;
        std::size_t waitingBytes = 0;
        bool flushed = false;
    };

    static void freeInput(AVIOContext* input);
    static int readFile(void* reader, std::uint8_t* bytes, int count);
    static std::int64_t seekFile(void* reader, std::int64_t offset, int whence);

    const AVStream* select(Track& track, AVMediaType type);
    Result decode(Track& track, AVFrame& frame);
    void readPacket();

    std::unique_ptr<InputFile> file_;
    std::uint64_t offset_ = 0;
    Owned<AVIOContext, freeInput> input_;
    Owned<AVFormatContext, avformat_close_input> container_;
    Track video_;
    Track sound_;
    bool atEnd_ = false;
};

}  // namespace tolven
