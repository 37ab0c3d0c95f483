#pragma once

#include "front/SdlHandles.h"

#include <span>
#include <string_view>

namespace front {

// Where the built-in pictures come from: the bytes of a picture file by its name, or none.
using PictureBytes = std::span<const unsigned char>;

// Decodes a built-in picture file: a Windows bitmap by SDL itself, an icon by SDL_image.
// Throws StartupError when the bytes are missing or are not a picture.
SurfaceHandle decodePicture(std::string_view fileName, PictureBytes bytes);

} // namespace front
