// The loops over pixels, beside what the C library and SDL take for the same work.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "expect.h"
#include "media/blit.h"
#include "media/pixel_buffer.h"
#include "media/surface.h"
#include "mottled_image.h"
#include "platform/desktop/enlarger.h"
#include "platform/desktop/owned.h"
#include "support/player.h"
#include "support/stand_ins.h"

namespace tolven {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// SDL's look at our pixels.
SdlSurface sdlSurfaceOn(PixelView view) {
    // SDL borrows the pixels rather than copying them, so the view's buffer must outlive the
    // surface. The view counts its pitch in pixels and SDL wants bytes, hence the factor.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(view.pixels, view.width, view.height, 16,
                                                         view.pitch * sizeof(Pixel),
                                                         SDL_PIXELFORMAT_RGB565));
}

SdlSurface sdlSurfaceOn(IndexedImage& image) {
    const auto [width, height] = image.size;
    // These pixels are borrowed too. At one byte a pixel and with no gaps between rows, the pitch
    // is simply the width.
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), width, height, 8,
                                                          width, SDL_PIXELFORMAT_INDEX8));
    for (int entry = 0; const auto& [red, green, blue] : image.palette) {
        const SDL_Color colour{red, green, blue, SDL_ALPHA_OPAQUE};
        SDL_SetPaletteColors(surface->format->palette, &colour, entry++, 1);
    }
    return surface;
}

// Converts through the palette to 16 bits with one running pointer, which works only because a
// fresh buffer has no gaps between its rows.
PixelBuffer pixelsOf(const IndexedImage& image) {
    PixelBuffer buffer(image.size);
    Pixel* to = buffer.view().pixels;
    for (const auto entry : image.pixels) *to++ = pixelOf(image.palette[entry]);
    return buffer;
}

/// For whole buffers, whose rows have no gaps between them.
std::size_t byteCountOf(ConstPixelView view) {
    return sizeof(Pixel) * view.width * view.height;
}

// Called after the timed loops, so its own conversion costs them nothing. The sizes are compared
// first, since memcmp reads as many bytes from both sides. After a keyed blit the skipped pixels
// must match as well, which holds only if the target began with the colour of palette entry 0
// there.
void expectPicture(ConstPixelView result, const IndexedImage& image) {
    expect(result.size() == image.size &&
               std::memcmp(result.pixels, pixelsOf(image).view().pixels, byteCountOf(result)) == 0,
           "the picture to arrive bit for bit");
}

void frameCopy(benchmark::State& state) {
    const PixelBuffer source = pixelsOf(mottledImage(kScreenSize));
    PixelBuffer target(kScreenSize);
    // Lets the target's address escape, so that the compiler must assume ClobberMemory reads it.
    // Otherwise it could drop the copies, whose result is not looked at here.
    benchmark::DoNotOptimize(target.view().pixels);
    for ([[maybe_unused]] auto iteration : state) {
        std::memcpy(target.view().pixels, source.view().pixels, byteCountOf(source.view()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(frameCopy);

void keyedBlit(benchmark::State& state) {
    const IndexedImage sprite = mottledSprite(kRoomViewSize);
    const PixelBuffer source = pixelsOf(sprite);
    PixelBuffer target(kRoomViewSize);
    for ([[maybe_unused]] auto iteration : state) copyKeyedPixels(source.view(), target.view());
    expectPicture(target.view(), sprite);
}
BENCHMARK(keyedBlit);

void timeSdlBlit(benchmark::State& state, SDL_Surface& source, const IndexedImage& picture) {
    PixelBuffer pixels(picture.size);
    const SdlSurface target = sdlSurfaceOn(pixels.view());
    // In its first blit SDL makes its tables and encodes the runs.
    SDL_BlitSurface(&source, nullptr, target.get(), nullptr);
    for ([[maybe_unused]] auto iteration : state) {
        SDL_BlitSurface(&source, nullptr, target.get(), nullptr);
    }
    expectPicture(pixels.view(), picture);
}

void sdlKeyedBlit(benchmark::State& state, bool runLengthEncoded) {
    const IndexedImage sprite = mottledSprite(kRoomViewSize);
    PixelBuffer pixels = pixelsOf(sprite);
    const SdlSurface source = sdlSurfaceOn(pixels.view());
    // The key is a 16-bit pixel value here, not a palette index. No opaque pixel equals it, as a
    // channel of at least 8 keeps 8 >> 3 = 1 in five bits.
    SDL_SetColorKey(source.get(), SDL_TRUE, 0);
    SDL_SetSurfaceRLE(source.get(), runLengthEncoded);
    timeSdlBlit(state, *source, sprite);
    // Asked after the blits, because SDL sets the flag once it has encoded the surface, not when
    // the encoding is requested.
    expect(((source->flags & SDL_RLEACCEL) != 0) == runLengthEncoded, "SDL to encode as asked");
}
// The case name follows a slash, as in sdlKeyedBlit/plain, and the ratio table looks the figures
// up under these names.
BENCHMARK_CAPTURE(sdlKeyedBlit, plain, false);
BENCHMARK_CAPTURE(sdlKeyedBlit, rle, true);

/// Unlike SDL's blit this also makes the surface and converts the palette, every time.
void background(benchmark::State& state) {
    TestPlatform machine(standInFolder());
    Player player(machine);
    expect(player.launch(), "the game to start");

    const IndexedImage image = mottledImage(kRoomViewSize);
    const std::string file = PictureWriter().addBackground("view", image).bytes();
    const Picture picture{.size = image.size, .data = file};
    Surface surface;
    for ([[maybe_unused]] auto iteration : state) surface.loadIndexedImage(picture.frame(0));
    expectPicture(surface.pixels(), image);
}
BENCHMARK(background);

void sdlBackground(benchmark::State& state) {
    IndexedImage image = mottledImage(kRoomViewSize);
    // The temporary surface lives until the whole call has returned, so the reference to it stays
    // valid.
    timeSdlBlit(state, *sdlSurfaceOn(image), image);
}
BENCHMARK(sdlBackground);

}  // namespace
}  // namespace tolven

namespace tolven {
namespace {

/// A whole frame as a full HD screen shows it.
constexpr Size kEnlarged{1440, 1080};

void enlargeFrame(benchmark::State& state) {
    const PixelBuffer frame = pixelsOf(mottledImage(kScreenSize));
    SdlSurface screen(SDL_CreateRGBSurfaceWithFormat(0, kEnlarged.width, kEnlarged.height, 32,
                                                     SDL_PIXELFORMAT_RGB888));
    Enlarger enlarger(kScreenSize, kEnlarged, coloursIn(*screen->format));
    auto* target = static_cast<std::uint32_t*>(screen->pixels);
    for ([[maybe_unused]] auto iteration : state) {
        // The pitch goes in as a count of 32-bit pixels, while SDL keeps it in bytes: 5760 / 4 =
        // 1440 for this width.
        enlarger.draw(frame.view(), {0, 0, kEnlarged.width, kEnlarged.height}, target,
                      screen->pitch / static_cast<int>(sizeof(std::uint32_t)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(enlargeFrame);

/// Its nearest pixels, as SDL's software renderer enlarges.
void sdlEnlargeFrame(benchmark::State& state) {
    PixelBuffer frame = pixelsOf(mottledImage(kScreenSize));
    const SdlSurface source = sdlSurfaceOn(frame.view());
    SdlSurface screen(SDL_CreateRGBSurfaceWithFormat(0, kEnlarged.width, kEnlarged.height, 32,
                                                     SDL_PIXELFORMAT_RGB888));
    for ([[maybe_unused]] auto iteration : state) {
        // Made anew in every pass, because SDL writes the rectangle that it really used back into
        // it.
        SDL_Rect place{0, 0, kEnlarged.width, kEnlarged.height};
        expect(SDL_BlitScaled(source.get(), nullptr, screen.get(), &place) == 0, "SDL to enlarge");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(sdlEnlargeFrame);

}  // namespace
}  // namespace tolven
