#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <chrono>

#include "platform/desktop/owned.h"

namespace tolven {

using Packet = Owned<AVPacket, av_packet_free>;
using DecodedFrame = Owned<AVFrame, av_frame_free>;

/// A moment of a movie, from its start.
using MovieTime = std::chrono::duration<double>;

}  // namespace tolven
