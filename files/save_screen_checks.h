#pragma once
// What the save screen decides before and after the disk is asked: whether a
// typed name is taken, how it becomes the document's file name, which
// message a failed save shows, what a key does, and where the run goes once
// the screen ends.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/model/fixed_text.h"
#include "platform/keyboard.h"

// Data files are always saved with this extension; the user types only the
// base name in front of it.
inline constexpr std::string_view DATA_FILE_EXTENSION = ".QD3";
inline constexpr std::string_view DATA_FILE_MASK = "*.QD3";
inline constexpr int SAVE_NAME_BYTES = 8;

// "ﾌｧｲﾙ名には[ ;:.,"<>[]|?\/*+=  ]は使用できません　......."
std::string saveNameErrorText();
// True when the typed name holds a character a file name must not have.
bool saveNameRefused(std::string_view typed);
// The typed name upper-cased and padded to eight bytes, then ".QD3".
text12 saveFileNameOf(std::string_view typed);

// The message line for a save that failed with this error number.
std::string saveErrorMessage(int16_t errorCode);
// The message for a directory that could not be created.
std::string makeDirectoryErrorMessage(int16_t errorCode);

enum class SaveCommand {
    Save,  // Enter
    Quit,
    Path,
    Sort,
    OneColumn,
    ThreeColumns,
    FiveColumns,
    RollUp,
    RollDown,
    Refused,  // any other key that ends the name field
};

// The key that ended the edit of the name field.
SaveCommand saveCommand(const Key& exitKey);

enum class SaveFollowUp {
    NewDocument,  // nextMode 1
    ClearData,    // nextMode 11
    EndProgram,
    BackToGraph,   // the graph comes back and the command bar chooses
    BackToScreen,  // nextMode names the screen that asked for the save
    // Someone other than the main loop ran the screen (the load screen's
    // save before loading); it decides what follows itself.
    LeftToCaller,
};

struct SaveEnd {
    SaveFollowUp followUp = SaveFollowUp::LeftToCaller;
    int16_t nextMode = 0;  // for NewDocument, ClearData and BackToScreen
};

// requestMode is nextMode as the screen found it (7, 17, 37 or 57 from the
// main loop); saved is false when the user gave up.
SaveEnd saveEnd(int16_t requestMode, bool saved, int16_t currentMode);
