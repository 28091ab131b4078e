#pragma once
// The buzzer: a short square-wave tone played through SDL audio. Audio is
// started apart from video and only while there is something to play, so a
// machine without sound runs silently and an idle program keeps no audio
// thread awake.

#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <vector>

constexpr int BUZZER_FREQUENCY_HZ = 2000;
constexpr int BUZZER_TONE_MS = 100;
// Silence after each tone, so that two beeps in a row are heard as two.
constexpr int BUZZER_GAP_MS = 60;
// The sound device is let go this long after the last tone has played.
constexpr uint64_t BUZZER_RELEASE_MS = 3000;

// One beep at the given sample rate: the tone followed by its gap, signed
// 16-bit mono.
std::vector<int16_t> buzzer_samples(int rate_hz);

class SdlBeep {
public:
    SdlBeep() = default;
    ~SdlBeep();
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;

    void beep();
    // Lets the device go once it has been quiet for a while. Returns the
    // milliseconds until it wants to be asked again, 0 when nothing is open.
    uint64_t release_when_quiet();

private:
    bool open();
    void close();

    SDL_AudioDeviceID device_ = 0;
    // Set once opening has failed: a machine without sound stays silent
    // without trying (and complaining) at every beep.
    bool no_sound_ = false;
    std::vector<int16_t> samples_;
    uint64_t quiet_since_ms_ = 0;
};
