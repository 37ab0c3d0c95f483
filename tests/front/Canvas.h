#pragma once

#include "TestForm.h"
#include "front/FormRenderer.h"
#include "front/SdlHandles.h"

#include <algorithm>
#include <optional>
#include <string>

namespace front::test {

// A rectangle for a failure message: "x,y wxh", or "nothing".
std::string describe(const std::optional<SDL_Rect>& rect);

// Whether a pixel belongs to a caption drawn in black over the given back colour.
bool isInk(platform::Colour pixel, platform::Colour background);

// An offscreen surface drawn by SDL's software renderer, the one the window uses, with the
// form's pictures decoded for it.
class Canvas {
public:
    Canvas(const platform::Form& form, const PictureFiles& pictures, const Fonts& fonts, int width,
           int height);

    void draw(const platform::Form& form) { formRenderer_.draw(form); }
    platform::Colour pixel(int x, int y) const;
    SDL_Rect area() const { return {0, 0, surface_->w, surface_->h}; }

    // The smallest rectangle that holds every pixel of the area that passes the test.
    template <typename Test>
    std::optional<SDL_Rect> boundsWhere(const SDL_Rect& area, Test test) const {
        std::optional<SDL_Rect> bounds;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                if (test(pixel(x, y))) {
                    bounds = bounds ? unite(*bounds, x, y) : SDL_Rect{x, y, 1, 1};
                }
            }
        }
        return bounds;
    }

private:
    static SDL_Rect unite(const SDL_Rect& rect, int x, int y);

    SurfaceHandle surface_;
    RendererHandle renderer_;
    PictureLibrary library_;
    FormRenderer formRenderer_;
};

} // namespace front::test
