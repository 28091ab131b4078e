#pragma once

#include <string>

// Empty when the variable is not set.
std::string env_get(const std::string& name);
// The program's command line as one string, platform options removed and host
// file names given as DOS paths.
const std::string& command_line();

// The Kanji input front end; the front end carries the switch out.
void fep_switch(bool on);
bool fep_is_on();
// Character devices of the machine's DOS drivers do not exist here.
bool dos_device_exists(const std::string& name);
