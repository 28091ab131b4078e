#include "shell/frame/graph_export.h"

#include <sys/stat.h>

#include "console/ask_key.h"
#include "console/edit_field.h"
#include "console/edit_field_keys.h"
#include "console/message_line.h"
#include "document/model/app_state.h"
#include "document/model/fixed_text.h"
#include "platform/clock.h"
#include "platform/dos_error.h"
#include "platform/files.h"
#include "platform/files_names.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"

namespace {

constexpr std::string_view PROMPT = "出力ファイル名 (拡張子 PNG/SVG/PDF) : ";
constexpr int16_t NAME_FIELD_BYTES = 12;
constexpr char ENTER = 13;
constexpr char ESC = 27;

// The prompt and its field are centred together, as a question would be.
int promptColumn() {
    return messageStartColumn(static_cast<int>(PROMPT.size()) + NAME_FIELD_BYTES);
}

// The typed text, or empty when the user gave up.
std::string askName(std::string& text, int16_t& insertMode) {
    clearMessageLine(0);
    console_print_at(MESSAGE_LINE_ROW, promptColumn(), app.colour(ColourRole::Message), PROMPT);
    Key exitKey;
    for (;;) {
        console_locate(MESSAGE_LINE_ROW, promptColumn() + static_cast<int>(PROMPT.size()), 1);
        text = EditField(text, NAME_FIELD_BYTES, exitKey, 0, insertMode, app.colour(ColourRole::Message),
                         app.colour(ColourRole::TitleLine));
        if (exitKey == std::string(1, ESC)) return "";
        if (exitKey == std::string(1, ENTER)) return text;
    }
}

bool fileThere(const std::string& hostPath) {
    struct stat info {};
    return ::stat(hostPath.c_str(), &info) == 0;
}

void showProblem(ExportNameProblem problem) {
    if (problem == ExportNameProblem::BadExtension) {
        ShowError("拡張子は PNG、SVG、PDF のどれかです ....", app.colour(ColourRole::Message));
    } else {
        ShowError(fileNameErrorText(), app.colour(ColourRole::Message));
    }
}

std::string failureMessage(int dosError) {
    if (dosError == dosErrorNumber(DosError::DiskFull)) return "ディスクの空きが足りません ....";
    return "出力時、エラーが発生しました (ERR=" + std::to_string(dosError) + ") ....";
}

// Writes the picture; false with the user told why.
bool writePicture(const std::string& hostPath, const ExportName& name, bool paperView) {
    ShowBusy("出 力 中", app.colour(ColourRole::Message));
    const PictureRequest request{name.format, EXPORT_PNG_SCALE, fullViewPalette(paperView)};
    int systemError = 0;
    if (picture_write(hostPath, request, &systemError).empty()) return true;
    const DosError error = systemError != 0 ? dosErrorFromErrno(systemError) : DosError::DeviceIoError;
    ShowError(failureMessage(dosErrorNumber(error)), app.colour(ColourRole::Message));
    return false;
}

}  // namespace

std::string exportDefaultName(const text12& fileName) {
    std::string base = trimRight(fileName.view().substr(0, 8));
    if (base.empty()) base = "GRAPH";
    return base + ".PNG";
}

ExportName exportNameOf(std::string_view typed) {
    ExportName result;
    std::string name = dos_upper(trimRight(typed));
    if (name.empty()) {
        result.problem = ExportNameProblem::Empty;
        return result;
    }
    if (name.find('.') == std::string::npos) name += ".PNG";
    const size_t dot = name.rfind('.');
    if (hasForbiddenFileNameChar(name.substr(0, dot)) || hasForbiddenFileNameChar(name.substr(dot + 1)) ||
        !dos_name_valid(name)) {
        result.problem = ExportNameProblem::BadName;
        return result;
    }
    const std::optional<PictureFormat> format = picture_format_for(name);
    if (!format) {
        result.problem = ExportNameProblem::BadExtension;
        return result;
    }
    result.name = name;
    result.format = *format;
    return result;
}

void ExportGraph(bool paperView) {
    clock_disable();
    std::string text = exportDefaultName(app.fileName);
    int16_t insertMode = OVERWRITE_MODE;
    for (;;) {
        const std::string typed = askName(text, insertMode);
        const ExportName name = exportNameOf(typed);
        if (name.problem == ExportNameProblem::Empty) break;
        if (name.problem != ExportNameProblem::None) {
            showProblem(name.problem);
            continue;
        }
        buildCurrentPath();
        std::string hostPath;
        if (const DosError e = dos_to_host(app.currentPath + name.name, hostPath); e != DosError::None) {
            ShowError(failureMessage(dosErrorNumber(e)), app.colour(ColourRole::Message));
            break;
        }
        if (fileThere(hostPath)) {
            const std::string answer = AskKey(ASK_OVERWRITE, app.colour(ColourRole::Message));
            if (!isAnswer(answer, 'Y')) continue;
        }
        if (writePicture(hostPath, name, paperView)) {
            ShowError(name.name + " に出力しました ....", app.colour(ColourRole::Message));
        }
        break;
    }
    drawCommandBar();
}
