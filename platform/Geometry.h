#pragma once

#include <cmath>

namespace platform {

// Every place and size in the window is in twips: 1/1440 inch, 15 to a pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

// A rectangle in whole twips, [left, left + width) x [top, top + height).
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(double x, double y) const {
        return x >= left && x < right() && y >= top && y < bottom();
    }
};

// A pointer on pixel p stands for the twip in the middle of that pixel, so a click
// hits exactly the pixels that drawing gives a sprite (see pixelOfTwip).
constexpr double twipOfPixel(int pixel) {
    return double(twipsPerPixel) * pixel + (twipsPerPixel / 2);
}

// A sprite at a twip position is drawn from the pixel nearest to it.
inline int pixelOfTwip(double twip) {
    return int(std::floor(twip / twipsPerPixel + 0.5));
}

constexpr int pixelsOfTwips(int twips) {
    return twips / twipsPerPixel;
}

} // namespace platform
