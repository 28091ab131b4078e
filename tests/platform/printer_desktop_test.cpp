// Where a job goes when the desktop's printers take it: laid out as PDF or
// PNG pages for a path, a command or CUPS, or a PDF in the start directory.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_dir_fixture.h"
#include "platform/printer.h"
#include "platform/printer_sink.h"

namespace {

// A PC-PR201 job of two pages.
const std::string TWO_PAGES =
    "\x1b"
    "c1A\r\n\fB\r\n";

class DesktopPrinter : public ::testing::Test {
protected:
    void SetUp() override { printer_reset(); }
    void TearDown() override { printer_reset(); }

    PrintOutcome print(const std::string& job) {
        printer_job_begin();
        printer_write(job);
        return printer_job_end();
    }

    HostDir temp_;
    // No test may reach a CUPS of the machine's.
    ScopedEnv cups_{"CUPS_SERVER", temp_.at("no-cups.sock").c_str()};
};

TEST_F(DesktopPrinter, APathGetsOnePdfOrOnePngAPage) {
    ScopedEnv sink("VELNA_PRINTER", temp_.at("out.png").c_str());
    {
        ScopedEnv format("VELNA_PRINTER_FORMAT", "png");
        EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Printed);
        EXPECT_TRUE(temp_.read("out-1.png").starts_with("\x89PNG"));
        EXPECT_TRUE(temp_.read("out-2.png").starts_with("\x89PNG"));
        EXPECT_FALSE(temp_.exists("out-3.png"));
        EXPECT_FALSE(temp_.exists("out.png"));
    }
    ScopedEnv other("VELNA_PRINTER", temp_.at("out.pdf").c_str());
    ScopedEnv format("VELNA_PRINTER_FORMAT", "pdf");
    // A second job replaces the first: two PDFs in one file would be none.
    EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Printed);
    EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Printed);
    const std::string pdf = temp_.read("out.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_EQ(pdf.find("%PDF-", 1), std::string::npos);
    EXPECT_TRUE(printer_job_files().empty()) << "a set printer's file is named by the user";
}

TEST_F(DesktopPrinter, ACommandReadsThePdfAndItsFailureFailsThePrint) {
    ScopedEnv format("VELNA_PRINTER_FORMAT", "pdf");
    {
        const std::string command = "|cat > " + temp_.at("piped.pdf");
        ScopedEnv sink("VELNA_PRINTER", command.c_str());
        EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Printed);
        EXPECT_TRUE(temp_.read("piped.pdf").starts_with("%PDF-"));
    }
    ScopedEnv sink("VELNA_PRINTER", "|cat > /dev/null; exit 3");
    EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Failed);
    ScopedEnv missing("VELNA_PRINTER", temp_.at("no/such/dir/out.pdf").c_str());
    EXPECT_EQ(print(TWO_PAGES), PrintOutcome::NotOpened);
}

TEST_F(DesktopPrinter, AFormatItDoesNotKnowIsAPrinterThatCannotBeReached) {
    ScopedEnv sink("VELNA_PRINTER", temp_.at("out").c_str());
    ScopedEnv format("VELNA_PRINTER_FORMAT", "postscript");
    printer_job_begin();
    EXPECT_EQ(printer_write(TWO_PAGES), DosError::DeviceUnavailable);
    EXPECT_EQ(printer_job_end(), PrintOutcome::NotOpened);
    EXPECT_FALSE(temp_.exists("out"));
}

TEST_F(DesktopPrinter, WithNothingSetAndNoCupsEachJobIsANamedPdfInTheStartDirectory) {
    ScopedEnv sink("VELNA_PRINTER", nullptr);
    ScopedEnv format("VELNA_PRINTER_FORMAT", nullptr);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(temp_.path());
    EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Printed);
    const std::vector<std::string> first = printer_job_files();
    EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Printed);
    const std::vector<std::string> second = printer_job_files();
    std::filesystem::current_path(before);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0], second[0]);
    for (const std::string& name : {first[0], second[0]}) {
        EXPECT_TRUE(name.starts_with("velna-") && name.ends_with(".pdf")) << name;
        EXPECT_EQ(name.size(), std::string("velna-20240101-120000-1.pdf").size()) << name;
        EXPECT_TRUE(temp_.read(name).starts_with("%PDF-"));
    }
}

TEST_F(DesktopPrinter, LpGetsTheQueueQuotedAndRawJobsUnfiltered) {
    EXPECT_EQ(lp_command("", PrinterFormat::Pdf), "exec lp -s -t velna --");
    EXPECT_EQ(lp_command("Office", PrinterFormat::Pdf), "exec lp -s -t velna -d 'Office' --");
    EXPECT_EQ(lp_command("it's", PrinterFormat::Raw), "exec lp -s -t velna -o raw -d 'it'\\''s' --");
}

TEST_F(DesktopPrinter, LpWithoutARunningCupsFailsThePrint) {
    if (::access("/usr/bin/lp", X_OK) != 0) GTEST_SKIP() << "no lp here";
    EXPECT_EQ(cups_default_destination(), "");
    for (const char* setting : {"lp", "lp:nosuch"}) {
        ScopedEnv sink("VELNA_PRINTER", setting);
        EXPECT_EQ(print(TWO_PAGES), PrintOutcome::Failed) << setting;
    }
}

}  // namespace
