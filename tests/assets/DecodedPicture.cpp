/*
 * Decodes an embedded picture with SDL for tests, converts it to ARGB8888 and copies it into a
 * flat vector row by row. Both surfaces are freed by unique_ptr on every path, the throws
 * included. Bits per pixel, alpha mask and colour key are read from the surface as decoded, before
 * conversion.
 */
#include "DecodedPicture.h"

#include "assets/EmbeddedAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace assets::test {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface decodeBytes(std::string_view fileName, std::span<const unsigned char> bytes) {
    // Reads the embedded bytes in place; the size is narrowed to int because this SDL call takes
    // an int.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    // A nonzero value makes the loader close the stream itself, so no path here closes it.
    constexpr int closeStream = 1;
    // The loader is chosen by extension: .bmp goes to the SDL core loader, everything else to
    // SDL_image.
    if (fileName.ends_with(".bmp")) {
        return Surface(SDL_LoadBMP_RW(stream, closeStream));
    }
    return Surface(IMG_Load_RW(stream, closeStream));
}

} // namespace

std::size_t DecodedPicture::count(Argb colour, Area area) const {
    std::size_t found = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // Counts exact matches, alpha included; the area must lie inside the picture, because
            // at does no bounds check.
            found += at(x, y) == colour ? 1 : 0;
        }
    }
    return found;
}

DecodedPicture decodeEmbedded(std::string_view fileName) {
    const std::span<const unsigned char> bytes = embeddedFile(fileName);
    const Surface decoded = decodeBytes(fileName, bytes);
    if (!decoded) {
        throw std::runtime_error("cannot decode " + std::string(fileName) + ": " + SDL_GetError());
    }
    const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        throw std::runtime_error("cannot convert " + std::string(fileName) + ": " + SDL_GetError());
    }

    DecodedPicture picture;
    picture.width = argb->w;
    picture.height = argb->h;
    picture.bitsPerPixel = decoded->format->BitsPerPixel;
    picture.hasAlphaChannel = decoded->format->Amask != 0;
    picture.hasColourKey = SDL_HasColorKey(decoded.get()) == SDL_TRUE;
    picture.pixels.reserve(static_cast<std::size_t>(argb->w * argb->h));
    for (int y = 0; y < argb->h; ++y) {
        // Rows are pitch bytes apart, and pitch can exceed width times four, so each row is copied
        // on its own rather than the whole buffer at once.
        const auto* row =
            reinterpret_cast<const Argb*>(static_cast<const unsigned char*>(argb->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * argb->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + argb->w);
    }
    return picture;
}

} // namespace assets::test
