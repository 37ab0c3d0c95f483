/*
 * Font and alignment values that controls carry in their designs.
 */
#pragma once

#include <string>

namespace platform {

struct Font {
    std::string face;
    double points = 9.0;
    bool bold = false;
    int characterSet = 0;
};

enum class Alignment { left, right, centre };

} // namespace platform
