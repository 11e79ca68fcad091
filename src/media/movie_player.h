#pragma once

#include <memory>
#include <string_view>

#include "core/global.h"
#include "platform/file_system.h"
#include "platform/movie_stream.h"
#include "platform/pixels.h"

namespace tolven {

/// Plays the logos, cut scenes and endings in the middle of a black screen.
class MoviePlayer {
public:
    /// Tells the player that the display is ready.
    void attach() { attached_ = true; }

    /// Plays "movies\" + name, looked for on `firstDrive`, then in the game folder, then on the
    /// other discs. Returns when the movie has ended or failed, Esc is held or the game is being
    /// closed; all sounds are stopped by then. False only when the player was never attached.
    bool play(std::string_view name, const Drive& firstDrive);

private:
    bool openStream(std::string_view path, const Drive& firstDrive);
    bool initRenderToSurface(std::string_view path);
    void waitForEnd();
    void renderFrame();
    void stop() { stream_.reset(); }

    bool attached_ = false;
    std::unique_ptr<MovieStream> stream_;
    Size movieSize_;
};

extern Global<MoviePlayer> moviePlayer;

}  // namespace tolven
