#include "platform/desktop/desktop_display.h"

#include <algorithm>
#include <utility>

namespace tolven {
namespace {

constexpr int kBitsPerPixel = 16;

SDL_Rect largestFit(Size picture, Size screen) {
    const int width = std::min(screen.width, screen.height * picture.width / picture.height);
    const int height = std::min(screen.height, screen.width * picture.height / picture.width);
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

}  // namespace

DrawResult DesktopDisplay::open() {
    if (!font_.open()) {
        return fail(DrawResult::Unsupported,
                    "no Korean font: install NanumGothicCoding (Debian's package fonts-nanum)");
    }
    texture_.reset();
    renderer_.reset();
    renderer_.reset(SDL_CreateRenderer(window_.handle(), -1, 0));
    return renderer_ ? DrawResult::Ok : fail(DrawResult::NoDirectDrawHardware, SDL_GetError());
}

std::string DesktopDisplay::adapterDescription() const {
    const char* name = rendererInfo().name;
    return name ? name : "";
}

DrawResult DesktopDisplay::takeFullScreen() {
    window_.show();
    return DrawResult::Ok;
}

DrawResult DesktopDisplay::setMode(Size size, int bitsPerPixel) {
    if (bitsPerPixel != kBitsPerPixel) {
        return fail(DrawResult::UnsupportedMode, "only 16 bits per pixel can be shown");
    }
    mode_ = size;
    return DrawResult::Ok;
}

DrawResult DesktopDisplay::createPrimary() {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565,
                                     SDL_TEXTUREACCESS_STREAMING, mode_.width, mode_.height));
    if (!texture_) return fail(DrawResult::OutOfVideoMemory, SDL_GetError());

    // Smoothing keeps the letters' strokes even, but is too dear without a graphics card.
    const bool smooth = (rendererInfo().flags & SDL_RENDERER_ACCELERATED) != 0;
    SDL_SetTextureScaleMode(texture_.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    primary_.assign(mode_.width * mode_.height, 0);
    return showPrimary();
}

DrawResult DesktopDisplay::copyToScreen(ConstPixelView frame) {
    if (!texture_) return DrawResult::InvalidObject;
    if (frame.size() != mode_) return DrawResult::InvalidRect;

    // Most frames of a quiet room are the last one over again, and comparing is cheaper by far.
    const bool changed = updatePrimary(frame);
    const bool damaged = window_.takeDamage();
    return changed || damaged ? showPrimary() : DrawResult::Ok;
}

DrawResult DesktopDisplay::fail(DrawResult result, std::string reason) {
    errors_.noteFailure(std::move(reason));
    return result;
}

SDL_RendererInfo DesktopDisplay::rendererInfo() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return info;
}

bool DesktopDisplay::updatePrimary(ConstPixelView frame) {
    bool changed = false;
    for (int y = 0; y < frame.height; ++y) {
        Pixel* shown = &primary_[y * mode_.width];
        if (std::equal(frame.row(y), frame.row(y) + frame.width, shown)) continue;
        std::copy_n(frame.row(y), frame.width, shown);
        changed = true;
    }
    return changed;
}

DrawResult DesktopDisplay::showPrimary() {
    Size screen;
    SDL_GetRendererOutputSize(renderer_.get(), &screen.width, &screen.height);
    const SDL_Rect place = largestFit(mode_, screen);
    const int pitchInBytes = mode_.width * static_cast<int>(sizeof(Pixel));

    if (SDL_UpdateTexture(texture_.get(), nullptr, primary_.data(), pitchInBytes) != 0 ||
        SDL_RenderClear(renderer_.get()) != 0 ||
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &place) != 0) {
        return fail(DrawResult::Generic, SDL_GetError());
    }
    SDL_RenderPresent(renderer_.get());
    return DrawResult::Ok;
}

}  // namespace tolven
