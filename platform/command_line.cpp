#include <sys/stat.h>

#include "platform/encoding.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/files_names.h"

namespace {

bool existing_host_entry(const std::string& host_path) {
    struct stat info {};
    return stat(host_path.c_str(), &info) == 0;
}

bool fits_dos_name(const std::string& host_name) {
    bool lossless = true;
    const std::string sjis = utf8_to_sjis(host_name, &lossless);
    return lossless && dos_name_valid(dos_upper(sjis));
}

std::string program_argument(const std::string& arg) {
    if (arg.empty() || arg[0] == '-') return utf8_to_sjis(arg);
    const bool host_form =
        arg.find('/') != std::string::npos || (existing_host_entry(arg) && !fits_dos_name(arg));
    if (host_form) {
        const std::string dos = host_to_dos(arg);
        if (!dos.empty()) return dos;
    }
    return utf8_to_sjis(arg);
}

}  // namespace

std::string command_line_from_args(const std::vector<std::string>& program_args) {
    std::string line;
    for (const auto& arg : program_args) {
        if (!line.empty()) line += ' ';
        line += program_argument(arg);
    }
    return line;
}
