/*
 * Builds the window's whole stack and can read a drawn frame back. Each part takes references to
 * parts made before it. The form is made and loaded before fonts and pictures are gathered, so
 * those cover whatever load leaves on the form.
 */
#include "front/Front.h"

#include <stdexcept>
#include <string>

namespace front {

namespace {

// Load comes before anything is drawn: it may change what the form shows.
std::unique_ptr<platform::Form> loaded(std::unique_ptr<platform::Form> form) {
    form->load();
    return form;
}

} // namespace

// Members are made in declaration order, whatever this list says. Each one refers to earlier
// members, so reordering the declarations would hand a part a member that is not yet made.
Front::Front(const FormMaker& makeForm, const PictureSource& pictures)
    : sound_(clock_), system_(clock_, sound_), form_(loaded(makeForm(system_))), fonts_(*form_),
      window_(form_->window(), pictures), pictures_(window_.renderer(), *form_, pictures),
      renderer_(window_.renderer(), pictures_, fonts_),
      loop_(*form_, clock_, window_, renderer_, sound_) {}

SurfaceHandle Front::drawnFrame() {
    renderer_.draw(*form_);
    SDL_Renderer& renderer = window_.renderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    // The frame is 32-bit ARGB at the renderer's output size, which follows the window and can
    // differ from the form's design size.
    SurfaceHandle frame(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // A failed surface or read-back throws runtime_error, not StartupError.
    if (!frame || SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                                       frame->pitch) != 0) {
        throw std::runtime_error(std::string("cannot read the frame back: ") + SDL_GetError());
    }
    return frame;
}

} // namespace front
