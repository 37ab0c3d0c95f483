#pragma once

#include "front/FontMatcher.h"
#include "front/SdlHandles.h"
#include "platform/Font.h"

#include <map>
#include <string>
#include <tuple>

namespace front {

// A design's point size in pixels on a 96 dpi screen, where nothing scales.
int pixelSizeOfPoints(double points);

// The open fonts, one for each face, size and weight that the window uses, opened at first use.
class Fonts {
public:
    TTF_Font& font(const platform::Font& font);

private:
    using Key = std::tuple<std::string, int, bool, int>;

    FontMatcher matcher_;
    std::map<Key, FontHandle> open_;
};

} // namespace front
