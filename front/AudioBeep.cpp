#include "front/AudioBeep.h"

#include "front/BeepTone.h"

namespace front {

namespace {
constexpr int sampleRate = 44100;
constexpr Uint16 bufferSamples = 512; // about 12 ms: a beep sounds with the hit
// After the tone leaves the queue, a few of the device's buffers of silence carry its end out
// of SDL's own buffers before the device pauses.
constexpr platform::Milliseconds playOutMilliseconds = 50;

platform::Milliseconds millisecondsOf(Uint32 queuedBytes) {
    return queuedBytes / sizeof(std::int16_t) * 1000 / sampleRate;
}
} // namespace

AudioBeep::~AudioBeep() {
    if (device_ != 0) {
        if (!quietDue_) {
            SDL_UnlockAudioDevice(device_); // SDL must find its audio thread free to end it
        }
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioBeep::open() {
    if (device_ != 0) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("No sound: %s", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    // No allowed changes: SDL converts our format to the device's itself. SDL opens a device
    // paused.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_Log("No sound device: %s", SDL_GetError());
        // Without a device, the sound system would only keep a thread looking for one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    tone_ = beepTone(sampleRate);
    pause();
}

void AudioBeep::beep() {
    if (device_ == 0) {
        return;
    }
    // A new beep starts the tone afresh instead of waiting behind the last one, so the
    // sound keeps with the moment that made it.
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
    if (!quietDue_) {
        unpause();
    }
    quietDue_ = clock_.now() + beepMilliseconds + playOutMilliseconds;
}

void AudioBeep::pauseIfPlayedOut() {
    if (!quietDue_ || clock_.now() < *quietDue_) {
        return;
    }
    if (const Uint32 queued = SDL_GetQueuedAudioSize(device_); queued > 0) {
        quietDue_ = clock_.now() + millisecondsOf(queued) + playOutMilliseconds;
        return;
    }
    pause();
    quietDue_.reset();
}

bool AudioBeep::paused() const {
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED;
}

// A paused device still has SDL's audio thread hand it a buffer of silence every 12 ms. Holding
// the device's lock while it is paused stops that thread at the lock, so that a waiting game
// sleeps with a sound device too.
void AudioBeep::pause() {
    SDL_PauseAudioDevice(device_, 1);
    SDL_LockAudioDevice(device_);
}

void AudioBeep::unpause() {
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

} // namespace front
