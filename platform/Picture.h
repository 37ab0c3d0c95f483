#pragma once

#include <string_view>

namespace platform {

// A built-in picture, named by the file that the build embeds, with its size in pixels.
struct Picture {
    std::string_view fileName;
    int widthPixels = 0;
    int heightPixels = 0;
};

} // namespace platform
