// Printing on a desktop: a private CUPS with a queue that writes its jobs
// into a file, and the PDF file that a desktop without a printer gets.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";
const std::string FOUR_ROWS =
    "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER \"3\" ENTER \"7\" ENTER \"4\" ENTER \"9\" "
    "ENTER ";
// The results screen prints its listing with P; the key typed while it
// prints ends the run.
const std::string PRINT_RESULTS = FOUR_ROWS + "F3 \"P\"";

// A queue's backend in the scheduler's own program directory: the file
// backend of CUPS writes nothing for a raw queue, so this one copies each
// job into the file its device names.
const char* FILE_BACKEND =
    "#!/bin/sh\n"
    "[ $# -eq 0 ] && exit 0\n"
    "out=\"${DEVICE_URI#velnafile:}\"\n"
    "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi && mv \"$out.part\" "
    "\"$out\"\n";

class PrintDesktop : public ShellRun {
protected:
    ~PrintDesktop() override {
        if (cupsd_ > 0) {
            ::kill(cupsd_, SIGTERM);
            int status = 0;
            ::waitpid(cupsd_, &status, 0);
        }
    }

    void write(const std::filesystem::path& path, const std::string& text) const {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    int cups(const std::vector<std::string>& args) const {
        return process::run(
            {args, {"CUPS_SERVER=" + socket_.string()}, (cups_ / "log" / "tools.txt").string()});
    }

    // Starts a scheduler of the test's own on a socket in the scratch
    // directory, with queue q writing into out/job.pdf; false when it
    // cannot be started here.
    bool startCups() {
        cups_ = dir / "cups";
        socket_ = cups_ / "cups.sock";
        for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "bin/backend"})
            std::filesystem::create_directories(cups_ / sub);
        std::filesystem::permissions(dir, std::filesystem::perms::all, std::filesystem::perm_options::add);
        std::filesystem::permissions(cups_ / "out",
                                     std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/cups")) {
            if (entry.path().filename() == "backend") continue;
            std::error_code ignored;
            std::filesystem::create_symlink(entry.path(), cups_ / "bin" / entry.path().filename(), ignored);
        }
        write(cups_ / "bin" / "backend" / "velnafile", FILE_BACKEND);
        std::filesystem::permissions(cups_ / "bin" / "backend" / "velnafile",
                                     std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec |
                                         std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec);
        const std::string root = cups_.string();
        write(cups_ / "etc" / "cupsd.conf",
              "Listen " + socket_.string() +
                  "\nLogLevel warn\nBrowsing Off\nWebInterface No\n"
                  "DefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                  "  </Limit>\n</Policy>\n");
        write(cups_ / "etc" / "cups-files.conf",
              "ServerRoot " + root + "/etc\nServerBin " + root + "/bin\nRequestRoot " + root +
                  "/spool\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nTempDir " + root +
                  "/spool/tmp\nErrorLog " + root + "/log/error_log\nAccessLog " + root +
                  "/log/access_log\nPageLog " + root + "/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n");
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::string conf = root + "/etc/cupsd.conf";
            const std::string files = root + "/etc/cups-files.conf";
            ::execlp("cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid < 0) return false;
        cupsd_ = pid;
        for (int tries = 0; tries < 100; ++tries) {
            int status = 0;
            if (::waitpid(cupsd_, &status, WNOHANG) == cupsd_) {
                cupsd_ = -1;
                return false;
            }
            if (std::filesystem::exists(socket_) && cups({"lpstat", "-r"}) == 0) {
                return cups({"lpadmin", "-p", "q", "-E", "-v",
                             "velnafile:" + (cups_ / "out" / "job.pdf").string(), "-m", "raw"}) == 0;
            }
            ::usleep(100000);
        }
        return false;
    }

    // The queue hands its job to the file a moment after lp has returned.
    std::string queuedJob() const {
        const std::filesystem::path job = cups_ / "out" / "job.pdf";
        for (int tries = 0; tries < 200 && !std::filesystem::exists(job); ++tries) ::usleep(100000);
        std::ifstream in(job, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::vector<std::string> pdfsInStartDirectory() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "a")) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("velna-") && name.ends_with(".pdf")) names.push_back(name);
        }
        return names;
    }

    std::filesystem::path cups_;
    std::filesystem::path socket_;
    pid_t cupsd_ = -1;
};

TEST_F(PrintDesktop, WithoutAPrinterOrCupsEachJobIsAPdfInTheStartDirectory) {
    variables["CUPS_SERVER"] = (dir / "no-cups.sock").string();
    ASSERT_EQ(run(PRINT_RESULTS, {"-X"}, TIME), 3) << read("stderr.txt");
    const std::vector<std::string> names = pdfsInStartDirectory();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].size(), std::string("velna-20240102-090530-1.pdf").size()) << names[0];
    EXPECT_TRUE(read("a/" + names[0]).starts_with("%PDF-"));
    EXPECT_NE(read("trace.txt").find("print end"), std::string::npos);
}

TEST_F(PrintDesktop, LpQueueDefaultAndMissingQueueThroughAPrivateCups) {
    if (!startCups()) GTEST_SKIP() << "cupsd cannot be started here";
    variables["CUPS_SERVER"] = socket_.string();

    variables["VELNA_PRINTER"] = "lp:q";
    ASSERT_EQ(run(PRINT_RESULTS, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_NE(read("trace.txt").find("print end"), std::string::npos) << read("stderr.txt");
    EXPECT_TRUE(queuedJob().starts_with("%PDF-"));
    std::filesystem::remove(cups_ / "out" / "job.pdf");

    // With q the default destination, a desktop that sets no printer prints
    // there and leaves no file behind.
    ASSERT_EQ(cups({"lpadmin", "-d", "q"}), 0);
    variables.erase("VELNA_PRINTER");
    ASSERT_EQ(run(PRINT_RESULTS, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_TRUE(queuedJob().starts_with("%PDF-"));
    EXPECT_TRUE(pdfsInStartDirectory().empty());

    // A queue CUPS does not know fails the print, as does one on a server
    // that is not running.
    variables["VELNA_PRINTER"] = "lp:nosuch";
    ASSERT_EQ(run(PRINT_RESULTS, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_NE(read("trace.txt").find("print failed"), std::string::npos);
    variables["CUPS_SERVER"] = (dir / "no-cups.sock").string();
    variables["VELNA_PRINTER"] = "lp";
    ASSERT_EQ(run(PRINT_RESULTS, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_NE(read("trace.txt").find("print failed"), std::string::npos);
}

}  // namespace
