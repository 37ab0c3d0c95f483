#pragma once

#include <cstdint>

namespace platform {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Colour, Colour) = default;
};

// The window system's own colours, as our platform paints them.
namespace systemColour {
inline constexpr Colour buttonFace{212, 208, 200};
inline constexpr Colour buttonText{0, 0, 0};
inline constexpr Colour buttonHighlight{255, 255, 255};
inline constexpr Colour buttonShadow{128, 128, 128};
inline constexpr Colour buttonDarkShadow{64, 64, 64};
} // namespace systemColour

} // namespace platform
