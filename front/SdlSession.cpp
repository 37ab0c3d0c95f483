#include "front/SdlSession.h"

#include "front/StartupError.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace front {

SdlSession::SdlSession() {
    // Only what the game uses: with the joystick subsystem on, SDL polls for devices and
    // the program could no longer sleep between events.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw StartupError(std::string("SDL could not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw StartupError(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    SDL_Quit();
}

} // namespace front
