/*
 * Opens, at construction, every font that a form's labels and buttons use, keyed by face, pixel
 * size, boldness and character set, so that drawing later only looks a font up. A fontconfig
 * matcher lives only for the constructor, and each distinct key is opened once through openFont.
 * font() throws logic_error for any font the constructor did not see.
 */
#include "front/Fonts.h"

#include "front/StartupError.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"

#include <cmath>
#include <stdexcept>

namespace front {

int pixelSizeOfPoints(double points) {
    // Rounded to the nearest pixel: 12 points give 12 × 96 / 72 = 16 pixels, and 9 points give 12.
    return static_cast<int>(std::lround(points * 96 / 72));
}

FontHandle openFont(const FontMatcher& matcher, const platform::Font& font) {
    const FontFile file = matcher.find(font.face, font.bold, font.characterSet);
    // SDL_ttf sizes at 72 dpi, so a size in points there is our size in pixels.
    FontHandle opened(
        TTF_OpenFontIndex(file.path.c_str(), pixelSizeOfPoints(font.points), file.index));
    if (!opened) {
        throw StartupError("cannot open font " + file.path + ": " + TTF_GetError());
    }
    if (font.bold && !file.bold) {
        TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD); // a face with no bold of its own
    }
    return opened;
}

Fonts::Fonts(const platform::Form& form) {
    const FontMatcher matcher;
    for (const platform::Label* label : form.labels()) {
        add(matcher, label->font());
    }
    for (const platform::CommandButton* button : form.buttons()) {
        add(matcher, button->font());
    }
}

TTF_Font& Fonts::font(const platform::Font& font) const {
    const auto found = open_.find(keyOf(font));
    if (found == open_.end()) {
        throw std::logic_error("the font " + font.face + " is not one of the form's");
    }
    return *found->second;
}

Fonts::Key Fonts::keyOf(const platform::Font& font) {
    // The key holds the pixel size rather than the points, so two point sizes that round to the
    // same pixels share one opened font.
    return {font.face, pixelSizeOfPoints(font.points), font.bold, font.characterSet};
}

void Fonts::add(const FontMatcher& matcher, const platform::Font& font) {
    const Key key = keyOf(font);
    if (!open_.contains(key)) {
        open_.emplace(key, openFont(matcher, font));
    }
}

} // namespace front
