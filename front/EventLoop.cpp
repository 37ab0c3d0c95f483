#include "front/EventLoop.h"

#include "front/EventForwarding.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace front {

namespace {

void redraw(platform::Form& form, const Window& window, FormRenderer& renderer) {
    renderer.draw(form);
    SDL_RenderPresent(&window.renderer());
    form.changes().clear();
}

// Sleeps until an event arrives or the next tick falls due, then hands the form every event
// that is waiting. Returns whether the window must be drawn again.
bool waitAndForwardEvents(platform::Form& form, const MonotonicClock& clock) {
    SDL_Event event;
    const std::optional<platform::Milliseconds> nextDue = form.system().scheduler().nextDue();
    const std::optional<int> wait = waitMilliseconds(nextDue, clock.now());
    int arrived = 0;
    if (!wait) {
        arrived = SDL_WaitEvent(&event);
    } else {
        // SDL sleeps whole milliseconds and wakes up to one late: wake a millisecond early,
        // then sleep the rest of the way to the very moment the tick falls due.
        arrived = SDL_WaitEventTimeout(&event, std::max(*wait - 1, 0));
        if (arrived == 0) {
            std::this_thread::sleep_until(clock.momentOf(*nextDue));
        }
    }
    if (arrived == 0) {
        return false;
    }
    bool mustRedraw = forwardEvent(event, form);
    while (SDL_PollEvent(&event) == 1) {
        mustRedraw = forwardEvent(event, form) || mustRedraw;
    }
    return mustRedraw;
}

} // namespace

std::optional<int> waitMilliseconds(std::optional<platform::Milliseconds> nextDue,
                                    platform::Milliseconds now) {
    if (!nextDue) {
        return std::nullopt;
    }
    // SDL takes a negative time as "wait for ever", so a tick already due must give 0.
    const platform::Milliseconds untilDue = std::max<platform::Milliseconds>(*nextDue - now, 0);
    return static_cast<int>(
        std::min<platform::Milliseconds>(untilDue, std::numeric_limits<int>::max()));
}

int runEventLoop(platform::Form& form, const MonotonicClock& clock, const Window& window,
                 FormRenderer& renderer) {
    redraw(form, window, renderer);
    window.show();
    while (true) {
        const bool mustRedraw = waitAndForwardEvents(form, clock);
        form.system().scheduler().runDueTicks();
        if (form.ended()) {
            return 0;
        }
        if (mustRedraw || form.changes().changed()) {
            redraw(form, window, renderer);
        }
    }
}

} // namespace front
