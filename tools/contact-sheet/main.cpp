// Writes a PNG contact sheet of every built-in picture: blipfront-contact-sheet OUTPUT.png
#include "ContactSheet.h"

#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // The order here is the top-to-bottom order of the rows on the sheet, and every name must
    // match an embedded file or no sheet is made.
    constexpr std::array<std::string_view, 8> pictures = {
        "blipfront.ico", "bullet.bmp",   "spark.bmp", "fighter.bmp",
        "clear.bmp",     "gameover.bmp", "boss.bmp",  "starfield.bmp",
    };
    const contact_sheet::Surface sheet = contact_sheet::makeContactSheet(pictures);
    // Both failures report through SDL_GetError: makeContactSheet leaves its reason there, and
    // IMG_SavePNG sets it when writing fails.
    if (!sheet || IMG_SavePNG(sheet.get(), argv[1]) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    return 0;
}
