/*
 * Feeds an AVI file to FFmpeg through callbacks and decodes two tracks from one stream of packets.
 * `open` comes first, then the selection of tracks, then the decoding. A decoding step hands out a
 * finished frame, or else sends a waiting packet, announces the end or reads one packet, which may
 * land in the other track's queue. Both tracks share the file position and the end flag.
 */
#include "platform/desktop/avi_reader.h"

#include <algorithm>
#include <utility>

namespace tolven {
namespace {

constexpr int kInputBufferSize = 32 * 1024;
constexpr std::int64_t kMostPixels = 4096 * 2304;
/// How much of one track may pile up while the file is searched for the other.
constexpr std::size_t kMostWaitingBytes = 4 * 1024 * 1024;

std::size_t memoryOf(const AVPacket& packet) {
    // The packet's own structure counts too, so that a great many tiny packets also reach the
    // limit.
    return sizeof packet + packet.size;
}

}  // namespace

bool AviReader::open(std::unique_ptr<InputFile> file) {
    if (!file) return false;
    file_ = std::move(file);
    // The game reports a movie that fails; FFmpeg would add a line for every damaged frame.
    av_log_set_level(AV_LOG_QUIET);

    auto* buffer = static_cast<unsigned char*>(av_malloc(kInputBufferSize));
    input_.reset(
        avio_alloc_context(buffer, kInputBufferSize, 0, this, readFile, nullptr, seekFile));
    AVFormatContext* container = input_ ? avformat_alloc_context() : nullptr;
    if (!container) return false;
    // With its input set beforehand, FFmpeg reads through `readFile` and `seekFile` and opens no
    // file itself.
    container->pb = input_.get();
    // A container that fails to open is freed by FFmpeg.
    if (avformat_open_input(&container, "", av_find_input_format("avi"), nullptr) < 0) return false;
    container_.reset(container);
    return true;
}

AviReader::Result AviReader::decodeSound(AVFrame& frame) {
    const bool mustSearch = sound_.waiting.empty() && !atEnd_;
    // Searching for sound piles up video packets. Beyond 4 MiB of them sound answers Dry, and it
    // can go on once video has used some up.
    if (mustSearch && video_.waitingBytes > kMostWaitingBytes) return Result::Dry;
    return decode(sound_, frame);
}

void AviReader::freeInput(AVIOContext* input) {
    // FFmpeg may have replaced the buffer it was given, so the one the context holds now is freed.
    // Freeing the context does not free the buffer.
    av_free(input->buffer);
    avio_context_free(&input);
}

int AviReader::readFile(void* reader, std::uint8_t* bytes, int count) {
    auto& self = *static_cast<AviReader*>(reader);
    if (self.offset_ >= self.file_->size()) return AVERROR_EOF;
    // Cuts the last read short: with 10,000 bytes left, a request for 32,768 gets 10,000.
    const std::size_t length = std::min<std::uint64_t>(count, self.file_->size() - self.offset_);
    if (!self.file_->read(self.offset_, {reinterpret_cast<char*>(bytes), length})) {
        return AVERROR(EIO);
    }
    self.offset_ += length;
    return static_cast<int>(length);
}

std::int64_t AviReader::seekFile(void* reader, std::int64_t offset, int whence) {
    auto& self = *static_cast<AviReader*>(reader);
    // FFmpeg asks for the file's size this way, and the position must not move.
    if (whence == AVSEEK_SIZE) return static_cast<std::int64_t>(self.file_->size());
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    // A position past the end is accepted; the next read then reports the end of the file.
    self.offset_ = offset;
    return offset;
}

const AVStream* AviReader::select(Track& track, AVMediaType type) {
    if (!container_) return nullptr;
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(container_.get(), type, -1, -1, &codec, 0);
    if (index < 0) return nullptr;

    const AVStream* stream = container_->streams[index];
    decltype(track.decoder) decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) {
        return nullptr;
    }
    // Makes the decoder refuse pictures of more than 9,437,184 pixels, so a damaged size cannot
    // claim huge amounts of memory.
    decoder->max_pixels = kMostPixels;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    // The track changes only after every step has worked. Until then its index stays -1, which
    // matches no packet, and `decode` answers Dry.
    track.streamIndex = index;
    track.decoder = std::move(decoder);
    return stream;
}

AviReader::Result AviReader::decode(Track& track, AVFrame& frame) {
    if (!track.decoder) return Result::Dry;
    // Frames are collected before anything is sent, because one packet can yield several and a
    // full decoder takes no more input.
    if (avcodec_receive_frame(track.decoder.get(), &frame) == 0) return Result::Frame;
    if (track.flushed) return Result::Dry;

    if (!track.waiting.empty()) {
        // A packet that the decoder refuses is passed over; the next may be whole again.
        avcodec_send_packet(track.decoder.get(), track.waiting.front().get());
        track.waitingBytes -= memoryOf(*track.waiting.front());
        track.waiting.pop_front();
    } else if (atEnd_) {
        // A null packet tells the decoder that no more will come, so it releases the frames it
        // holds back. The flag makes sure this is sent once; later calls collect those frames
        // until none is left.
        avcodec_send_packet(track.decoder.get(), nullptr);
        track.flushed = true;
    } else {
        readPacket();
    }
    return Result::NotYet;
}

void AviReader::readPacket() {
    Packet packet(av_packet_alloc());
    // A failed allocation or read counts as the end for both tracks.
    atEnd_ = !packet || av_read_frame(container_.get(), packet.get()) < 0;
    // An empty packet repeats the last picture, but a decoder would take it for the end.
    if (atEnd_ || packet->size == 0) return;

    const bool isVideo = packet->stream_index == video_.streamIndex;
    const bool isSound = packet->stream_index == sound_.streamIndex;
    // Packets of tracks that were not selected are dropped, and so is sound beyond the limit,
    // which piles up when only video is decoded. Video is not limited here, since `decodeSound`
    // stops searching when too much of it waits.
    if (!isVideo && (!isSound || sound_.waitingBytes > kMostWaitingBytes)) return;
    Track& track = isVideo ? video_ : sound_;
    track.waitingBytes += memoryOf(*packet);
    track.waiting.push_back(std::move(packet));
}

}  // namespace tolven
