#pragma once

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

// Shows the window and runs the form until the program ends; returns the exit status. The
// program sleeps between events and ticks, and draws only when something visible changed or
// the window was uncovered or resized: it never spins and keeps no frame rate.
int runEventLoop(platform::Form& form, const MonotonicClock& clock, const Window& window,
                 FormRenderer& renderer);

} // namespace front
