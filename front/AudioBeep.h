#pragma once

#include "platform/System.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace front {

// The system beep on SDL's default sound device, opened once. A beep queues the tone and
// returns at once; without a sound device it does nothing.
class AudioBeep final : public platform::Sound {
public:
    AudioBeep();
    ~AudioBeep() override;
    AudioBeep(const AudioBeep&) = delete;
    AudioBeep& operator=(const AudioBeep&) = delete;

    void beep() override;
    bool hasDevice() const { return device_ != 0; }

private:
    SDL_AudioDeviceID device_ = 0;
    std::vector<std::int16_t> tone_;
};

} // namespace front
