#pragma once

#include "platform/Colour.h"

#include <SDL.h>

namespace front {

// A three-dimensional edge two pixels wide: an outer and an inner line, each lit on its
// top and left sides and shaded on its bottom and right sides.
struct Edge {
    platform::Colour outerTopLeft;
    platform::Colour outerBottomRight;
    platform::Colour innerTopLeft;
    platform::Colour innerBottomRight;
};

namespace edges {
// A picture box's frame, and a button held down: the face looks pressed into the window.
inline constexpr Edge sunken{
    platform::systemColour::buttonShadow, platform::systemColour::buttonHighlight,
    platform::systemColour::buttonDarkShadow, platform::systemColour::buttonFace};
// A button at rest stands out of the window.
inline constexpr Edge raised{
    platform::systemColour::buttonHighlight, platform::systemColour::buttonDarkShadow,
    platform::systemColour::buttonFace, platform::systemColour::buttonShadow};
} // namespace edges

inline constexpr int edgeWidth = 2;

// Draws the edge along the inside of the rectangle.
void drawEdge(SDL_Renderer& renderer, const SDL_Rect& rect, const Edge& edge);

// The dotted rectangle that marks the control holding the keyboard focus: every other pixel.
void drawFocusRectangle(SDL_Renderer& renderer, const SDL_Rect& rect, platform::Colour colour);

} // namespace front
