#include "shell/start_up.h"

#include <string>

#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/mode_codes.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "shell/colour_schemes.h"
#include "shell/option_parser.h"
#include "shell/start_file_check.h"
#include "shell/start_settings.h"
#include "shell/title_screen.h"
#include "shell/usage_screen.h"

namespace {
void prepareScreen() {
    gfx_view_reset();
    console_width(80, 25);
    console_text_window(-1, -1);
    console_locate(KEEP, KEEP, 1);
    console_clear(ClearKind::TextAndGraphics);
    console_locate(1, 1);
    console_print("       ヴェルナⅡ Ver.1.05", true);
}

// One option string, taken in full before the next is read, so that its
// file is looked for with the data directory the options so far have set.
void takeOptionString(const std::string& raw, const char* source, StartOptions& options,
                      PrintSettings& printSettings) {
    if (raw.empty()) return;
    const std::string text = upperOptionText(raw);
    if (text == "-") return;
    const ParsedOptions parsed = parseOptionString(text, options);
    if (!parsed.valid) {
        ShowError("起動オプションが不正です", app.colour(ColourRole::Message));
        program_end(2, std::string("invalid start-up option ") + source + " (velna --help lists them)");
    }
    applyStartOptions(options, printSettings);
    if (!parsed.fileText.empty()) checkStartFile(parsed.fileText);
}

// The last drive of the machine: the first letter from Z down that has a
// root directory, or that exists but holds no disk.
int16_t probeLastDrive() {
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        const DosError error = dir_change(std::string(1, letter) + ":\\");
        if (error == DosError::None || error == DosError::DiskNotReady) {
            return static_cast<int16_t>(letter - 'A' + 1);
        }
    }
    return 0;
}

int16_t firstMode(bool skipTitle) {
    if (!app.startFileName.empty()) return ModeReadStartFile;
    if (skipTitle) return ModeNew;
    return TitleScreen();
}
}  // namespace

int16_t StartUp(PrintSettings& printSettings) {
    prepareScreen();
    setStartDefaults(printSettings);
    app.tempDir = tempDirFrom(env_get("TEMP"), env_get("TMP"));
    installStartScheme();

    StartOptions options;
    const std::string environment = env_get("VELNA");
    const std::string commandLine = command_line();
    takeOptionString(environment, "in VELNA", options, printSettings);
    takeOptionString(commandLine, "on the command line", options, printSettings);
    if (environment.empty() && commandLine.empty()) UsageScreen();

    app.lastDrive = probeLastDrive();
    const int16_t mode = firstMode(options.skipTitle);

    console_clear(ClearKind::TextAndGraphics);
    gfx_view_reset();
    console_width(80, 25);
    console_text_window(-1, -1);
    InstallScheme(app.colourScheme);
    return mode;
}
