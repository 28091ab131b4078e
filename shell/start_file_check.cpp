#include "shell/start_file_check.h"

#include "console/ask_key.h"
#include "document/model/app_state.h"
#include "document/model/error_trap.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "shell/start_file_name.h"

namespace {
enum class OpenResult { Opened, Retry, GiveUp };

bool userQuits(const char* prompt) {
    const std::string answer = AskKey(prompt, app.colour(ColourRole::Message));
    return isAnswer(answer, 'Q');
}

// Unreadable: the user may still start without the file.
void refuse(const std::string& path) {
    if (userQuits("ﾃﾞｰﾀﾌｧｲﾙが読み込めません。(R:ヴェルナ起動 Q:中止)?　R")) {
        program_end(1, "cannot read the data file " + sjis_to_utf8(path));
    }
    app.startFileName.clear();
}

void askForDisk(const std::string& path) {
    beep();
    beep();
    if (userQuits("ﾃﾞｰﾀﾃﾞｨｽｸが準備されていません。(R:再試行 Q:中止)?  R")) {
        program_end(1, "the disk of the data file " + sjis_to_utf8(path) + " is not ready");
    }
}

// A file the user named by its host path is saved back where it came from:
// its directory becomes the data directory, and a directory too long for the
// field becomes the root of a drive of its own.
void takeDataDirectoryFrom(const StartFileName& name) {
    const std::string& directory = name.directory;
    const bool absolute = directory.size() >= 3 && directory[1] == ':' && directory[2] == '\\';
    if (!absolute || !command_line_host_directory(directory)) return;
    std::string drive = directory.substr(0, 2);
    std::string dir = directory.substr(2);
    if (dir.size() > text30::width()) {
        const char letter = drive_rooted_at(directory);
        if (letter == 0) return;
        drive = std::string(1, letter) + ":";
        dir = "\\";
    }
    app.dataDrive = drive;
    app.dataDir = dir;
}

bool opens(const std::string& path) {
    FileHandle handle = NO_FILE;
    clearError();
    trapError(file_open(handle, path, FileMode::Input));
    if (errorRaised()) return false;
    file_close(handle);
    return true;
}
}  // namespace

void checkStartFile(const std::string& text) {
    const StartFileName name = startFileName(text);
    // A base name of more than eight characters has no file name of the
    // document's form, so such a file could never be saved back.
    if (!name.fits) {
        refuse(name.path);
        return;
    }
    app.fileName = name.fileName;
    std::string path = name.path;
    bool dataDirTried = !name.bareName;
    for (;;) {
        if (opens(path)) {
            app.startFileName = path;
            if (path == name.path) takeDataDirectoryFrom(name);
            return;
        }
        if (app.errorCode == dosErrorNumber(DosError::DiskNotReady)) {
            askForDisk(path);
        } else if (app.errorCode == dosErrorNumber(DosError::FileNotFound) && !dataDirTried) {
            path = app.dataDrive.trimmed() + app.dataDir.trimmed() + path;
            dataDirTried = true;
        } else {
            refuse(name.path);
            return;
        }
    }
}
