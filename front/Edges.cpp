/*
 * Draws the two-line bevel of an Edge and the dotted focus rectangle with the renderer's rectangle
 * fills and points. drawEdge puts the outer line on the rectangle's border and the inner line one
 * pixel in, both through drawLine.
 */
#include "front/Edges.h"

#include "front/Pixels.h"

#include <vector>

namespace front {

namespace {

// The shaded sides own the top-right and bottom-left corners, as on a lit bevel.
void drawLine(SDL_Renderer& renderer, const SDL_Rect& rect, platform::Colour topLeft,
              platform::Colour bottomRight) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    // For a 4×3 rectangle at 0,0, the lit top covers x 0 to 2 and the lit left covers y 0 to 1.
    // That leaves (3,0) and (0,2) to the shaded lines.
    fillRect(renderer, {rect.x, rect.y, rect.w - 1, 1}, topLeft);
    fillRect(renderer, {rect.x, rect.y, 1, rect.h - 1}, topLeft);
    fillRect(renderer, {rect.x, rect.y + rect.h - 1, rect.w, 1}, bottomRight);
    fillRect(renderer, {rect.x + rect.w - 1, rect.y, 1, rect.h}, bottomRight);
}

} // namespace

void drawEdge(SDL_Renderer& renderer, const SDL_Rect& rect, const Edge& edge) {
    drawLine(renderer, rect, edge.outerTopLeft, edge.outerBottomRight);
    // A rectangle two pixels wide or less leaves the inner line no width, and drawLine skips it.
    drawLine(renderer, {rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2}, edge.innerTopLeft,
             edge.innerBottomRight);
}

void drawFocusRectangle(SDL_Renderer& renderer, const SDL_Rect& rect, platform::Colour colour) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    std::vector<SDL_Point> dots;
    const int right = rect.x + rect.w - 1;
    const int bottom = rect.y + rect.h - 1;
    const auto addDot = [&](int x, int y) {
        // A pixel gets a dot when its steps from the top-left corner add up to an even number, so
        // the dots alternate along every side.
        if ((x - rect.x + y - rect.y) % 2 == 0) {
            dots.push_back({x, y});
        }
    };
    for (int x = rect.x; x <= right; ++x) {
        addDot(x, rect.y);
        addDot(x, bottom);
    }
    // The side columns stop short of the top and bottom rows, so no corner is added twice.
    for (int y = rect.y + 1; y < bottom; ++y) {
        addDot(rect.x, y);
        addDot(right, y);
    }
    setDrawColour(renderer, colour);
    SDL_RenderDrawPoints(&renderer, dots.data(), static_cast<int>(dots.size()));
}

} // namespace front
