#include <sys/stat.h>

#include "platform/encoding.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/files_names.h"
#include "platform/files_paths.h"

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

std::string directory_of(const std::string& host_path) {
    const std::string normal = host_normalize(host_path);
    const size_t slash = normal.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : normal.substr(0, slash);
}

std::string program_argument(const std::string& arg, std::vector<std::string>* host_named) {
    if (arg.empty() || arg[0] == '-') return utf8_to_sjis(arg);
    const bool host_form =
        arg.find('/') != std::string::npos || (existing_host_entry(arg) && !fits_dos_name(arg));
    if (host_form) {
        std::string dos = host_to_dos(arg);
        // The user named this file, so its directory may become a drive of
        // its own when no drive covers it.
        if (dos.empty() && drive_add(directory_of(arg)) != 0) {
            dos = host_to_dos(arg);
        }
        if (!dos.empty()) {
            if (host_named != nullptr) host_named->push_back(dos);
            return dos;
        }
    }
    return utf8_to_sjis(arg);
}

}  // namespace

std::string command_line_from_args(const std::vector<std::string>& program_args,
                                   std::vector<std::string>* host_named) {
    std::string line;
    for (const auto& arg : program_args) {
        if (!line.empty()) line += ' ';
        line += program_argument(arg, host_named);
    }
    return line;
}
