/*
 * At construction, decodes every picture of each picture box and of its sprites into a texture,
 * kept by file name and made once per name. texture() later finds one by the picture's file name
 * and throws logic_error for any it did not gather. Because the map is keyed by name alone,
 * pictures that share a file name share the first one's texture, and only that first one is
 * checked for size.
 */
#include "front/PictureLibrary.h"

#include "front/StartupError.h"
#include "platform/Image.h"
#include "platform/PictureBox.h"

#include <stdexcept>

namespace front {

PictureLibrary::PictureLibrary(SDL_Renderer& renderer, const platform::Form& form,
                               const PictureSource& source) {
    for (const platform::PictureBox* box : form.pictureBoxes()) {
        add(renderer, box->picture(), source);
        for (const platform::Image* sprite : box->spritesFrontToBack()) {
            add(renderer, sprite->picture(), source);
        }
    }
}

void PictureLibrary::add(SDL_Renderer& renderer, const platform::Picture& picture,
                         const PictureSource& source) {
    // A name seen before is skipped, along with its size check.
    if (textures_.contains(picture.fileName)) {
        return;
    }
    const SurfaceHandle surface = decodePicture(picture.fileName, source(picture.fileName));
    const std::string name(picture.fileName);
    // The decoded size must match the declared size exactly. A 32 × 32 file for a picture declared
    // 32 × 31 stops the start.
    if (surface->w != picture.widthPixels || surface->h != picture.heightPixels) {
        throw StartupError("the picture " + name + " is " + std::to_string(surface->w) + " x " +
                           std::to_string(surface->h) + " pixels, not " +
                           std::to_string(picture.widthPixels) + " x " +
                           std::to_string(picture.heightPixels));
    }
    // The surface is freed when add returns; the texture keeps its own copy of the pixels.
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer, surface.get()));
    if (!texture) {
        throw StartupError("cannot keep the picture " + name + ": " + SDL_GetError());
    }
    // Every pixel is drawn, its background included: a sprite is an opaque rectangle.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    textures_.emplace(name, std::move(texture));
}

SDL_Texture& PictureLibrary::texture(const platform::Picture& picture) const {
    // The transparent comparator lets find take the file name as it is, without building a key
    // string.
    const auto found = textures_.find(picture.fileName);
    if (found == textures_.end()) {
        throw std::logic_error("the picture " + std::string(picture.fileName) +
                               " is not one of the form's");
    }
    return *found->second;
}

} // namespace front
