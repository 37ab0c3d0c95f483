// What the window shows in one of Form1's labels for a given caption: the whole form drawn by
// the front itself, in a window of SDL's dummy video driver, the label's rectangle (as much of
// it as the window shows) written to standard output as a binary PPM. The end-to-end tests
// compare it with the same rectangle of a screenshot.
//
// Usage: label_pixels LABEL CAPTION    (LABEL is Label1 .. Label6)
#include "assets/EmbeddedAssets.h"
#include "form/Form1.h"
#include "front/Front.h"
#include "front/Pixels.h"
#include "front/StartupError.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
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
    // Nothing is shown: a window of the dummy driver needs no display.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        form::Form1* form = nullptr;
        front::Front front(
            [&form](platform::System& system) {
                auto made = std::make_unique<form::Form1>(system);
                form = made.get();
                return made;
            },
            assets::embeddedFile);
        platform::Label* label = labelNamed(*form, argv[1]);
        if (label == nullptr) {
            std::cerr << "no label named " << argv[1] << "\n";
            return 2;
        }
        label->setCaption(argv[2]);

        const front::SurfaceHandle frame = front.drawnFrame();
        // A label may reach past the window's right edge, which cuts it off.
        const SDL_Rect whole{0, 0, frame->w, frame->h};
        const SDL_Rect rect = front::pixelRect(label->rect());
        SDL_Rect shown{};
        SDL_IntersectRect(&rect, &whole, &shown);
        writePpm(*frame, shown);
        return 0;
    } catch (const front::StartupError& error) {
        std::cerr << "cannot draw: " << error.what() << "\n";
        return 1;
    }
}
