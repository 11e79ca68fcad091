/*
 * Plays a movie by filling the caller's pixels with one colour per frame and advancing the test's
 * clock. A stream takes its path when the file is opened, adds a record when it is run, and
 * updates that record with each frame. Its settings are read from the TestMovies as it plays, so
 * the TestMovies must outlive it.
 */
#include "support/test_movies.h"

#include <algorithm>
#include <optional>

#include "support/record.h"

namespace tolven {

class TestMovies::Stream : public MovieStream {
public:
    explicit Stream(TestMovies& movies) : movies_(movies) {}

    bool initialize() override { return works(Call::InitializeMovie); }
    bool addVideo(PixelLayout) override { return works(Call::AddVideo); }
    bool addAudio() override { return works(Call::AddAudio); }

    bool openFile(std::unique_ptr<InputFile> file) override {
        if (!works(Call::OpenMovieFile) || file->size() == 0) return false;
        // A file does not know its name, but it is the one that was opened last.
        if (!movies_.files_.opened.empty()) path_ = movies_.files_.opened.back();
        return true;
    }

    std::optional<Size> prepareVideo() override {
        return works(Call::PrepareVideo) ? std::optional(movies_.size) : std::nullopt;
    }

    bool run() override {
        if (!works(Call::RunMovie)) return false;
        addToRecord(movies_.played, {.path = path_});
        return true;
    }

    bool nextFrame(PixelView target) override {
        // False means either a fault or the end; with three frames, the fourth call ends the
        // movie.
        if (!works(Call::NextFrame) || frame_ >= movies_.frameCount) return false;
        movies_.clock_.advance(movies_.millisecondsPerFrame);
        if (movies_.onFrame) movies_.onFrame(frame_);
        for (int y = 0; y < target.height; ++y) {
            std::fill_n(target.row(y), target.width, frameColour(frame_));
        }
        ++frame_;
        // The records may have been cleared while the movie runs, even by onFrame, so there may be
        // none to update. After frame 0 the count is 1.
        if (!movies_.played.empty()) movies_.played.back().framesShown = frame_;
        return true;
    }

private:
    bool works(Call call) { return movies_.faults_.works(call); }

    TestMovies& movies_;
    std::string path_;
    int frame_ = 0;
};

std::vector<std::string> TestMovies::playedNames() const {
    std::vector<std::string> names;
    names.reserve(played.size());
    for (const PlayedMovie& movie : played) {
        // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
        names.push_back(movie.path.substr(movie.path.rfind('/') + 1));
    }
    return names;
}

std::unique_ptr<MovieStream> TestMovies::createStream() {
    return faults_.works(Call::CreateMovieStream) ? std::make_unique<Stream>(*this) : nullptr;
}

}  // namespace tolven
