/*
 * Backs the drawing tests with an offscreen ARGB8888 surface that SDL's software renderer draws
 * into, then reads its pixels back. Members are built in declaration order: the surface first,
 * then a renderer on it, then the picture library and form renderer that both draw through that
 * renderer. boundsWhere grows its result point by point with unite, and describe and isInk turn
 * what it finds into checks and failure messages.
 */
#include "Canvas.h"

#include <cstdlib>
#include <stdexcept>

namespace front::test {

namespace {

SurfaceHandle makeSurface(int width, int height) {
    // A 32-bit ARGB8888 format lets pixel read each pixel as one Uint32; on failure the
    // constructor throws with SDL's error text.
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    return surface;
}

} // namespace

std::string describe(const std::optional<SDL_Rect>& rect) {
    if (!rect) {
        return "nothing";
    }
    return std::to_string(rect->x) + "," + std::to_string(rect->y) + " " + std::to_string(rect->w) +
           "x" + std::to_string(rect->h);
}

bool isInk(platform::Colour pixel, platform::Colour background) {
    // Sums the channel differences and calls a pixel ink when the sum exceeds 192. Against a
    // background of (192,192,192), black gives 576 and counts as ink, while (150,150,150) gives
    // 126 and does not.
    const int distance = std::abs(pixel.red - background.red) +
                         std::abs(pixel.green - background.green) +
                         std::abs(pixel.blue - background.blue);
    return distance > 3 * 64;
}

Canvas::Canvas(const platform::Form& form, const PictureFiles& pictures, const Fonts& fonts,
               int width, int height)
    : surface_(makeSurface(width, height)), renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
      library_(*renderer_, form, pictures.source()), formRenderer_(*renderer_, library_, fonts) {}

platform::Colour Canvas::pixel(int x, int y) const {
    // Rows are stepped by pitch, which can be wider than width × 4 bytes.
    const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    platform::Colour colour;
    SDL_GetRGB(value, surface_->format, &colour.red, &colour.green, &colour.blue);
    return colour;
}

// Right and bottom are exclusive, so a point pushes them to x+1 and y+1: {2,2,1,1} united with
// (5,3) gives {2,2,4,2}.
SDL_Rect Canvas::unite(const SDL_Rect& rect, int x, int y) {
    const int left = std::min(rect.x, x);
    const int top = std::min(rect.y, y);
    const int right = std::max(rect.x + rect.w, x + 1);
    const int bottom = std::max(rect.y + rect.h, y + 1);
    return {left, top, right - left, bottom - top};
}

} // namespace front::test
