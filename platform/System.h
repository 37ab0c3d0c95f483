#pragma once

#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/Scheduler.h"

namespace platform {

// The sound device behind the system beep; the front plays a tone, tests hear nothing.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

class SilentSound final : public Sound {
public:
    void beep() override {}
};

// The services of the window system that a form uses beside its controls: the timers'
// scheduler, random draws, the beep and the end of the program.
class System {
public:
    System(const Clock& clock, Sound& sound) : scheduler_(clock), sound_(sound) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }
    RandomSource& random() { return random_; }

    void beep() {
        ++beepCount_;
        sound_.beep();
    }
    int beepCount() const { return beepCount_; }

    // Nothing runs after the end: no tick is served and no event is handed on.
    void endProgram() {
        ended_ = true;
        scheduler_.stop();
    }
    bool ended() const { return ended_; }

private:
    Scheduler scheduler_;
    RandomSource random_;
    Sound& sound_;
    int beepCount_ = 0;
    bool ended_ = false;
};

} // namespace platform
