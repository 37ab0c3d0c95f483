#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace assets::test {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

constexpr Argb opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// An embedded picture decoded the way the game decodes it, with its pixels as Argb.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // of the surface SDL decoded, before conversion to Argb
    bool hasAlphaChannel = false;
    bool hasColourKey = false;
    std::vector<Argb> pixels; // row by row, top row first

    Argb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Area whole() const { return {0, 0, width, height}; }
    std::size_t count(Argb colour, Area area) const;
};

// BMP files go through SDL_LoadBMP_RW and the icon through IMG_Load_RW, both reading straight from
// the embedded bytes. Throws std::runtime_error with SDL's reason if decoding fails.
DecodedPicture decodeEmbedded(std::string_view fileName);

} // namespace assets::test
