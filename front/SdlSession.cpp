#include "front/SdlSession.h"

#include "front/StartupError.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace front {

namespace {

bool sameName(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char left, char right) {
        return std::tolower(static_cast<unsigned char>(left)) ==
               std::tolower(static_cast<unsigned char>(right));
    });
}

bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

} // namespace

bool namesVideoDriver(std::string_view request, std::string_view driver) {
    while (true) {
        const std::size_t comma = request.find(',');
        if (sameName(request.substr(0, comma), driver)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        request.remove_prefix(comma + 1);
    }
}

SdlSession::SdlSession() {
    // A click on the window while another has the focus is also a click on what lies under
    // it, as on any desktop: SDL would otherwise drop a press that comes within 10 ms of the
    // window taking the focus, so "start" clicked on a window just shown might do nothing.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only what the game uses: with the joystick subsystem on, SDL polls for devices and
    // the program could no longer sleep between events.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw StartupError(std::string("no display to show the window on: ") + SDL_GetError());
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* request = SDL_getenv("SDL_VIDEODRIVER");
    if (showsNothing(driver) && (request == nullptr || !namesVideoDriver(request, driver))) {
        SDL_Quit();
        throw StartupError("no display to show the window on (SDL fell back to its " + driver +
                           " video driver, which shows nothing)");
    }
    onX11_ = driver == "x11";
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw StartupError(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    // On X11, SDL's video is left to the end of the process. While SDL waits for events, each
    // event that comes in makes it send its own window a wake-up message over a second X
    // connection; the input that ends the program leaves one such message on its way. If the
    // X server destroys the window first, which a busy server on few cores does, SDL_Quit
    // closing that connection reads back a BadWindow error, and Xlib ends the process with
    // status 1. At the end of the process both connections close without reading anything.
    if (!onX11_) {
        SDL_Quit();
    }
}

} // namespace front
