#include "front/AudioBeep.h"

#include "front/BeepTone.h"

namespace front {

namespace {
constexpr int sampleRate = 44100;
constexpr Uint16 bufferSamples = 512; // about 12 ms: a beep sounds with the hit
} // namespace

AudioBeep::AudioBeep() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("No sound: %s", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    // No allowed changes: SDL converts our format to the device's itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_Log("No sound device: %s", SDL_GetError());
        // Without a device, the sound system would only keep a thread looking for one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    tone_ = beepTone(sampleRate);
    SDL_PauseAudioDevice(device_, 0);
}

AudioBeep::~AudioBeep() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioBeep::beep() {
    if (device_ == 0) {
        return;
    }
    // A new beep starts the tone afresh instead of waiting behind the last one, so the
    // sound keeps with the moment that made it.
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
}

} // namespace front
