#pragma once

#include <string_view>

namespace front {

// SDL's video and events, and SDL_ttf, for the life of the program. A video driver that shows
// nothing (offscreen, dummy) is no display, unless SDL_VIDEODRIVER asks for it by name, as the
// drawing tests do. Sound is the beep's own business (AudioBeep), as it is optional.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    bool onX11_ = false;
};

// Whether a value of SDL_VIDEODRIVER, a list of drivers by name parted by commas in any case,
// names the driver.
bool namesVideoDriver(std::string_view request, std::string_view driver);

} // namespace front
