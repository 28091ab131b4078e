#pragma once
// Temporary host directories for the tests of DOS files and the printer.

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh directory made with mkdtemp and removed with all it holds.
class HostDir {
public:
    HostDir() {
        // The name fits 8.3, so it needs no alias: aliases of long names in a
        // shared directory shift while other tests add and remove entries.
        std::string pattern = std::filesystem::temp_directory_path().string() + "/vXXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~HostDir() {
        std::error_code ignored;
        // Read-only directories left by a test must not stop the removal.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    HostDir(const HostDir&) = delete;
    HostDir& operator=(const HostDir&) = delete;

    const std::string& path() const { return path_; }
    std::string at(const std::string& relative) const { return path_ + "/" + relative; }

    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(at(relative)).parent_path());
        std::ofstream out(at(relative), std::ios::binary);
        out << bytes;
    }
    void make_dir(const std::string& relative) const { std::filesystem::create_directories(at(relative)); }
    std::string read(const std::string& relative) const {
        std::ifstream in(at(relative), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool exists(const std::string& relative) const {
        struct stat info {};
        return lstat(at(relative).c_str(), &info) == 0;
    }

private:
    std::string path_;
};

// UTF-8 text of a u8 literal as the host sees it in file names.
inline std::string host_text(const char8_t* utf8) {
    return reinterpret_cast<const char*>(utf8);
}

// Dates a host file at noon, local time, of that day, so that the day is the
// same in every time zone's listing; true when the file took the date.
inline bool set_file_date(const std::string& path, int year, int month, int day) {
    std::tm stamp{};
    stamp.tm_year = year - 1900;
    stamp.tm_mon = month - 1;
    stamp.tm_mday = day;
    stamp.tm_hour = 12;
    stamp.tm_isdst = -1;
    const std::time_t when = std::mktime(&stamp);
    const timeval times[2] = {{when, 0}, {when, 0}};
    return utimes(path.c_str(), times) == 0;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            had_value_ = true;
            old_value_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (had_value_) {
            setenv(name_.c_str(), old_value_.c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    bool had_value_ = false;
    std::string old_value_;
};
