#include <gtest/gtest.h>

#include <string>

#include "platform/clipboard.h"
#include "platform/machine.h"

namespace {

class DesktopClipboard final : public FrontEnd {
public:
    void pump(WaitKind, int64_t) override {}
    int64_t now_seconds() override { return 0; }
    bool has_clipboard() const override { return true; }
    std::string clipboard_utf8() override { return text; }
    bool set_clipboard_utf8(const std::string& utf8) override {
        text = utf8;
        return accepts;
    }
    std::string text;
    bool accepts = true;
};

TEST(Clipboard, TextCrossesToTheDesktopAsUtf8AndBack) {
    DesktopClipboard desktop;
    machine_set_front_end(&desktop);
    EXPECT_TRUE(clipboard_set_text("濃度\t1.5"));
    const std::u8string copied = u8"濃度\t1.5";
    EXPECT_EQ(desktop.text, std::string(copied.begin(), copied.end()));
    // A byte-order mark goes; each character the program cannot hold becomes
    // one "?", so the columns of a pasted table stay where they were.
    const std::u8string pasted = u8"\uFEFFa\t\U0001F600\t한\tｱ";
    desktop.text.assign(pasted.begin(), pasted.end());
    EXPECT_EQ(clipboard_get_text(), "a\t?\t?\tｱ");
    desktop.accepts = false;
    EXPECT_FALSE(clipboard_set_text("x"));
    machine_set_front_end(nullptr);
}

TEST(Clipboard, WithoutADesktopTheMachineKeepsItsOwn) {
    machine_set_front_end(nullptr);
    EXPECT_TRUE(clipboard_set_text("1\t2"));
    EXPECT_EQ(clipboard_get_text(), "1\t2");
}

}  // namespace
