#include "platform/sdl/sdl_beep.h"

#include <SDL2/SDL.h>

namespace {
constexpr int16_t BUZZER_AMPLITUDE = 6000;
constexpr int PREFERRED_RATE_HZ = 48000;
// Beeps that pile up faster than they play are dropped beyond this many, so
// a program that beeps in a loop cannot queue minutes of sound.
constexpr int MAX_QUEUED_BEEPS = 4;
}  // namespace

std::vector<int16_t> buzzer_samples(int rate_hz) {
    const int tone = rate_hz * BUZZER_TONE_MS / 1000;
    const int gap = rate_hz * BUZZER_GAP_MS / 1000;
    std::vector<int16_t> samples(static_cast<size_t>(tone + gap), 0);
    for (int i = 0; i < tone; ++i) {
        // The phase is counted in half periods so the wave stays exact at
        // rates that are not multiples of the frequency.
        const long half_periods = static_cast<long>(i) * 2 * BUZZER_FREQUENCY_HZ / rate_hz;
        samples[static_cast<size_t>(i)] = (half_periods % 2 == 0) ? BUZZER_AMPLITUDE : -BUZZER_AMPLITUDE;
    }
    return samples;
}

SdlBeep::SdlBeep() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return;
        }
        owns_subsystem_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = PREFERRED_RATE_HZ;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        return;
    }
    samples_ = buzzer_samples(obtained.freq);
    SDL_PauseAudioDevice(device_, 0);
}

SdlBeep::~SdlBeep() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (owns_subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlBeep::beep() {
    if (device_ == 0) {
        return;
    }
    const Uint32 bytes = static_cast<Uint32>(samples_.size() * sizeof(int16_t));
    if (SDL_GetQueuedAudioSize(device_) >= bytes * MAX_QUEUED_BEEPS) {
        return;
    }
    SDL_QueueAudio(device_, samples_.data(), bytes);
}
