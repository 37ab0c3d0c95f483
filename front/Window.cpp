#include "front/Window.h"

#include "front/StartupError.h"
#include "platform/Geometry.h"

#include <string>

namespace front {

Window::Window(const platform::WindowDesign& design, const PictureSource& pictures) {
    // SDL would otherwise pass the window's pixels through OpenGL, with a pool of drawing
    // threads, for a small window that the X server can show directly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(
        design.caption.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
        platform::pixelsOfTwips(design.innerWidth), platform::pixelsOfTwips(design.innerHeight),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!window_) {
        throw StartupError(std::string("cannot open the window: ") + SDL_GetError());
    }
    const SurfaceHandle icon = decodePicture(design.icon.fileName, pictures(design.icon.fileName));
    SDL_SetWindowIcon(window_.get(), icon.get());

    // SDL's own software renderer: the window shows exactly the pixels that the tests check
    // on an offscreen surface, on any machine.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        throw StartupError(std::string("cannot draw in the window: ") + SDL_GetError());
    }
}

} // namespace front
