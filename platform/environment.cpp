#include "platform/environment.h"

#include <cstdlib>
#include <utility>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/files_names.h"
#include "platform/machine.h"

namespace {

std::string g_command_line;
std::vector<std::string> g_host_named;
bool g_fep_on = false;

}  // namespace

std::string env_get(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return "";
    const std::string text = value;
    if ((name == "TEMP" || name == "TMP") && !text.empty() && text[0] == '/') {
        const std::string dos = host_to_dos(text);
        if (!dos.empty()) return dos;
    }
    return utf8_to_sjis(text);
}

const std::string& command_line() {
    return g_command_line;
}

void command_line_set(const std::string& line, std::vector<std::string> host_named) {
    g_command_line = line;
    g_host_named = std::move(host_named);
}

bool command_line_host_directory(const std::string& dos_dir) {
    const std::string wanted = dos_upper(dos_dir);
    for (const std::string& path : g_host_named) {
        const std::string upper = dos_upper(path);
        const size_t last = upper.rfind('\\');
        if (last != std::string::npos && upper.compare(0, last + 1, wanted) == 0 &&
            wanted.size() == last + 1) {
            return true;
        }
    }
    return false;
}

void fep_switch(bool on) {
    g_fep_on = on;
    if (FrontEnd* front_end = machine_front_end()) front_end->on_fep(on);
}

bool fep_is_on() {
    return g_fep_on;
}

void fep_reset() {
    g_fep_on = false;
}

bool dos_device_exists(const std::string&) {
    return false;
}
