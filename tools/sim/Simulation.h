#pragma once

#include "form/Form1.h"
#include "platform/Clock.h"
#include "platform/System.h"

#include <limits>

namespace sim {

// The game under a virtual clock: the same Form1 as in the window, driven by the same events,
// tick for tick the same on every run. Created at t = 0 with Load already raised.
class Simulation {
public:
    Simulation();

    form::Form1& form() { return form_; }
    const form::Form1& form() const { return form_; }
    const platform::System& system() const { return system_; }
    platform::Milliseconds now() const { return clock_.now(); }

    // Chosen draws, taken before the game's own generator while any wait.
    void queueDraw(float value) { system_.random().queueChosenDraw(value); }

    void clickStart() { form_.clickButton(form_.Command1); }
    void clickEnd() { form_.clickButton(form_.Command2); }
    // A left-button click at (x, y) twips of the play area's inner area.
    void click(double x, double y) { form_.clickPictureBox(form_.Picture1, x, y); }
    void press(platform::Key key) { form_.pressKey(key); }
    void close() { form_.close(); }
    // Moves the clock on, serving every tick that falls due up to and including the new time.
    // The wait is at most longestWait().
    void wait(platform::Milliseconds milliseconds);
    // The longest wait that keeps the clock within its range.
    platform::Milliseconds longestWait() const {
        return std::numeric_limits<platform::Milliseconds>::max() - clock_.now();
    }

private:
    platform::VirtualClock clock_;
    platform::SilentSound sound_;
    platform::System system_;
    form::Form1 form_;
};

} // namespace sim
