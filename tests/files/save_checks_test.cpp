// The save screen's judgement of typed names, its messages, its keys and
// what follows it.

#include <gtest/gtest.h>

#include <string>

#include "document/model/mode_codes.h"
#include "files/save_screen_checks.h"
#include "platform/keyboard.h"

namespace {

TEST(SaveChecks, TheRefusedCharactersAreListedInTheScreensOwnOrder) {
    // The name editor of the title line lists "\?|"; this screen "|?\".
    const std::string expected = "ﾌｧｲﾙ名には[ ;:.,\"<>[]|?\\/*+=  ]は使用できません　.......";
    EXPECT_EQ(saveNameErrorText(), expected);
}

TEST(SaveChecks, NamesWithAPointOrASeparatorAreRefused) {
    struct Case {
        std::string typed;
        bool refused;
    };
    // "ソ" ends in the byte of "\", "ポ" in that of "|": parts of a
    // character, not separators.
    const std::string so = "ソ";
    const std::string po = "ポ";
    const Case cases[] = {
        {"DEMO1", false}, {"demo.x", true},  {"A:B", true}, {"A\"B", true}, {"A B", false},
        {"ｱｲｳ", false},   {so + "1", false}, {po, false},   {"A|B", true},  {"A=B", true},
    };
    for (const Case& c : cases) EXPECT_EQ(saveNameRefused(c.typed), c.refused) << c.typed;
}

TEST(SaveChecks, TheTypedNameBecomesAnUpperCaseDataFileName) {
    EXPECT_EQ(saveFileNameOf("demo1").str(), "DEMO1   .QD3");
    EXPECT_EQ(saveFileNameOf("").str(), "        .QD3");
    EXPECT_EQ(saveFileNameOf("abcdefgh").str(), "ABCDEFGH.QD3");
    // Kana and two-byte characters keep their bytes.
    const std::string kana = "ﾃﾞｰﾀ";
    EXPECT_EQ(saveFileNameOf(kana + "x").str(), kana + "X   .QD3");
}

TEST(SaveChecks, EachFailureHasItsMessage) {
    struct Case {
        int16_t code;
        std::string message;
    };
    const Case cases[] = {
        {52, "ファイル名が不適切です ...."},
        {64, "ファイル名が不適切です ...."},
        {68, "ディスクが準備されていません ...."},
        {71, "ディスクが準備されていません ...."},
        {70, "ディスクが書き込み禁止です ...."},
        {61, "ディスクに書き込むスペースがありません ...."},
        {100, "同じﾃﾞｨﾚｸﾄﾘｰに保存できるﾌｧｲﾙは192個までです。別のﾊﾟｽ名を指定して下さい..."},
        {57, "書き込み時、エラーが発生しました (ERR=57) ...."},
        {76, "書き込み時、エラーが発生しました (ERR=76) ...."},
    };
    for (const Case& c : cases) EXPECT_EQ(saveErrorMessage(c.code), c.message) << c.code;
    const std::string missing = "パス名が見つかりません ....";
    EXPECT_EQ(makeDirectoryErrorMessage(76), missing);
    const std::string taken = "パス名が不適切です ....";
    EXPECT_EQ(makeDirectoryErrorMessage(75), taken);
    const std::string protectedDisk = "ディスクが書き込み禁止です ....";
    EXPECT_EQ(makeDirectoryErrorMessage(70), protectedDisk);
}

TEST(SaveChecks, KeysThatEndTheNameField) {
    struct Case {
        Key key;
        SaveCommand command;
    };
    const Case cases[] = {
        {"\r", SaveCommand::Save},
        {"\x1b", SaveCommand::Quit},
        {special_key(KeyNumber::F1), SaveCommand::Quit},
        {special_key(KeyNumber::F2), SaveCommand::Path},
        {special_key(KeyNumber::Up), SaveCommand::Path},
        {special_key(KeyNumber::F6), SaveCommand::Sort},
        {special_key(KeyNumber::F8), SaveCommand::OneColumn},
        {special_key(KeyNumber::F9), SaveCommand::ThreeColumns},
        {special_key(KeyNumber::F10), SaveCommand::FiveColumns},
        {special_key(KeyNumber::RollUp), SaveCommand::RollUp},
        {special_key(KeyNumber::RollDown), SaveCommand::RollDown},
        {special_key(KeyNumber::Down), SaveCommand::Refused},
        {special_key(KeyNumber::F3), SaveCommand::Refused},
        {special_key(KeyNumber::F7), SaveCommand::Refused},
        {special_key(KeyNumber::ShiftF1), SaveCommand::Refused},
        {special_key(KeyNumber::Left), SaveCommand::Refused},
        {"\t", SaveCommand::Refused},
    };
    for (const Case& c : cases) EXPECT_EQ(saveCommand(c.key), c.command) << static_cast<int>(c.key.back());
}

TEST(SaveChecks, WhatFollowsTheScreen) {
    struct Case {
        int16_t request;
        bool saved;
        int16_t currentMode;
        SaveFollowUp followUp;
        int16_t nextMode;
    };
    const Case cases[] = {
        {ModeSaveThenNew, true, ModeUpdate, SaveFollowUp::NewDocument, ModeNew},
        {ModeSaveThenNewKeep, true, ModeNew, SaveFollowUp::ClearData, ModeNewKeep},
        {ModeSaveQuit, true, ModeResults, SaveFollowUp::EndProgram, 0},
        // Given up, every request goes back to the screen that asked.
        {ModeSaveQuit, false, ModeResults, SaveFollowUp::BackToScreen, ModeResults},
        {ModeSaveThenNew, false, ModeNew, SaveFollowUp::BackToScreen, ModeUpdate},
        {ModeSaveThenNewKeep, false, ModeGraphSettings, SaveFollowUp::BackToGraph, 0},
        {ModeSave, true, ModeGraphSettings, SaveFollowUp::BackToGraph, 0},
        {ModeSave, true, ModeNew, SaveFollowUp::BackToScreen, ModeUpdate},
        {ModeSave, true, ModeEstimates, SaveFollowUp::BackToScreen, ModeEstimates},
        {ModeSave, false, ModeUpdate, SaveFollowUp::BackToScreen, ModeUpdate},
        // The load screen runs the save before a load and goes on itself.
        {ModeLoad, true, ModeUpdate, SaveFollowUp::LeftToCaller, 0},
        {ModeLoadDraw, false, ModeGraphSettings, SaveFollowUp::LeftToCaller, 0},
    };
    for (const Case& c : cases) {
        const SaveEnd end = saveEnd(c.request, c.saved, c.currentMode);
        EXPECT_EQ(end.followUp, c.followUp) << c.request << " " << c.saved << " " << c.currentMode;
        EXPECT_EQ(end.nextMode, c.nextMode) << c.request << " " << c.saved << " " << c.currentMode;
    }
}

}  // namespace
