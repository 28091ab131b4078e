#pragma once
// Helpers of the window's end-to-end test: starting processes, a virtual X
// display, reading a window dump (xwd) and a PNG snap.

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace xtest {

// An RGB picture, 0x00RRGGBB per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Starts argv[0] with the current environment changed by extra_env:
// "NAME=value" sets a variable, a bare "NAME" removes it. stdout and stderr
// go to output_path when it is given. Open descriptors are inherited.
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra_env,
                   const std::string& output_path = "") {
    auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env_text;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        bool replaced = false;
        for (const std::string& extra : extra_env) {
            replaced = replaced || name_of(extra) == name_of(*entry);
        }
        if (!replaced) {
            env_text.emplace_back(*entry);
        }
    }
    for (const std::string& extra : extra_env) {
        if (extra.find('=') != std::string::npos) {
            env_text.push_back(extra);
        }
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env_text) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output_path.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits up to timeout_ms for the process to end; its exit status, or
// nothing when it still runs (or ended by a signal).
inline std::optional<int> wait_exit(pid_t pid, int timeout_ms) {
    for (int waited = 0; waited <= timeout_ms; waited += 20) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status)) {
                return WEXITSTATUS(status);
            }
            return -1;
        }
        usleep(20000);
    }
    return std::nullopt;
}

inline void stop(pid_t pid) {
    if (pid > 0 && !wait_exit(pid, 0)) {
        kill(pid, SIGKILL);
        wait_exit(pid, 5000);
    }
}

// Runs a shell command and returns its standard output.
inline std::string output_of(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            text.append(buffer, got);
        }
        pclose(pipe);
    }
    return text;
}

// A virtual X server on a display number of its own choosing.
struct VirtualDisplay {
    pid_t pid = -1;
    std::string name;  // ":N"

    bool start(const std::string& screen) {
        int fds[2] = {-1, -1};
        if (pipe(fds) != 0) {
            return false;
        }
        pid =
            spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                  {}, "/dev/null");
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        while (pid > 0 && poll(&ready, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            stop(pid);
            pid = -1;
            return false;
        }
        name = ":" + number;
        return true;
    }
    ~VirtualDisplay() { stop(pid); }
};

inline uint32_t big_endian_32(const std::string& data, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

inline int lowest_bit(uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// A window dump of xwd in ZPixmap form with 32-bit true-colour pixels, as
// a 24-bit X server writes it.
inline std::optional<Picture> read_xwd(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 100) {
        return std::nullopt;
    }
    auto field = [&](int index) { return big_endian_32(data, static_cast<size_t>(index) * 4); };
    const uint32_t header_size = field(0);
    const uint32_t format = field(2);
    const uint32_t bits_per_pixel = field(11);
    const uint32_t bytes_per_line = field(12);
    const uint32_t masks[3] = {field(14), field(15), field(16)};
    const uint32_t colours = field(19);
    Picture picture;
    picture.width = static_cast<int>(field(4));
    picture.height = static_cast<int>(field(5));
    const bool lsb_first = field(7) == 0;
    const size_t start = header_size + static_cast<size_t>(colours) * 12;
    if (format != 2 || bits_per_pixel != 32 || data.size() < start + bytes_per_line * picture.height) {
        return std::nullopt;
    }
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const size_t at = start + static_cast<size_t>(y) * bytes_per_line + static_cast<size_t>(x) * 4;
            uint32_t raw = 0;
            for (size_t i = 0; i < 4; ++i) {
                const uint32_t byte = static_cast<unsigned char>(data[at + i]);
                raw |= lsb_first ? byte << (8 * i) : byte << (8 * (3 - i));
            }
            uint32_t rgb = 0;
            for (uint32_t mask : masks) {
                rgb = rgb << 8 | ((raw & mask) >> lowest_bit(mask));
            }
            picture.pixels[static_cast<size_t>(y) * picture.width + x] = rgb;
        }
    }
    return picture;
}

inline std::optional<Picture> read_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i] = static_cast<uint32_t>(bytes[i * 3]) << 16 |
                            static_cast<uint32_t>(bytes[i * 3 + 1]) << 8 | bytes[i * 3 + 2];
    }
    return picture;
}

}  // namespace xtest
