#include "files/text_conversion.h"

#include <algorithm>

#include "console/message_line.h"
#include "console/show_busy.h"
#include "console/show_error.h"
#include "document/load_conversion.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "files/text_conversion_choice.h"
#include "files/text_conversion_dialog.h"
#include "files/text_conversion_files.h"
#include "platform/files_names.h"
#include "platform/text_screen.h"

namespace {

constexpr std::string_view WORK_FILE_STEM = "@~Q";
constexpr std::string_view LOAD_FILE_STEM = "@~T";

std::string failureMessage(DosError error) {
    switch (error) {
        case DosError::NotATextFile:
            return "テキストファイルではありません  .....";
        case DosError::SingleDataItem:
            return "データ項目が１個しかありません .....";
        default:
            return "ファイル変換できませんでした（Err＝" + std::to_string(dosErrorNumber(error)) + "）";
    }
}

void reportFailure(DosError error) {
    trapError(error);
    ShowError(failureMessage(error), app.colour(ColourRole::Message));
}

// A choice that cannot be carried out: the message says why, and the run
// ends as failed, so that the caller neither loads nor lists anything.
void refuse(std::string_view message, DosError error) {
    trapError(error);
    ShowError(message, app.colour(ColourRole::Message));
}

void refuseSameName() {
    refuse("同名のファイルがあります .....", DosError::FileAlreadyExists);
}

bool listed(const TextConversionRun& run, const text12& name) {
    return std::find(run.listedNames.begin(), run.listedNames.end(), name) != run.listedNames.end();
}

// A new data file never replaces a file, listed or not; a temporary one
// gets a name of its own.
DosError openOutput(const TextConversionRun& run, const ConversionChoices& choices, ConversionFile& out,
                    std::string& outPath) {
    if (run.mode == CONVERT_FOR_LOADING) return createTempFile(LOAD_FILE_STEM, out, outPath);
    if (!newNameValid(choices.newName)) return DosError::BadFileName;
    outPath = app.currentPath + newDataFileDiskName(choices.newName);
    return out.open(outPath, FileMode::CreateNew);
}

// The accepted lines go to the work file first, so that the number of rows
// is known when the settings are written ahead of them.
DosError writeOutput(const TextConversionRun& run, const ConversionChoices& choices, const LineLayout& layout,
                     FileHandle out) {
    ConversionFile work;
    std::string workPath;
    DosError e = createTempFile(WORK_FILE_STEM, work, workPath);
    const int seriesCount = chosenSeriesCount(choices);
    int rows = 0;
    if (e == DosError::None)
        e = convertTextLines(run.textPath, work.handle(), layout, chosenFields(choices), seriesCount, rows);
    if (const DosError closed = work.close(); e == DosError::None) e = closed;
    if (e == DosError::None) e = work.open(workPath, FileMode::Input);
    if (e == DosError::None) {
        e = writeConvertedFile(out, work.handle(), rows, seriesCount, choices.clearFlag == "1", doc);
    }
    work.close();
    if (!workPath.empty()) file_delete(workPath);
    return e;
}

// Steps after the dialog: true when the output file was written whole.
bool carryOut(const TextConversionRun& run, const ConversionChoices& choices, const LineLayout& layout,
              TextConversionResult& result) {
    if (chosenSeriesCount(choices) == 0) {
        refuse("データ指定が不正です .....", DosError::IllegalFunctionCall);
        return false;
    }
    result.newFileName = newDataFileName(choices.newName);
    if (run.mode == CONVERT_TO_NEW_FILE && listed(run, result.newFileName)) {
        refuseSameName();
        return false;
    }
    ConversionFile out;
    std::string outPath;
    if (const DosError e = openOutput(run, choices, out, outPath); e != DosError::None) {
        if (run.mode == CONVERT_TO_NEW_FILE && e == DosError::FileAlreadyExists) {
            refuseSameName();
            return false;
        }
        if (e == DosError::BadFileName)
            ShowError("ファイル名が不適当です  .....", app.colour(ColourRole::Message));
        reportFailure(e);
        return false;
    }
    std::string busy = "変 換 中";
    ShowBusy(busy, app.colour(ColourRole::Message));
    DosError e = writeOutput(run, choices, layout, out.handle());
    if (const DosError closed = out.close(); e == DosError::None) e = closed;
    if (e != DosError::None) {
        file_delete(outPath);
        reportFailure(e);
        return false;
    }
    result.outputPath = outPath;
    return true;
}

std::string lastPathComponent(const std::string& dosPath) {
    const std::vector<std::string> parts = split_dos_path(dosPath);
    std::string name = parts.empty() ? dosPath : parts.back();
    if (name.size() >= 2 && name[1] == ':') name.erase(0, 2);
    return name;
}

}  // namespace

TextConversionResult convertTextFile(const TextConversionRun& run) {
    app.cancelled = 0;
    clearError();
    buildCurrentPath();
    console_locate(KEEP, KEEP, 0);
    clearMessageLine(0);
    TextConversionResult result;
    LineLayout layout;
    if (const DosError e = analyseTextFile(run.textPath, layout); e != DosError::None) {
        reportFailure(e);
        return result;
    }
    ConversionChoices choices = defaultChoices(run.textName, layout.fieldCount);
    SavedRegion saved = textConversionRegion();
    OpenTextConversionDialog(choices, layout.fieldCount, saved);
    if (!TextConversionDialog(choices, layout.fieldCount)) {
        app.cancelled = -1;
    } else {
        result.converted = carryOut(run, choices, layout, result);
    }
    CloseTextConversionDialog(saved);
    return result;
}

TextConversionResult convertTextFileWithDefaults(const TextConversionRun& run) {
    app.cancelled = 0;
    clearError();
    buildCurrentPath();
    TextConversionResult result;
    LineLayout layout;
    if (const DosError e = analyseTextFile(run.textPath, layout); e != DosError::None) {
        reportFailure(e);
        return result;
    }
    result.converted = carryOut(run, defaultChoices(run.textName, layout.fieldCount), layout, result);
    return result;
}

std::string convertTextFileForLoading(const std::string& dosPath) {
    TextConversionRun run;
    run.mode = CONVERT_FOR_LOADING;
    run.textPath = dosPath;
    run.textName = lastPathComponent(dosPath);
    const TextConversionResult result = convertTextFile(run);
    if (!result.converted) return "";
    app.convertedFileName = result.newFileName.str();
    return result.outputPath;
}

std::string convertTextFileForLoadingWithDefaults(const std::string& dosPath) {
    TextConversionRun run;
    run.mode = CONVERT_FOR_LOADING;
    run.textPath = dosPath;
    run.textName = lastPathComponent(dosPath);
    const TextConversionResult result = convertTextFileWithDefaults(run);
    if (!result.converted) return "";
    app.convertedFileName = result.newFileName.str();
    return result.outputPath;
}

void installTextConversion() {
    setLoadConversion(&convertTextFileForLoading);
}
