/*
 * Encodes painted frames and 16-bit samples into an AVI file held in memory, using FFmpeg.
 * encodeAvi drives the work: for each frame it adds the picture, then the stretch of sound that
 * belongs to it, and at the end it takes the bytes from finish. The encoder's constructor must set
 * up the container, its output and both streams before it writes the header, which describes them.
 * Picture and sound share one reusable packet, and a refused step throws through require.
 */
#include "movies/avi_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "writers/little_endian.h"

namespace tolven::movies {
namespace {

/// From 2, the finest, to 31.
constexpr int kQuantiser = 2;

void require(bool worked, const char* step) {
    if (!worked) throw std::runtime_error(std::string("FFmpeg cannot ") + step);
}

// FFmpeg's release functions take the address of a pointer and null it. Here that is the deleter's
// own copy, which suits unique_ptr, since it has already let go of the object.
template <class T, void (*release)(T**)>
struct Releaser {
    void operator()(T* object) const { release(&object); }
};

template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

// The memory output has to be closed separately, because freeing the container does not close it.
// Closing hands over the buffer, which then needs av_free.
void freeContainer(AVFormatContext** container) {
    std::uint8_t* bytes = nullptr;
    avio_close_dyn_buf((*container)->pb, &bytes);
    av_free(bytes);
    avformat_free_context(*container);
}

class AviEncoder {
public:
    explicit AviEncoder(int samplesPerSecond) {
        AVFormatContext* container = nullptr;
        require(avformat_alloc_output_context2(&container, nullptr, "avi", nullptr) >= 0,
                "write AVI");
        // Ownership passes on before the next step that can throw, so a failure further down still
        // releases the container.
        container_.reset(container);
        // Keeps FFmpeg's version out of the file, as the matching codec flag does for the frames.
        container->flags |= AVFMT_FLAG_BITEXACT;
        require(avio_open_dyn_buf(&container->pb) >= 0, "open a file in memory");
        openVideo();
        openAudio(samplesPerSecond);
        prepareFrame();
        require(avformat_write_header(container, nullptr) >= 0, "begin a movie");
    }

    // Motion JPEG compresses each picture by itself, so one frame sent gives one packet back at
    // once and nothing is left to drain at the end.
    void addFrame(const Canvas& canvas, int number) {
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(canvas.pixels().data());
        const std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {pixels};
        const int pitches[AV_NUM_DATA_POINTERS] = {kFrameSize.width * sizeof(std::uint32_t)};
        // The encoder may still hold a reference to the buffer of the previous frame; in that case
        // this gives the frame a new one.
        require(av_frame_make_writable(frame_.get()) >= 0, "reuse a frame");
        sws_scale(converter_.get(), planes, pitches, 0, kFrameSize.height, frame_->data,
                  frame_->linesize);
        frame_->pts = number;
        require(avcodec_send_frame(codec_.get(), frame_.get()) >= 0 &&
                    avcodec_receive_packet(codec_.get(), packet_.get()) >= 0,
                "encode a frame");
        writePacket(*video_, number, codec_->time_base);
    }

    // The samples are stored as little-endian bytes, two for each. The packet can be filled anew
    // every time because writing it hands its data to the container and leaves it blank.
    void addSound(std::span<const std::int16_t> samples, int firstSample) {
        std::string bytes;
        for (const std::int16_t sample : samples) bytes += bytes16(sample);
        require(av_new_packet(packet_.get(), std::ssize(bytes)) >= 0, "make a packet");
        std::ranges::copy(bytes, packet_->data);
        writePacket(*audio_, firstSample, {1, audio_->codecpar->sample_rate});
    }

    std::string finish() {
        require(av_write_trailer(container_.get()) >= 0, "end a movie");
        // Copied before the file is closed: closing writes padding where the trailer left off,
        // which is in the middle of the header.
        std::uint8_t* bytes = nullptr;
        const int size = avio_get_dyn_buf(container_->pb, &bytes);
        // Copies the bytes, since the buffer still belongs to the container and goes when the
        // encoder does.
        return {bytes, bytes + size};
    }

private:
    AVStream* addStream(AVRational timeBase) {
        AVStream* stream = avformat_new_stream(container_.get(), nullptr);
        require(stream, "add a stream");
        // Only a wish: writing the header may replace it with another unit, so writePacket
        // converts every time stamp.
        stream->time_base = timeBase;
        return stream;
    }

    void openVideo() {
        codec_.reset(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MJPEG)));
        require(codec_ != nullptr, "make an encoder");
        codec_->width = kFrameSize.width;
        codec_->height = kFrameSize.height;
        codec_->time_base = {1, kFramesPerSecond};
        codec_->pix_fmt = AV_PIX_FMT_YUV420P;
        codec_->color_range = AVCOL_RANGE_JPEG;
        // QSCALE asks for a fixed quantiser, taken from each frame's quality, instead of a bit
        // rate.
        codec_->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
        require(avcodec_open2(codec_.get(), nullptr, nullptr) >= 0, "encode Motion JPEG");
        video_ = addStream(codec_->time_base);
        require(avcodec_parameters_from_context(video_->codecpar, codec_.get()) >= 0,
                "describe the video");
    }

    // PCM is stored as it is, so the stream needs a description but no encoder.
    void openAudio(int samplesPerSecond) {
        audio_ = addStream({1, samplesPerSecond});
        AVCodecParameters& format = *audio_->codecpar;
        format.codec_type = AVMEDIA_TYPE_AUDIO;
        format.codec_id = AV_CODEC_ID_PCM_S16LE;
        format.sample_rate = samplesPerSecond;
        format.block_align = sizeof(std::int16_t);
        av_channel_layout_default(&format.ch_layout, 1);
    }

    void prepareFrame() {
        const auto [width, height] = kFrameSize;
        converter_.reset(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height,
                                        codec_->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
        require(converter_ && frame_ && packet_, "make a frame");
        // JPEG uses the whole range of a byte, which swscale does only when told.
        constexpr int kUnchanged = 1 << 16;
        const int* colours = sws_getCoefficients(SWS_CS_DEFAULT);
        // The two ones mark source and target as full range. Brightness stays at 0, while contrast
        // and saturation are 16.16 fixed point, where 1 << 16 means 1.
        sws_setColorspaceDetails(converter_.get(), colours, 1, colours, 1, 0, kUnchanged,
                                 kUnchanged);

        frame_->width = width;
        frame_->height = height;
        frame_->format = codec_->pix_fmt;
        frame_->quality = kQuantiser * FF_QP2LAMBDA;
        // Size and format must be set by now, as they decide how much is allocated.
        require(av_frame_get_buffer(frame_.get(), 0) >= 0, "make a frame");
    }

    void writePacket(const AVStream& stream, int time, AVRational unit) {
        packet_->stream_index = stream.index;
        // No frame is stored out of order, so the times of decoding and showing are the same.
        packet_->pts = packet_->dts = av_rescale_q(time, unit, stream.time_base);
        require(av_interleaved_write_frame(container_.get(), packet_.get()) >= 0, "write a packet");
    }

    Owned<AVFormatContext, freeContainer> container_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter_{nullptr, sws_freeContext};
    // Both streams belong to the container and are freed with it.
    AVStream* video_ = nullptr;
    AVStream* audio_ = nullptr;
};

}  // namespace

std::string encodeAvi(const std::function<Canvas(double)>& frameAt,
                      std::span<const std::int16_t> samples, int samplesPerSecond) {
    // Computed from the start each time, so rounding never adds up. At 22050 samples a second,
    // frames 0, 1 and 2 begin at samples 0, 1102 and 2205, giving stretches of 1102 and 1103
    // samples.
    const auto firstSampleOf = [&](int frame) {
        return frame * samplesPerSecond / kFramesPerSecond;
    };
    AviEncoder encoder(samplesPerSecond);
    // A frame is made only if its whole stretch of sound exists, so a remainder shorter than a
    // frame is dropped. With 44100 samples at 22050 a second, frame 39 ends exactly at 44100 and
    // is the last of 40.
    for (int frame = 0; firstSampleOf(frame + 1) <= std::ssize(samples); ++frame) {
        const int first = firstSampleOf(frame);
        encoder.addFrame(frameAt(1.0 * frame / kFramesPerSecond), frame);
        encoder.addSound(samples.subspan(first, firstSampleOf(frame + 1) - first), first);
    }
    return encoder.finish();
}

}  // namespace tolven::movies
