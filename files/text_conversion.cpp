#include "files/text_conversion.h"

#include <algorithm>
#include <utility>

#include "console/message_line.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/error_trap.h"
#include "files/text_conversion_choice.h"
#include "files/text_conversion_dialog.h"
#include "files/text_conversion_files.h"
#include "platform/files_names.h"
#include "platform/text_screen.h"

namespace {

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

// A new data file never replaces a file, listed or not.
DosError openNewDataFile(const ConversionChoices& choices, ConversionFile& out, std::string& outPath) {
    if (!newNameValid(choices.newName)) return DosError::BadFileName;
    outPath = app.currentPath + newDataFileDiskName(choices.newName);
    return out.open(outPath, FileMode::CreateNew);
}

// Opens the new data file ahead of the conversion, so that a name that
// cannot be used is told before any work is done.
bool openOutput(const TextConversionRun& run, const ConversionChoices& choices, ConversionFile& out,
                std::string& outPath) {
    if (run.mode != CONVERT_TO_NEW_FILE) return true;
    const DosError e = openNewDataFile(choices, out, outPath);
    if (e == DosError::None) return true;
    if (e == DosError::FileAlreadyExists) {
        refuseSameName();
        return false;
    }
    if (e == DosError::BadFileName)
        ShowError("ファイル名が不適当です  .....", app.colour(ColourRole::Message));
    reportFailure(e);
    return false;
}

// Steps after the dialog: true when the document was made and, for a new
// data file, written whole.
bool carryOut(const TextConversionRun& run, const TextAnalysis& analysis, const ConversionChoices& choices,
              TextConversionResult& result) {
    const int seriesCount = chosenSeriesCount(choices);
    if (seriesCount == 0) {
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
    if (!openOutput(run, choices, out, outPath)) return false;
    ShowBusy("変 換 中", app.colour(ColourRole::Message));
    const ConvertedTable table = convertedTable(analysis, chosenFields(choices), seriesCount, doc.maxRows);
    DosError e = table.error;
    if (e == DosError::None) {
        result.document = convertedDocument(table, choices.clearFlag == "1", doc);
        result.counts = table.counts;
        if (run.mode == CONVERT_TO_NEW_FILE)
            e = writeConvertedFile(out.handle(), result.document, choices.clearFlag == "1");
    }
    if (const DosError closed = out.close(); e == DosError::None) e = closed;
    if (e != DosError::None) {
        if (!outPath.empty()) file_delete(outPath);
        reportFailure(e);
        return false;
    }
    result.outputPath = outPath;
    return true;
}

TextAnalysis analysedTextFile(const std::string& textPath) {
    std::string text;
    if (const DosError e = readTextFile(textPath, doc.maxRows, text); e != DosError::None) {
        TextAnalysis failed;
        failed.error = e;
        return failed;
    }
    return analyseText(text);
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
    const TextAnalysis analysis = analysedTextFile(run.textPath);
    if (analysis.error != DosError::None) {
        reportFailure(analysis.error);
        return result;
    }
    ConversionChoices choices = defaultChoices(run.textName, analysis.fieldCount);
    SavedRegion saved = textConversionRegion();
    OpenTextConversionDialog(choices, analysis.fieldCount, saved);
    if (!TextConversionDialog(choices, analysis.fieldCount)) {
        app.cancelled = -1;
    } else {
        result.converted = carryOut(run, analysis, choices, result);
    }
    CloseTextConversionDialog(saved);
    if (result.converted) {
        if (const std::string report = conversionReport(result.counts); !report.empty()) {
            ShowError(report, app.colour(ColourRole::Message));
        }
    }
    return result;
}

bool convertTextFileForLoading(const std::string& dosPath, Document& loaded) {
    TextConversionRun run;
    run.mode = CONVERT_FOR_LOADING;
    run.textPath = dosPath;
    run.textName = lastPathComponent(dosPath);
    TextConversionResult result = convertTextFile(run);
    if (!result.converted) return false;
    app.convertedFileName = result.newFileName.str();
    loaded = std::move(result.document);
    return true;
}

TextImport importTextFileWithDefaults(const std::string& dosPath, const Document& open) {
    std::string text;
    if (const DosError e = readTextFile(dosPath, open.maxRows, text); e != DosError::None) {
        TextImport failed;
        failed.error = e;
        return failed;
    }
    return importTextWithDefaults(text, lastPathComponent(dosPath), open);
}

bool convertTextFileForLoadingWithDefaults(const std::string& dosPath, Document& loaded) {
    app.cancelled = 0;
    clearError();
    TextImport imported = importTextFileWithDefaults(dosPath, loaded);
    if (imported.error != DosError::None) {
        trapError(imported.error);
        return false;
    }
    app.convertedFileName = imported.newFileName.str();
    loaded = std::move(imported.document);
    return true;
}

void installTextConversion() {
    setLoadConversion(&convertTextFileForLoading);
}
