#include "shell/batch_load.h"

#include <sys/stat.h>

#include <filesystem>

#include "analysis/calculation.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "files/text_conversion.h"
#include "platform/dos_error.h"
#include "platform/encoding.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/files_names.h"
#include "platform/machine.h"
#include "shell/colour_schemes.h"
#include "shell/option_parser.h"
#include "shell/start_file_name.h"
#include "shell/start_settings.h"

namespace {

BatchLoad failed(std::string error) {
    return BatchLoad{false, std::move(error), false};
}

BatchLoad badArguments(std::string error) {
    return BatchLoad{false, std::move(error), true};
}

bool isHostFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A name without an extension means the program's own kind of file, as on
// the program's command line.
std::string withDefaultExtension(const std::string& hostPath) {
    if (isHostFile(hostPath)) return hostPath;
    const std::string name = std::filesystem::path(hostPath).filename().string();
    if (name.find('.') == std::string::npos && isHostFile(hostPath + ".QD3")) return hostPath + ".QD3";
    return hostPath;
}

// The options of VELNA first, then those of the command line, the later
// ones winning, as at an interactive start.
bool takeOptions(const std::vector<std::string>& optionArgs, PrintSettings& printSettings) {
    StartOptions options;
    std::string commandLine;
    for (const std::string& arg : optionArgs) {
        if (!commandLine.empty()) commandLine += ' ';
        commandLine += utf8_to_sjis(arg);
    }
    for (const std::string& raw : {env_get("VELNA"), commandLine}) {
        if (raw.empty()) continue;
        const std::string text = upperOptionText(raw);
        if (text == "-") continue;
        const ParsedOptions parsed = parseOptionString(text, options);
        if (!parsed.valid || !parsed.fileText.empty()) return false;
    }
    applyStartOptions(options, printSettings);
    return true;
}

// The file is read through the reader of the interactive load, with the
// dialog-free conversion in place of the dialog for the length of the read.
bool readWithDefaults(const std::string& dosPath) {
    const LoadConversion interactive = loadConversion();
    setLoadConversion(&convertTextFileForLoadingWithDefaults);
    bool read = false;
    try {
        read = readDataFile(dosPath);
    } catch (...) {
        setLoadConversion(interactive);
        throw;
    }
    setLoadConversion(interactive);
    return read;
}

}  // namespace

std::string batchLoadErrorText(int dosErrorNumber) {
    switch (static_cast<DosError>(dosErrorNumber)) {
        case DosError::FileNotFound:
        case DosError::PathNotFound:
            return "file not found";
        case DosError::PermissionDenied:
        case DosError::PathFileAccessError:
            return "permission denied";
        case DosError::DiskNotReady:
        case DosError::DeviceUnavailable:
            return "the drive is not ready";
        case DosError::BadFileName:
        case DosError::BadFileNumber:
            return "bad file name";
        case DosError::InputPastEnd:
        case DosError::SubscriptOutOfRange:
        case DosError::Overflow:
            return "the data file is damaged or cut short";
        case DosError::TypeMismatch:
            return "not a data file the program can read";
        case DosError::NotATextFile:
            return "neither a data file nor a text file";
        case DosError::SingleDataItem:
            return "the text file has only one column";
        case DosError::IllegalFunctionCall:
            return "the text file holds no data the conversion can take";
        case DosError::DiskFull:
            return "no room for the temporary files";
        default:
            return "read error " + std::to_string(dosErrorNumber);
    }
}

BatchLoad loadForBatch(const std::vector<std::string>& programArgs, PrintSettings& printSettings) {
    machine_set_front_end(nullptr);
    machine_reset();
    doc = Document{};
    app = AppState{};
    doc.maxRows = MAX_ROWS;
    resizeTable(0);
    setStartDefaults(printSettings);
    app.tempDir = tempDirFrom(env_get("TEMP"), env_get("TMP"));
    installStartScheme();

    std::vector<std::string> optionArgs;
    std::vector<std::string> files;
    for (const std::string& arg : programArgs) {
        (arg.starts_with("-") ? optionArgs : files).push_back(arg);
    }
    if (files.size() != 1)
        return badArguments(files.empty() ? "no file to read" : "more than one file named");
    if (!takeOptions(optionArgs, printSettings)) return badArguments("bad program option");
    InstallScheme(app.colourScheme);

    const std::string hostPath = withDefaultExtension(files.front());
    if (!isHostFile(hostPath)) return failed(files.front() + ": file not found");
    const std::string dosPath = host_to_dos(std::filesystem::absolute(hostPath).lexically_normal().string());
    if (dosPath.empty()) return failed(files.front() + ": outside the drives of the map (VELNA_DRIVES)");

    const StartFileName name = startFileName(dos_upper(dosPath));
    app.fileName = name.fileName;
    app.convertedFileName = name.fileName;
    try {
        if (!readWithDefaults(dosPath))
            return failed(files.front() + ": " + batchLoadErrorText(app.errorCode));
        if (app.recalcFlags != 0) calculateOwed(doc, app);
    } catch (const ScriptEnded&) {
        return failed(files.front() + ": the file cannot be read without questions");
    }
    return BatchLoad{true, "", false};
}
