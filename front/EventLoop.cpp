#include "front/EventLoop.h"

#include "front/EventForwarding.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace front {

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

int EventLoop::run() {
    redraw();
    window_.show();
    // Showing the window brings its first events, and the frame drawn for them is the first
    // one seen: only then does the sound device, which may take a while, open.
    if (!serve()) {
        return 0;
    }
    sound_.open();
    while (serve()) {
    }
    return 0;
}

bool EventLoop::serve() {
    const bool mustRedraw = waitAndForwardEvents();
    form_.system().scheduler().runDueTicks();
    if (form_.ended()) {
        return false;
    }
    if (mustRedraw || form_.changes().changed()) {
        redraw();
    }
    sound_.pauseIfPlayedOut();
    return true;
}

// Sleeps until an event arrives or the next tick (or the end of a tone) falls due, then hands
// the form every event that is waiting. Returns whether the window must be drawn again.
bool EventLoop::waitAndForwardEvents() {
    SDL_Event event;
    const std::optional<platform::Milliseconds> due = nextDue();
    const std::optional<int> wait = waitMilliseconds(due, clock_.now());
    int arrived = 0;
    if (!wait) {
        arrived = SDL_WaitEvent(&event);
    } else {
        // SDL sleeps whole milliseconds and wakes up to one late: wake a millisecond early,
        // then sleep the rest of the way to the very moment the tick falls due.
        arrived = SDL_WaitEventTimeout(&event, std::max(*wait - 1, 0));
        if (arrived == 0) {
            std::this_thread::sleep_until(clock_.momentOf(*due));
        }
    }
    if (arrived == 0) {
        return false;
    }
    bool mustRedraw = forwardEvent(event, form_);
    while (SDL_PollEvent(&event) == 1) {
        mustRedraw = forwardEvent(event, form_) || mustRedraw;
    }
    return mustRedraw;
}

std::optional<platform::Milliseconds> EventLoop::nextDue() const {
    const std::optional<platform::Milliseconds> tick = form_.system().scheduler().nextDue();
    const std::optional<platform::Milliseconds> quiet = sound_.quietDue();
    if (tick && quiet) {
        return std::min(*tick, *quiet);
    }
    return tick ? tick : quiet;
}

void EventLoop::redraw() {
    renderer_.draw(form_);
    SDL_RenderPresent(&window_.renderer());
    form_.changes().clear();
}

} // namespace front
