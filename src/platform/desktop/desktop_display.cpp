#include "platform/desktop/desktop_display.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/desktop/enlarger.h"

namespace tolven {
namespace {

constexpr int kBitsPerPixel = 16;

/// What Mesa calls the rasterizers that draw with the processor.
constexpr std::string_view kSoftwareRasterizers[] = {"llvmpipe", "softpipe", "swrast"};

SDL_RendererInfo infoOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info;
}

/// The name of the OpenGL renderer behind SDL's: the card's, or Mesa's for a software rasterizer.
std::string openGlRenderer() {
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    std::string lowered = name ? name : "";
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// SDL calls a renderer accelerated when it is OpenGL, even where OpenGL is drawn by the processor.
/// Only a name of Mesa's rasterizers overrules SDL: a `GL_RENDERER` that cannot be read names
/// none, so it counts as a card.
bool enlargesOnACard(SDL_Renderer* renderer) {
    const SDL_RendererInfo info = infoOf(renderer);
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
    if (!std::string_view(info.name).starts_with("opengl")) return true;
    const std::string name = openGlRenderer();
    return std::ranges::none_of(kSoftwareRasterizers, [&](std::string_view rasterizer) {
        return name.find(rasterizer) != std::string::npos;
    });
}

}  // namespace

DrawResult DesktopDisplay::open() {
    if (!font_.open()) {
        return fail(DrawResult::Unsupported,
                    "no Korean font: install NanumGothicCoding (Debian's package fonts-nanum)");
    }
    texture_.reset();
    renderer_.reset();
    surface_.reset();
    // A renderer behind the window's surface would cost as much as one of our own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.handle(), -1, 0));
    if (!renderer_) return fail(DrawResult::NoDirectDrawHardware, SDL_GetError());

    adapter_ = infoOf(renderer_.get()).name;
    if (enlargesOnACard(renderer_.get())) return DrawResult::Ok;
    renderer_.reset();
    if (SDL_GetWindowSurface(window_.handle())) {
        surface_.emplace(window_.handle());
        return DrawResult::Ok;
    }
    // Some desktops give a window no surface of its own (SDL's Wayland, for one): a renderer must
    // do all the work there.
    renderer_.reset(SDL_CreateRenderer(window_.handle(), -1, 0));
    return renderer_ ? DrawResult::Ok : fail(DrawResult::NoDirectDrawHardware, SDL_GetError());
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
    if (renderer_) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565,
                                         SDL_TEXTUREACCESS_STREAMING, mode_.width, mode_.height));
        if (!texture_) return fail(DrawResult::OutOfVideoMemory, SDL_GetError());
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }
    primary_.emplace(mode_);
    return showPrimary({}, true);
}

DrawResult DesktopDisplay::copyToScreen(ConstPixelView frame) {
    if (!primary_) return DrawResult::InvalidObject;
    if (frame.size() != mode_) return DrawResult::InvalidRect;

    const std::vector<SDL_Rect> changes = primary_->takeChanges(frame);
    const bool all = window_.takeDamage() || lastShowFailed_;
    if (changes.empty() && !all) return DrawResult::Ok;
    return showPrimary(changes, all);
}

DrawResult DesktopDisplay::fail(DrawResult result, std::string reason) {
    errors_.noteFailure(std::move(reason));
    return result;
}

DrawResult DesktopDisplay::showPrimary(std::span<const SDL_Rect> changes, bool all) {
    const bool shown =
        surface_ ? surface_->show(primary_->pixels(), changes, all) : showByCard(changes, all);
    lastShowFailed_ = !shown;
    return shown ? DrawResult::Ok : fail(DrawResult::Generic, SDL_GetError());
}

bool DesktopDisplay::showByCard(std::span<const SDL_Rect> changes, bool all) {
    const ConstPixelView pixels = primary_->pixels();
    const SDL_Rect whole{0, 0, mode_.width, mode_.height};
    const int pitchInBytes = pixels.pitch * static_cast<int>(sizeof(Pixel));
    for (const SDL_Rect& change : all ? std::span(&whole, 1) : changes) {
        const Pixel* corner = pixels.row(change.y) + change.x;
        if (SDL_UpdateTexture(texture_.get(), &change, corner, pitchInBytes) != 0) return false;
    }

    Size screen;
    SDL_GetRendererOutputSize(renderer_.get(), &screen.width, &screen.height);
    const SDL_Rect place = largestFit(mode_, screen);
    if (SDL_RenderClear(renderer_.get()) != 0 ||
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &place) != 0) {
        return false;
    }
    SDL_RenderPresent(renderer_.get());
    return true;
}

}  // namespace tolven
