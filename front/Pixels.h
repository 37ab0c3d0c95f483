/*
 * Converts the platform's twip rectangles and colours into SDL's, always fully opaque. fillRect
 * draws through the renderer's draw colour, which each call leaves set to the last colour used.
 */
#pragma once

#include "platform/Colour.h"
#include "platform/Geometry.h"

#include <SDL.h>

namespace front {

// A control's rectangle on the screen: its twips at 15 to a pixel, nothing scaled.
inline SDL_Rect pixelRect(const platform::TwipRect& rect) {
    // Each of the four values is converted on its own; the width is not taken from converted
    // edges.
    return {platform::pixelsOfTwips(rect.left), platform::pixelsOfTwips(rect.top),
            platform::pixelsOfTwips(rect.width), platform::pixelsOfTwips(rect.height)};
}

inline SDL_Color sdlColour(platform::Colour colour) {
    return {colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE};
}

inline void setDrawColour(SDL_Renderer& renderer, platform::Colour colour) {
    SDL_SetRenderDrawColor(&renderer, colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE);
}

// The renderer's draw colour stays changed after this returns.
inline void fillRect(SDL_Renderer& renderer, const SDL_Rect& rect, platform::Colour colour) {
    setDrawColour(renderer, colour);
    SDL_RenderFillRect(&renderer, &rect);
}

} // namespace front
