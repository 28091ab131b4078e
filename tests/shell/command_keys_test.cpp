#include "shell/frame/command_keys.h"

#include <gtest/gtest.h>

#include "document/model/mode_codes.h"

namespace {

Key fkey(KeyNumber n) {
    return special_key(n);
}

TEST(CommandKeys, EveryCommandOfTheBarAndItsLetters) {
    const struct {
        Key key;
        BarAction action;
        int16_t mode;
        int16_t saveMode;
    } cases[] = {
        {fkey(KeyNumber::F1), BarAction::AskBeforeNew, ModeNew, ModeSaveThenNew},
        {"n", BarAction::AskBeforeNew, ModeNew, ModeSaveThenNew},
        {"ﾐ", BarAction::AskBeforeNew, ModeNew, ModeSaveThenNew},
        {fkey(KeyNumber::ShiftF1), BarAction::AskBeforeNew, ModeNewKeep, ModeSaveThenNewKeep},
        {fkey(KeyNumber::F2), BarAction::Accept, ModeUpdate, 0},
        {"A", BarAction::Accept, ModeUpdate, 0},
        {"ﾁ", BarAction::Accept, ModeUpdate, 0},
        {fkey(KeyNumber::F3), BarAction::Accept, ModeResults, 0},
        {"ｽ", BarAction::Accept, ModeResults, 0},
        {fkey(KeyNumber::F4), BarAction::Accept, ModeEstimates, 0},
        {"k", BarAction::Accept, ModeEstimates, 0},
        {"ﾉ", BarAction::Accept, ModeEstimates, 0},
        {fkey(KeyNumber::F5), BarAction::Accept, ModeGraphSettings, 0},
        {"ｷ", BarAction::Accept, ModeGraphSettings, 0},
        {fkey(KeyNumber::F6), BarAction::Accept, ModeLoad, 0},
        {"ﾘ", BarAction::Accept, ModeLoad, 0},
        {fkey(KeyNumber::F7), BarAction::Accept, ModeSave, 0},
        {"s", BarAction::Accept, ModeSave, 0},
        {"ﾄ", BarAction::Accept, ModeSave, 0},
        {fkey(KeyNumber::F10), BarAction::Accept, ModePrint, 0},
        {"ｾ", BarAction::Accept, ModePrint, 0},
        {fkey(KeyNumber::ShiftF5), BarAction::Accept, ModeDraw, 0},
        {fkey(KeyNumber::ShiftF6), BarAction::Accept, ModeLoadDraw, 0},
        {fkey(KeyNumber::ShiftF7), BarAction::Accept, ModeSaveQuit, 0},
        {"\x1b", BarAction::Quit, 0, 0},
        {"q", BarAction::Quit, 0, 0},
        {"ﾀ", BarAction::Quit, 0, 0},
        {fkey(KeyNumber::ShiftF2), BarAction::EditFileName, 0, 0},
        {" ", BarAction::PaperView, 0, 0},
        {fkey(KeyNumber::Home), BarAction::FullView, 0, 0},
        {fkey(KeyNumber::F8), BarAction::Ignore, 0, 0},
        {fkey(KeyNumber::F9), BarAction::ExportGraph, 0, 0},
        {"e", BarAction::ExportGraph, 0, 0},
        {"ｲ", BarAction::ExportGraph, 0, 0},
        {fkey(KeyNumber::ShiftF3), BarAction::Ignore, 0, 0},
        {"Y", BarAction::Ignore, 0, 0},
        {"ﾝ", BarAction::Ignore, 0, 0},
        {"\r", BarAction::Ignore, 0, 0},
    };
    for (const auto& c : cases) {
        const BarKey bar = commandBarKey(c.key);
        EXPECT_EQ(bar.action, c.action) << c.key;
        EXPECT_EQ(bar.mode, c.mode) << c.key;
        EXPECT_EQ(bar.saveMode, c.saveMode) << c.key;
    }
}

TEST(CommandKeys, InitialMenuOffersOnlyNewLoadAndQuit) {
    const struct {
        Key key;
        MenuAction action;
        int16_t mode;
    } cases[] = {
        {fkey(KeyNumber::F1), MenuAction::Accept, ModeNew},
        {"n", MenuAction::Accept, ModeNew},
        {"ﾐ", MenuAction::Accept, ModeNew},
        {fkey(KeyNumber::F6), MenuAction::Accept, ModeLoad},
        {"L", MenuAction::Accept, ModeLoad},
        {"ﾘ", MenuAction::Accept, ModeLoad},
        {fkey(KeyNumber::ShiftF6), MenuAction::Accept, ModeLoadDraw},
        {"\x1b", MenuAction::Quit, 0},
        {"Q", MenuAction::Ignore, 0},
        {fkey(KeyNumber::F2), MenuAction::Ignore, 0},
        {fkey(KeyNumber::F8), MenuAction::Ignore, 0},
        {fkey(KeyNumber::F9), MenuAction::Ignore, 0},
        {fkey(KeyNumber::ShiftF1), MenuAction::Ignore, 0},
        {"S", MenuAction::Ignore, 0},
    };
    for (const auto& c : cases) {
        const MenuKey menu = initialMenuKey(c.key);
        EXPECT_EQ(menu.action, c.action) << c.key;
        EXPECT_EQ(menu.mode, c.mode) << c.key;
    }
}

}  // namespace
