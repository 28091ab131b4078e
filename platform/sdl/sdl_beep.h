#pragma once
// The buzzer: a short square-wave tone played through SDL audio. Audio is
// started on its own, so a machine without sound runs silently.

#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <vector>

constexpr int BUZZER_FREQUENCY_HZ = 2000;
constexpr int BUZZER_TONE_MS = 100;
// Silence after each tone, so that two beeps in a row are heard as two.
constexpr int BUZZER_GAP_MS = 60;

// One beep at the given sample rate: the tone followed by its gap, signed
// 16-bit mono.
std::vector<int16_t> buzzer_samples(int rate_hz);

class SdlBeep {
public:
    SdlBeep();
    ~SdlBeep();
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;

    bool available() const { return device_ != 0; }
    void beep();

private:
    SDL_AudioDeviceID device_ = 0;
    std::vector<int16_t> samples_;
    bool owns_subsystem_ = false;
};
