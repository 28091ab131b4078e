#include "console/fep_control.h"

#include <array>

#include "console/sjis_text.h"
#include "platform/environment.h"

namespace {

// The front-end drivers the program knows, in the order they are looked for:
// ATOK, then MS-KANJI.
constexpr std::array<const char*, 2> FEP_DEVICES = {"ATOKF%%%", "MS$KANJI"};

const char* findFepDevice() {
    for (const char* device : FEP_DEVICES) {
        if (dos_device_exists(device)) return device;
    }
    return nullptr;
}

}  // namespace

void FepControl(std::string_view command) {
    const std::string upper = sjisUpperCase(command);
    if (upper != "ON" && upper != "OFF") return;
    // This machine has no software interrupts or far calls through which a
    // driver could be reached, so the platform's switch acts whichever driver
    // answers the probe, and also for its own input method when none does.
    findFepDevice();
    fep_switch(upper == "ON");
}
