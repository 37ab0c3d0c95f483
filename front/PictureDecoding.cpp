/*
 * Turns a built-in picture's bytes into an SDL surface. It chooses the decoder by the ".ico"
 * ending of the name, and throws StartupError on empty bytes, a stream that cannot be made, or a
 * failed decode.
 */
#include "front/PictureDecoding.h"

#include "front/StartupError.h"

#include <SDL_image.h>

#include <string>

namespace front {

SurfaceHandle decodePicture(std::string_view fileName, PictureBytes bytes) {
    const std::string name(fileName);
    // An empty span is how the source says it has no file by that name.
    if (bytes.empty()) {
        throw StartupError("the program has no built-in picture " + name);
    }
    // The stream reads the bytes in place, so they must outlive the decode.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        throw StartupError("cannot read the picture " + name + ": " + SDL_GetError());
    }
    // The test is case-sensitive: a name ending ".ICO" goes to the bitmap decoder.
    const bool isIcon = fileName.ends_with(".ico");
    // Both close the stream themselves (the 1 asks them to).
    SurfaceHandle surface(isIcon ? IMG_Load_RW(stream, 1) : SDL_LoadBMP_RW(stream, 1));
    if (!surface) {
        throw StartupError("cannot decode the picture " + name + ": " + SDL_GetError());
    }
    return surface;
}

} // namespace front
