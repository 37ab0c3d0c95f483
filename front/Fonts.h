#pragma once

#include "front/FontMatcher.h"
#include "front/SdlHandles.h"
#include "platform/Font.h"
#include "platform/Form.h"

#include <map>
#include <string>
#include <tuple>

namespace front {

// A design's point size in pixels on a 96 dpi screen, where nothing scales.
int pixelSizeOfPoints(double points);

// The font file that fontconfig chooses for a design's font, opened at the font's size and
// thickened where the face has no bold of its own. Throws StartupError if it cannot be opened.
FontHandle openFont(const FontMatcher& matcher, const platform::Font& font);

// Every font that a form's labels and buttons name, opened at start, as the pictures are: a
// font that cannot be opened stops the start before the window shows.
class Fonts {
public:
    explicit Fonts(const platform::Form& form);

    TTF_Font& font(const platform::Font& font) const;

private:
    using Key = std::tuple<std::string, int, bool, int>;
    static Key keyOf(const platform::Font& font);
    void add(const FontMatcher& matcher, const platform::Font& font);

    std::map<Key, FontHandle> open_;
};

} // namespace front
