#include "front/Fonts.h"

#include "front/StartupError.h"

#include <cmath>

namespace front {

int pixelSizeOfPoints(double points) {
    return static_cast<int>(std::lround(points * 96 / 72));
}

TTF_Font& Fonts::font(const platform::Font& font) {
    const int pixelSize = pixelSizeOfPoints(font.points);
    const Key key{font.face, pixelSize, font.bold, font.characterSet};
    if (const auto found = open_.find(key); found != open_.end()) {
        return *found->second;
    }
    const FontFile file = matcher_.find(font.face, font.bold, font.characterSet);
    // SDL_ttf sizes at 72 dpi, so a size in points there is our size in pixels.
    FontHandle opened(TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index));
    if (!opened) {
        throw StartupError("cannot open font " + file.path + ": " + TTF_GetError());
    }
    if (font.bold && !file.bold) {
        TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD); // a face with no bold of its own
    }
    return *open_.emplace(key, std::move(opened)).first->second;
}

} // namespace front
