#include "files/save_screen_checks.h"

#include <array>

#include "console/edit_field_keys.h"
#include "console/sjis_text.h"
#include "document/model/mode_codes.h"
#include "platform/dos_error.h"

namespace {

// The same characters the file name editor refuses, in the order in which
// this screen's message has always listed them.
constexpr std::string_view REFUSED_IN_MESSAGE = ";:.,\"<>[]|?\\/*+=";

struct SpecialCommand {
    KeyNumber number;
    SaveCommand command;
};

constexpr std::array<SpecialCommand, 9> SPECIALS = {{
    {KeyNumber::F1, SaveCommand::Quit},
    {KeyNumber::F2, SaveCommand::Path},
    {KeyNumber::Up, SaveCommand::Path},
    {KeyNumber::F6, SaveCommand::Sort},
    {KeyNumber::F8, SaveCommand::OneColumn},
    {KeyNumber::F9, SaveCommand::ThreeColumns},
    {KeyNumber::F10, SaveCommand::FiveColumns},
    {KeyNumber::RollUp, SaveCommand::RollUp},
    {KeyNumber::RollDown, SaveCommand::RollDown},
}};

std::string errorNumberMessage(int16_t errorCode) {
    return "書き込み時、エラーが発生しました (ERR=" + std::to_string(errorCode) + ") ....";
}

}  // namespace

std::string saveNameErrorText() {
    return "ﾌｧｲﾙ名には[ " + std::string(REFUSED_IN_MESSAGE) + "  ]は使用できません　.......";
}

bool saveNameRefused(std::string_view typed) {
    return hasForbiddenFileNameChar(typed);
}

text12 saveFileNameOf(std::string_view typed) {
    return text12(FitText(sjisUpperCase(typed), SAVE_NAME_BYTES) + std::string(DATA_FILE_EXTENSION));
}

std::string saveErrorMessage(int16_t errorCode) {
    switch (static_cast<DosError>(errorCode)) {
        case DosError::BadFileNumber:
        case DosError::BadFileName:
            return "ファイル名が不適切です ....";
        case DosError::DeviceUnavailable:
        case DosError::DiskNotReady:
            return "ディスクが準備されていません ....";
        case DosError::PermissionDenied:
            return "ディスクが書き込み禁止です ....";
        case DosError::DiskFull:
            return "ディスクに書き込むスペースがありません ....";
        case DosError::DirectoryFull:
            return "同じﾃﾞｨﾚｸﾄﾘｰに保存できるﾌｧｲﾙは192個までです。別のﾊﾟｽ名を指定して下さい...";
        default:
            return errorNumberMessage(errorCode);
    }
}

// A directory that cannot be made is most often one whose parent is missing
// or whose name is taken by a file; the path messages say so. The disk's own
// troubles read as they do for a save.
std::string makeDirectoryErrorMessage(int16_t errorCode) {
    switch (static_cast<DosError>(errorCode)) {
        case DosError::PathFileAccessError:
            return "パス名が不適切です ....";
        case DosError::PathNotFound:
            return "パス名が見つかりません ....";
        default:
            return saveErrorMessage(errorCode);
    }
}

SaveCommand saveCommand(const Key& exitKey) {
    if (exitKey == "\r") return SaveCommand::Save;
    if (exitKey == "\x1b") return SaveCommand::Quit;
    for (const SpecialCommand& special : SPECIALS) {
        if (is_special_key(exitKey, special.number)) return special.command;
    }
    return SaveCommand::Refused;
}

SaveEnd saveEnd(int16_t requestMode, bool saved, int16_t currentMode) {
    const bool fromMainLoop = requestMode == ModeSave || requestMode == ModeSaveQuit ||
                              requestMode == ModeSaveThenNew || requestMode == ModeSaveThenNewKeep;
    if (!fromMainLoop) return {SaveFollowUp::LeftToCaller, 0};
    if (saved && requestMode == ModeSaveThenNew) return {SaveFollowUp::NewDocument, ModeNew};
    if (saved && requestMode == ModeSaveThenNewKeep) return {SaveFollowUp::ClearData, ModeNewKeep};
    if (saved && requestMode == ModeSaveQuit) return {SaveFollowUp::EndProgram, 0};
    if (currentMode == ModeGraphSettings) return {SaveFollowUp::BackToGraph, 0};
    if (currentMode == ModeNew) return {SaveFollowUp::BackToScreen, ModeUpdate};
    return {SaveFollowUp::BackToScreen, currentMode};
}
