#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string_view>

namespace contact_sheet {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One row a picture, top to bottom in the given order: the picture at 1:1, then at 4x beside it,
// on a neutral grey. Returns null (with SDL_GetError set) if a picture cannot be decoded.
Surface makeContactSheet(std::span<const std::string_view> fileNames);

} // namespace contact_sheet
