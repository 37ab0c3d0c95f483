#pragma once

#include <stdexcept>
#include <string>

namespace front {

// Something the window cannot do without (video, a font, a built-in picture) is missing:
// the program says what and stops before the window shows.
class StartupError : public std::runtime_error {
public:
    explicit StartupError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace front
