/*
 * Counts milliseconds from construction on SDL's 64-bit tick counter, so now() starts at 0.
 */
#include "front/MonotonicClock.h"

#include <SDL.h>

namespace front {

MonotonicClock::MonotonicClock() : start_(SDL_GetTicks64()) {}

platform::Milliseconds MonotonicClock::now() const {
    return static_cast<platform::Milliseconds>(SDL_GetTicks64() - start_);
}

} // namespace front
