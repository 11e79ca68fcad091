#pragma once

#include <memory>
#include <optional>

#include "platform/file_system.h"
#include "platform/interface.h"
#include "platform/pixels.h"

namespace tolven {

/// One AVI movie being decoded. Its sound goes straight to the speakers and ends with the stream.
class MovieStream : public Interface {
public:
    // Opening, in this order. Each step tells if it worked.
    virtual bool initialize() = 0;
    virtual bool addVideo(PixelLayout layout) = 0;
    virtual bool addAudio() = 0;
    virtual bool openFile(std::unique_ptr<InputFile> file) = 0;
    /// The size of the movie's frames; none when it has no video that can be shown.
    virtual std::optional<Size> prepareVideo() = 0;
    virtual bool run() = 0;

    /// Waits until the next frame is due, but never so long that the keys go unread, and puts it
    /// into `target`, which has the movie's size. False at the end or when the rest is unreadable.
    virtual bool nextFrame(PixelView target) = 0;
};

}  // namespace tolven
