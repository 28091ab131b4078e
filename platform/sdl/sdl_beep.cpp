#include "platform/sdl/sdl_beep.h"

#include <SDL2/SDL.h>

#include <algorithm>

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

SdlBeep::~SdlBeep() {
    close();
}

bool SdlBeep::open() {
    if (device_ != 0) {
        return true;
    }
    if (no_sound_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        no_sound_ = true;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = PREFERRED_RATE_HZ;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        no_sound_ = true;
        return false;
    }
    samples_ = buzzer_samples(obtained.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlBeep::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
}

void SdlBeep::beep() {
    if (!open()) {
        return;
    }
    const Uint32 bytes = static_cast<Uint32>(samples_.size() * sizeof(int16_t));
    if (SDL_GetQueuedAudioSize(device_) < bytes * MAX_QUEUED_BEEPS) {
        SDL_QueueAudio(device_, samples_.data(), bytes);
    }
    quiet_since_ms_ = 0;
}

uint64_t SdlBeep::release_when_quiet() {
    if (device_ == 0) {
        return 0;
    }
    const uint64_t now_ms = SDL_GetTicks64();
    if (SDL_GetQueuedAudioSize(device_) > 0) {
        quiet_since_ms_ = 0;
        return BUZZER_TONE_MS;
    }
    if (quiet_since_ms_ == 0) {
        quiet_since_ms_ = std::max<uint64_t>(now_ms, 1);
    }
    if (now_ms - quiet_since_ms_ >= BUZZER_RELEASE_MS) {
        close();
        return 0;
    }
    return BUZZER_RELEASE_MS - (now_ms - quiet_since_ms_);
}
