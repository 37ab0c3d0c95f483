#pragma once

#include "platform/Colour.h"
#include "platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace front {

// A label writes from the top of its rectangle; a button centres its caption both ways.
enum class VerticalPlacement { top, centre };

struct TextPlacement {
    platform::Alignment alignment = platform::Alignment::left;
    VerticalPlacement vertical = VerticalPlacement::top;
};

// Writes one line of UTF-8 text inside the box, cut off at the box's edges.
void drawText(SDL_Renderer& renderer, TTF_Font& font, const std::string& text, const SDL_Rect& box,
              TextPlacement placement, platform::Colour colour);

} // namespace front
