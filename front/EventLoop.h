#pragma once

#include "front/AudioBeep.h"
#include "front/FormRenderer.h"
#include "front/MonotonicClock.h"
#include "front/Window.h"
#include "platform/Clock.h"
#include "platform/Form.h"

#include <optional>

namespace front {

// How long to sleep for the next event: until the next timer tick falls due (at once if it
// is due already), or without end (none) when no timer is on.
std::optional<int> waitMilliseconds(std::optional<platform::Milliseconds> nextDue,
                                    platform::Milliseconds now);

// Shows the window and runs the form until the program ends. The program sleeps between events
// and ticks, and draws only when something visible changed or the window was uncovered or
// resized: it never spins and keeps no frame rate. The sound device opens once the first frame
// shows; after a beep, the loop wakes once more to pause the device when the tone is over.
class EventLoop {
public:
    EventLoop(platform::Form& form, const MonotonicClock& clock, Window& window,
              FormRenderer& renderer, AudioBeep& sound)
        : form_(form), clock_(clock), window_(window), renderer_(renderer), sound_(sound) {}

    // Returns the exit status.
    int run();

private:
    // Sleeps until the next event or due time and serves what came; false once the program ended.
    bool serve();
    bool waitAndForwardEvents();
    std::optional<platform::Milliseconds> nextDue() const;
    void redraw();

    platform::Form& form_;
    const MonotonicClock& clock_;
    Window& window_;
    FormRenderer& renderer_;
    AudioBeep& sound_;
};

} // namespace front
