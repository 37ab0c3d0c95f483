/*
 * Builds one image of several embedded pictures so they can be inspected side by side. decode
 * takes a named file's bytes from the embedded assets and lets SDL_image read them.
 * makeContactSheet decodes every picture first, so that it can size the sheet, then fills the
 * sheet grey and blits each picture twice: at 1:1 and enlarged. Any decode, allocation or blit
 * failure returns null and leaves SDL's error message in place for the caller.
 */
#include "ContactSheet.h"

#include "assets/EmbeddedAssets.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

namespace contact_sheet {

namespace {

constexpr int margin = 16;
constexpr int enlargement = 4;
constexpr Uint8 neutralGrey = 0x80;

Surface decode(std::string_view fileName) {
    const std::span<const unsigned char> bytes = assets::embeddedFile(fileName);
    // An unknown name yields no bytes, and the error is set here so that the caller's SDL_GetError
    // names the missing picture.
    if (bytes.empty()) {
        SDL_SetError("no built-in picture is called %.*s", static_cast<int>(fileName.size()),
                     fileName.data());
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 tells IMG_Load_RW to close the stream itself when it is done.
    return Surface(IMG_Load_RW(stream, 1));
}

} // namespace

Surface makeContactSheet(std::span<const std::string_view> fileNames) {
    std::vector<Surface> pictures;
    int width = 0;
    int height = margin;
    for (const std::string_view fileName : fileNames) {
        Surface picture = decode(fileName);
        if (!picture) {
            return nullptr;
        }
        // A 16×16 picture needs 16 + 16 + 16 + 64 + 16 = 128 pixels. The widest row sets the width
        // of the sheet.
        width = std::max(width, margin + picture->w + margin + picture->w * enlargement + margin);
        // Each row is as tall as its enlarged copy, which is taller than the 1:1 copy beside it.
        height += picture->h * enlargement + margin;
        pictures.push_back(std::move(picture));
    }

    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!sheet) {
        return nullptr;
    }
    SDL_FillRect(sheet.get(), nullptr,
                 SDL_MapRGB(sheet->format, neutralGrey, neutralGrey, neutralGrey));
    int top = margin;
    for (const Surface& picture : pictures) {
        SDL_Rect actualSize{margin, top, picture->w, picture->h};
        SDL_Rect enlarged{margin + picture->w + margin, top, picture->w * enlargement,
                          picture->h * enlargement};
        // Copy every pixel as it is, alpha included, rather than blending it onto the grey.
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(picture.get(), nullptr, sheet.get(), &actualSize) != 0 ||
            SDL_BlitScaled(picture.get(), nullptr, sheet.get(), &enlarged) != 0) {
            return nullptr;
        }
        // The step is the enlarged height plus a margin, the same amount the first loop added to
        // height, so the last row ends exactly at the sheet's bottom margin.
        top += picture->h * enlargement + margin;
    }
    return sheet;
}

} // namespace contact_sheet
