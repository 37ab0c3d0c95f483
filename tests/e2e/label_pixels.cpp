// What the window shows in one of Form1's labels for a given caption: the whole form drawn by
// the front's own renderer onto an offscreen surface the size of the window, the label's
// rectangle (as much of it as the window shows) written to standard output as a binary PPM. The
// end-to-end tests compare it with the same rectangle of a screenshot.
//
// Usage: label_pixels LABEL CAPTION    (LABEL is Label1 .. Label6)
#include "assets/EmbeddedAssets.h"
#include "front/FormRenderer.h"
#include "front/Pixels.h"
#include "front/SdlHandles.h"
#include "front/SdlSession.h"
#include "front/StartupError.h"
#include "tools/sim/Simulation.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

platform::Label* labelNamed(form::Form1& form, std::string_view name) {
    for (platform::Label* label :
         {&form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label5, &form.Label6}) {
        if (label->name() == name) {
            return label;
        }
    }
    return nullptr;
}

void writePpm(const SDL_Surface& surface, const SDL_Rect& rect) {
    std::string out = "P6\n" + std::to_string(rect.w) + " " + std::to_string(rect.h) + "\n255\n";
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface.pixels) + y * surface.pitch;
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            Uint8 red = 0;
            Uint8 green = 0;
            Uint8 blue = 0;
            SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface.format, &red, &green,
                       &blue);
            out += static_cast<char>(red);
            out += static_cast<char>(green);
            out += static_cast<char>(blue);
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: label_pixels LABEL CAPTION\n";
        return 2;
    }
    // Nothing is shown: no window, no display needed.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        const front::SdlSession sdl;
        sim::Simulation simulation;
        form::Form1& form = simulation.form();
        platform::Label* label = labelNamed(form, argv[1]);
        if (label == nullptr) {
            std::cerr << "no label named " << argv[1] << "\n";
            return 2;
        }
        label->setCaption(argv[2]);

        const int width = platform::pixelsOfTwips(form.window().innerWidth);
        const int height = platform::pixelsOfTwips(form.window().innerHeight);
        const front::SurfaceHandle surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) {
            std::cerr << "cannot make a surface: " << SDL_GetError() << "\n";
            return 1;
        }
        // The window's own renderer is SDL's software one, as here.
        const front::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            std::cerr << "cannot draw on the surface: " << SDL_GetError() << "\n";
            return 1;
        }
        const front::PictureLibrary pictures(*renderer, form, assets::embeddedFile);
        front::Fonts fonts;
        front::FormRenderer formRenderer(*renderer, pictures, fonts);
        formRenderer.draw(form);
        SDL_RenderPresent(renderer.get());
        // A label may reach past the window's right edge, which cuts it off.
        const SDL_Rect whole{0, 0, width, height};
        const SDL_Rect rect = front::pixelRect(label->rect());
        SDL_Rect shown{};
        SDL_IntersectRect(&rect, &whole, &shown);
        writePpm(*surface, shown);
        return 0;
    } catch (const front::StartupError& error) {
        std::cerr << "cannot draw: " << error.what() << "\n";
        return 1;
    }
}
