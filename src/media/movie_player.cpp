/*
 * Plays a movie from start to end inside one blocking call. The stream is opened, its video
 * prepared and set running, and then frames are decoded into the back buffer, stretched onto the
 * primary surface and copied to the screen. The stream pointer is the shared sign that a movie is
 * playing: `stop` resets it, and that ends the loop.
 */
#include "media/movie_player.h"

#include <string>
#include <utility>
#include <vector>

#include "core/screen.h"
#include "core/services.h"
#include "core/shell.h"
#include "media/blit.h"
#include "media/display_device.h"
#include "media/rect.h"
#include "media/sound_manager.h"
#include "platform/display.h"
#include "platform/window.h"

namespace tolven {

Global<MoviePlayer> moviePlayer;

namespace {

constexpr Bounds kMovieArea{80, 120, 560, 360};

/// Always false, so that the step that failed can end with it.
bool refuse(const char* text, std::string_view path) {
    platform->window().showMessageBox(
        {.text = text, .detail = std::string(path), .caption = text, .ownedByWindow = false});
    return false;
}

// Tries the preferred drive first, and asks for the list of discs only when that fails. Answers
// null when no drive has the file.
std::unique_ptr<InputFile> findMovie(std::string_view path, const Drive& firstDrive) {
    FileSystem& files = platform->files();
    if (auto file = files.open(firstDrive, path)) return file;

    std::vector<Drive> drives = files.discDrives();
    drives.insert(drives.begin(), Drive::gameFolder());
    // The first drive has been tried already, so it is taken out, be it a disc or the game folder.
    std::erase(drives, firstDrive);
    for (const Drive& drive : drives) {
        if (auto file = files.open(drive, path)) return file;
    }
    return nullptr;
}

bool showPrimary() {
    return platform->display().copyToScreen(displayDevice->primary().pixels()) == DrawResult::Ok;
}

bool playerWantsOut() {
    return keyState(Key::Escape) || platform->window().closeRequested();
}

}  // namespace

bool MoviePlayer::play(std::string_view name, const Drive& firstDrive) {
    const std::string path = std::string("movies\\").append(name);
    if (!attached_) return refuse("Not Create", path);
    if (platform->window().closeRequested()) return true;

    // Blackens the whole surface once, as the frames later cover only the movie area.
    displayDevice->primary().clear();
    showPrimary();
    const bool running =
        openStream(path, firstDrive) && initRenderToSurface(path) && stream_->run();
    // A failed start drops the stream, so `waitForEnd` makes no pass through its loop but still
    // stops the sounds.
    if (!running) stop();
    waitForEnd();
    return true;
}

bool MoviePlayer::openStream(std::string_view path, const Drive& firstDrive) {
    stream_ = platform->createMovieStream();
    if (!stream_) return refuse("Could not create a CLSID_MultiMediaStream object", path);
    if (!stream_->initialize()) return refuse("Initialize failed.", path);
    if (!stream_->addVideo(displayDevice->pixelLayout()) || !stream_->addAudio()) {
        return refuse("AddMediaStream failed.", path);
    }
    // A file that is missing everywhere gets the same message as one that the stream cannot open.
    auto file = findMovie(path, firstDrive);
    if (!file || !stream_->openFile(std::move(file))) {
        return refuse("File format not supported.", path);
    }
    return true;
}

bool MoviePlayer::initRenderToSurface(std::string_view path) {
    // Frames are decoded into the back buffer, so a movie can be no larger than the screen.
    const auto size = stream_->prepareVideo();
    if (!size || !fitsInside(displayDevice->backBuffer().size(), {}, *size)) {
        return refuse("Initialization failure in InitRenderToSurface", path);
    }
    movieSize_ = *size;
    return true;
}

void MoviePlayer::waitForEnd() {
    soundManager->stopAllSounds();
    screen->suspendRendering(true);
    // Either line of the body may drop the stream, and dropping it twice does no harm.
    while (stream_) {
        renderFrame();
        if (playerWantsOut()) stop();
    }
    screen->suspendRendering(false);
}

void MoviePlayer::renderFrame() {
    Surface& decoded = displayDevice->backBuffer();
    // Only the top left part of the back buffer, as large as the movie, is written and then
    // stretched. The result is checked after the copy, so the loop ends only once this pass has
    // been shown.
    const bool more = stream_->nextFrame(decoded.pixels().part({}, movieSize_));
    const DrawResult copy = decoded.stretchTo(kMovieArea, displayDevice->primary(), movieSize_);
    const bool shown = copy == DrawResult::Ok && showPrimary();
    if (!more || !shown) stop();
}

}  // namespace tolven
