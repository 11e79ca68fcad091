/*
 * Runs the movie player against test movies of three frames and checks what reaches the screen,
 * the speakers and the message boxes. The fixture stores one film; a test then arranges a size, a
 * fault or a key and calls play(). Afterwards framesShown in the list of played movies tells how
 * early one ended, and the boxes tell a reported failure from a quiet one.
 */
#include "media/movie_player.h"

#include "core/screen.h"
#include "media/media_fixture.h"
#include "media/sound_manager.h"
#include "writers/wave_writer.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Movies : public StartedMedia {
protected:
    Movies() { machine.files().put("movies/logo.avi", "film"); }

    static bool play(std::string_view name = "logo.avi") {
        return moviePlayer->play(name, Drive::gameFolder());
    }

    TestMovies& movies = machine.movies();
};

TEST_F(Movies, FillTheMiddleOfABlackScreenWhateverTheirSize) {
    for (const Size size : {Size{480, 240}, Size{160, 120}, kScreenSize}) {
        // The screen is white beforehand, so a border that the player failed to blacken would
        // show.
        std::fill_n(back().pixels().pixels, 640 * 480, Pixel{0xFFFF});
        displayDevice->present();
        movies.size = size;
        EXPECT_TRUE(play());

        PixelBuffer expected(kScreenSize);
        // The picture area is 480 by 240 whatever the movie's size: (640 - 480) / 2 = 80 from the
        // left and (480 - 240) / 2 = 120 from the top.
        for (int y = 120; y < 360; ++y) {
            std::fill_n(expected.view().row(y) + 80, 480, TestMovies::frameColour(2));
        }
        EXPECT_TRUE(pixelsOf(machine.display().frame()) == pixelsOf(expected.view()));
    }
}

TEST_F(Movies, KeepTheScreenUntilTheSecondFrameDrawnAfterThem) {
    const auto rendersShown = [&] {
        const auto before = machine.display().framesPresented();
        screen->render();
        return machine.display().framesPresented() > before;
    };
    movies.onFrame = [&](int) { EXPECT_FALSE(rendersShown()); };
    play();
    EXPECT_FALSE(rendersShown());
    EXPECT_TRUE(rendersShown());
}

TEST_F(Movies, SilenceTheGameEvenWhenTheyFail) {
    machine.files().put("sounddata/hall.wav", waveFile({1, 8000, 8}, "1234"));
    for (const char* name : {"logo.avi", "missing"}) {
        soundManager->playBgm("hall", true);
        // The second round also needs the first movie to have made the sound manager forget
        // "hall", because playBgm() does nothing for a name that is still current.
        ASSERT_TRUE(machine.audio().isPlaying("hall"));
        play(name);
        EXPECT_FALSE(machine.audio().isPlaying("hall"));
    }
}

TEST_F(Movies, AreLookedForOnTheGivenDriveThenInTheGameFolderThenOnTheOtherDisc) {
    const char* places[] = {"disc2/movies/end", "movies/end", "disc1/movies/end"};
    for (const char* place : places) machine.files().put(place, "film");
    for (const char* place : places) {
        moviePlayer->play("end", TestFiles::disc(2));
        EXPECT_EQ(movies.played.back().path, place);
        // The place just found is erased, so the next play() has to fall through to the one after
        // it.
        machine.files().erase(place);
    }
}

TEST_F(Movies, EndAfterOneFrameWhileEscapeIsHeld) {
    machine.window().holdKey(Key::Escape);
    play();
    machine.window().releaseKey(Key::Escape);
    play();
    EXPECT_THAT(movies.played, ElementsAre(Field(&PlayedMovie::framesShown, 1),
                                           Field(&PlayedMovie::framesShown, 3)));
}

TEST_F(Movies, EndOnACloseRequestAndLaterOnesAreNotOpened) {
    movies.onFrame = [&](int frame) {
        // Frames count from 0, so a request during frame 1 still leaves two shown.
        if (frame == 1) machine.window().requestClose();
    };
    play();
    // A missing movie that was looked for would leave a message box.
    play("missing");
    EXPECT_THAT(movies.played, ElementsAre(Field(&PlayedMovie::framesShown, 2)));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(Movies, EachStepThatFailsHasItsText) {
    const std::pair<Call, const char*> cases[] = {
        {Call::CreateMovieStream, "Could not create a CLSID_MultiMediaStream object"},
        {Call::InitializeMovie, "Initialize failed."},
        {Call::AddVideo, "AddMediaStream failed."},
        {Call::AddAudio, "AddMediaStream failed."},
        {Call::OpenMovieFile, "File format not supported."},
        {Call::PrepareVideo, "Initialization failure in InitRenderToSurface"},
    };
    for (const auto& [call, text] : cases) {
        machine.clearRecords();
        machine.faults().fail(call, {.times = 1});
        // True does not mean that the movie ran: the failure shows in the box and the empty list.
        EXPECT_TRUE(play());
        EXPECT_THAT(movies.played, IsEmpty());
        EXPECT_THAT(machine.window().messageBoxes,
                    ElementsAre(testing::FieldsAre(text, "movies\\logo.avi", text, false)));
    }
}

TEST_F(Movies, ThatAreMissingOutOfReachOrLargerThanTheScreenAreSkipped) {
    play(std::string(5000, 'x'));
    // This path leads to the film that exists, but it climbs out of the movie folder and is
    // refused.
    play("..\\movies\\logo.avi");
    movies.size = {641, 480};
    play();
    EXPECT_THAT(machine.window().messageBoxTexts(),
                ElementsAre("File format not supported.", "File format not supported.",
                            "Initialization failure in InitRenderToSurface"));
    EXPECT_THAT(movies.played, IsEmpty());
}

TEST_F(Movies, EndQuietlyWhenTheyCannotRunOrBeShown) {
    machine.faults().fail(Call::RunMovie, {.times = 1});
    play();
    // Two copies succeed before the fault, hence the two frames below; the first play() never got
    // far enough to be listed.
    machine.faults().fail(Call::CopyToScreen, {.after = 2});
    play();
    EXPECT_THAT(movies.played, ElementsAre(Field(&PlayedMovie::framesShown, 2)));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

using MoviesBeforeStart = UnstartedMedia;

TEST_F(MoviesBeforeStart, AreRefused) {
    EXPECT_FALSE(moviePlayer->play("logo.avi", Drive::gameFolder()));
    EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("Not Create"));
}

}  // namespace
}  // namespace tolven
