#pragma once

#include "front/PictureDecoding.h"
#include "front/SdlHandles.h"
#include "platform/Form.h"
#include "platform/Picture.h"

#include <functional>
#include <map>
#include <string>

namespace front {

using PictureSource = std::function<PictureBytes(std::string_view fileName)>;

// Every picture that a form's picture boxes and sprites show, decoded once at start into a
// texture. A picture that is missing, or whose size differs from the one the form counts
// on, stops the start: the form's clicks hit what its picture sizes say.
class PictureLibrary {
public:
    PictureLibrary(SDL_Renderer& renderer, const platform::Form& form, const PictureSource& source);

    SDL_Texture& texture(const platform::Picture& picture) const;

private:
    void add(SDL_Renderer& renderer, const platform::Picture& picture, const PictureSource& source);

    std::map<std::string, TextureHandle, std::less<>> textures_;
};

} // namespace front
