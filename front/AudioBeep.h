#pragma once

#include "platform/Clock.h"
#include "platform/System.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace front {

// The system beep on SDL's default sound device. The device opens paused, and stays paused
// whenever no tone sounds: a beep unpauses it, and pauseIfPlayedOut() pauses it again once the
// tone has played out, which quietDue() says when to ask. Until the device is open, and
// without one, a beep does nothing.
class AudioBeep final : public platform::Sound {
public:
    explicit AudioBeep(const platform::Clock& clock) : clock_(clock) {}
    ~AudioBeep() override;
    AudioBeep(const AudioBeep&) = delete;
    AudioBeep& operator=(const AudioBeep&) = delete;

    // Opens the device, once; it may take a while, so the front calls it after the first frame.
    void open();
    void beep() override;

    // When the tone sounding now will have played out; none while the device is paused.
    std::optional<platform::Milliseconds> quietDue() const { return quietDue_; }
    // Pauses the device if the tone has played out by now, or else puts quietDue() later.
    void pauseIfPlayedOut();

    bool hasDevice() const { return device_ != 0; }
    bool paused() const;

private:
    void pause();
    void unpause();

    const platform::Clock& clock_;
    SDL_AudioDeviceID device_ = 0;
    std::vector<std::int16_t> tone_;
    std::optional<platform::Milliseconds> quietDue_;
};

} // namespace front
