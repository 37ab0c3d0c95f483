#pragma once

namespace front {

// SDL's video and events, and SDL_ttf, for the life of the program. Sound is the beep's own
// business (AudioBeep), as it is optional.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

} // namespace front
