/*
 * Makes BMP bytes in memory by filling a 24-bit SDL surface pixel by pixel and saving it into a
 * memory stream. PictureFiles keeps such bytes by name and serves them through a lookup function.
 */
#include "TestPictures.h"

#include "front/SdlHandles.h"

#include <stdexcept>

namespace front::test {

namespace {

std::vector<unsigned char> saveBitmap(SDL_Surface& surface) {
    // The memory stream has a fixed size. 4 bytes per pixel covers 3-byte pixels with rows padded
    // to 4 bytes, and 1024 covers the header; for example, 10 x 10 gets 1424 bytes.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(surface.w * surface.h * 4 + 1024));
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (stream == nullptr || SDL_SaveBMP_RW(&surface, stream, 0) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // Trims the buffer to the bytes actually written.
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return buffer;
}

template <typename ColourAt>
std::vector<unsigned char> bitmap(int width, int height, ColourAt colourAt) {
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24));
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const platform::Colour colour = colourAt(x, y);
            // Rows are addressed by pitch, which can exceed width * 3. BGR24 stores blue first.
            auto* pixel = static_cast<unsigned char*>(surface->pixels) + y * surface->pitch + x * 3;
            pixel[0] = colour.blue;
            pixel[1] = colour.green;
            pixel[2] = colour.red;
        }
    }
    return saveBitmap(*surface);
}

} // namespace

platform::Colour fieldColourAt(int x, int y) {
    // For example, (300, 5) gives red 44, green 5, blue 77.
    return {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 77};
}

std::vector<unsigned char> fieldBitmap(int width, int height) {
    return bitmap(width, height, fieldColourAt);
}

std::vector<unsigned char> solidBitmap(int width, int height, platform::Colour colour) {
    return bitmap(width, height, [colour](int, int) { return colour; });
}

void PictureFiles::add(std::string name, std::vector<unsigned char> bytes) {
    files_[std::move(name)] = std::move(bytes);
}

PictureSource PictureFiles::source() const {
    // The lookup captures this, so the PictureFiles must outlive the returned source.
    return [this](std::string_view name) -> PictureBytes {
        const auto found = files_.find(name);
        // An unknown name gives empty PictureBytes. The transparent comparator lets a string_view
        // search the map directly.
        return found == files_.end() ? PictureBytes{} : PictureBytes(found->second);
    };
}

} // namespace front::test
