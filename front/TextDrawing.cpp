/*
 * Renders one line of text into a box. The line is drawn to an anti-aliased surface, turned into a
 * texture made afresh on each call, placed within the box by its alignment and clipped to the box.
 * A failure to render is logged and the text is skipped rather than thrown, and the clip is
 * cleared afterwards.
 */
#include "front/TextDrawing.h"

#include "front/Pixels.h"
#include "front/SdlHandles.h"

namespace front {

namespace {

int horizontalStart(const SDL_Rect& box, int width, platform::Alignment alignment) {
    switch (alignment) {
    case platform::Alignment::left:
        return box.x;
    case platform::Alignment::right:
        // Text wider than the box starts left of box.x, and the clip cuts off its left part.
        return box.x + box.w - width;
    case platform::Alignment::centre:
        break;
    }
    // Example: with box x 10 and w 100, text 41 wide starts at 10 + 59 / 2 = 39, the half pixel
    // dropped. Text 120 wide starts at 0, cut on both sides.
    return box.x + (box.w - width) / 2;
}

int verticalStart(const SDL_Rect& box, int height, VerticalPlacement vertical) {
    // Centring works as across, with the half pixel dropped: a 16-high line in a 23-high box
    // starts 3 below its top.
    return vertical == VerticalPlacement::top ? box.y : box.y + (box.h - height) / 2;
}

} // namespace

void drawText(SDL_Renderer& renderer, TTF_Font& font, const std::string& text, const SDL_Rect& box,
              TextPlacement placement, platform::Colour colour) {
    if (text.empty()) {
        return; // SDL_ttf makes no surface for an empty line
    }
    // The surface and texture are freed when this call returns, whichever way it ends.
    const SurfaceHandle surface(TTF_RenderUTF8_Blended(&font, text.c_str(), sdlColour(colour)));
    if (!surface) {
        SDL_Log("Cannot draw the text \"%s\": %s", text.c_str(), TTF_GetError());
        return;
    }
    const TextureHandle texture(SDL_CreateTextureFromSurface(&renderer, surface.get()));
    if (!texture) {
        SDL_Log("Cannot draw the text \"%s\": %s", text.c_str(), SDL_GetError());
        return;
    }
    const SDL_Rect target{horizontalStart(box, surface->w, placement.alignment),
                          verticalStart(box, surface->h, placement.vertical), surface->w,
                          surface->h};
    // Setting the clip here cuts off overflowing text; clearing it afterwards keeps later drawing
    // from being limited to this box.
    SDL_RenderSetClipRect(&renderer, &box);
    SDL_RenderCopy(&renderer, texture.get(), nullptr, &target);
    SDL_RenderSetClipRect(&renderer, nullptr);
}

} // namespace front
