/*
 * Wraps SDL and SDL_ttf objects in unique_ptr with deleters, so each object is released once, when
 * its handle dies, and changes owner only by a move. A class holding several handles releases them
 * in reverse declaration order; this is why Window's renderer goes before its window.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace front {

// Owning handles for SDL's objects, each released by SDL's own function.
struct SurfaceRelease {
    // unique_ptr never calls its deleter with null, so a handle whose creation failed needs no
    // check here.
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureRelease {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct RendererRelease {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct WindowRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct FontRelease {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceRelease>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureRelease>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererRelease>;
using WindowHandle = std::unique_ptr<SDL_Window, WindowRelease>;
using FontHandle = std::unique_ptr<TTF_Font, FontRelease>;

} // namespace front
