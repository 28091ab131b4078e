#include <filesystem>
#include <fstream>

#include "shell_run.h"
#include "support/picture_files.h"

namespace {

namespace fs = std::filesystem;

const char* TIME = "2024-01-02T09:05:30";
const std::string DATA = VELNA_TEST_DATA;

class ExportRun : public ShellRun {
protected:
    ExportRun() {
        fs::create_directories(dir / "home");
        variables["HOME"] = (dir / "home").string();
        variables["TEMP"] = "B:\\";
    }
    void place(const std::string& source, const std::string& name) {
        fs::copy_file(source, dir / "a" / name, fs::copy_options::overwrite_existing);
    }
    int exportFile(const std::vector<std::string>& args) {
        std::vector<std::string> all = {VELNA_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        return spawn(all);
    }
    RgbPicture png(const fs::path& path) const {
        RgbPicture picture;
        EXPECT_TRUE(read_rgb_png(path.string(), picture)) << path;
        return picture;
    }
    RgbPicture snapPicture(const std::string& name) const { return png(dir / ("snap-" + name + ".png")); }
    // Everything in drive A: but the fixtures the test put there.
    std::vector<std::string> leftInA(const std::vector<std::string>& placed) const {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir / "a")) {
            const std::string name = entry.path().filename().string();
            if (std::find(placed.begin(), placed.end(), name) == placed.end()) left.push_back(name);
        }
        return left;
    }
    int stderrLines() const {
        const std::string text = read("stderr.txt");
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    static bool rasterisers() { return tool_available("rsvg-convert") && tool_available("pdftocairo"); }
};

// A picture at scale s against the 640 x 400 one it enlarges.
int dotsNotEnlarged(const RgbPicture& big, const RgbPicture& small, int scale) {
    if (big.width != small.width * scale || big.height != small.height * scale) return -1;
    int wrong = 0;
    for (int y = 0; y < big.height; ++y) {
        for (int x = 0; x < big.width; ++x) wrong += big.at(x, y) != small.at(x / scale, y / scale);
    }
    return wrong;
}

// The full view shows the whole plane, so its snap is the graph as the
// draw mode leaves it; the export of the same file equals it dot for dot,
// in either colours, and its enlargement is nearest neighbour.
TEST_F(ExportRun, PngEqualsTheFullViewOfTheDrawModeDotForDot) {
    place(DATA + "/datafile/GROWTH.QD3", "GROWTH.QD3");
    ASSERT_EQ(run("S-F5 HOME SNAP:screen SPACE SNAP:paper", {"GROWTH.QD3"}, TIME), 3) << read("stderr.txt");
    ASSERT_EQ(exportFile({"--export=screen.png", "--colours=screen", "--scale=1", "GROWTH.QD3"}), 0)
        << read("stderr.txt");
    ASSERT_EQ(exportFile({"--export=paper.png", "--scale=1", "GROWTH.QD3"}), 0) << read("stderr.txt");
    ASSERT_EQ(exportFile({"--export=big.PNG", "GROWTH.QD3"}), 0) << read("stderr.txt");
    const RgbPicture paper = png(dir / "a" / "paper.png");
    EXPECT_TRUE(paper.colour_mapped);
    EXPECT_EQ(dotsNotEnlarged(png(dir / "a" / "screen.png"), snapPicture("screen"), 1), 0);
    EXPECT_EQ(dotsNotEnlarged(paper, snapPicture("paper"), 1), 0);
    EXPECT_EQ(paper.at(0, 0), 0xFFFFFFu) << "the paper's ground is white";
    EXPECT_EQ(dotsNotEnlarged(png(dir / "a" / "big.PNG"), paper, 2), 0);
    EXPECT_EQ(read("stderr.txt"), "");
}

// Every graph of the fixtures and of the samples, in every format: the vector pictures,
// rasterised at one pixel a unit, differ from the PNG only at the edges
// where smoothing blends colours.
TEST_F(ExportRun, EveryFixtureGraphExportsAndItsVectorPicturesMatchThePng) {
    if (!rasterisers()) GTEST_SKIP() << "rsvg-convert or pdftocairo missing";
    std::vector<fs::path> fixtures;
    for (const std::string& folder :
         {DATA + "/datafile", DATA + "/textconv", std::string(VELNA_SOURCE_DIR) + "/samples"}) {
        for (const auto& entry : fs::directory_iterator(folder)) fixtures.push_back(entry.path());
    }
    std::sort(fixtures.begin(), fixtures.end());
    int exported = 0;
    for (const fs::path& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        const std::string name = fixture.filename().string();
        place(fixture.string(), name);
        const int status = exportFile({"--export=out.png", "--scale=1", name});
        if (status != 0) {
            // A file the program cannot read is refused in one line, and no
            // picture appears.
            EXPECT_EQ(status, 1);
            EXPECT_EQ(stderrLines(), 1) << read("stderr.txt");
            EXPECT_FALSE(fs::exists(dir / "a" / "out.png"));
            fs::remove(dir / "a" / name);
            continue;
        }
        ++exported;
        ASSERT_EQ(exportFile({"--export=out.svg", name}), 0) << read("stderr.txt");
        ASSERT_EQ(exportFile({"--export=out.pdf", name}), 0) << read("stderr.txt");
        const RgbPicture dots = png(dir / "a" / "out.png");
        ASSERT_TRUE(rasterise_svg((dir / "a" / "out.svg").string(), (dir / "svg.png").string()));
        ASSERT_TRUE(rasterise_pdf((dir / "a" / "out.pdf").string(), (dir / "pdf").string()));
        for (const char* raster : {"svg.png", "pdf.png"}) {
            const PictureDifference d = compare_pictures(dots, png(dir / raster));
            EXPECT_EQ(d.faults, 0) << raster << ": first at " << d.first_fault_x << "," << d.first_fault_y;
        }
        for (const char* out : {"out.png", "out.svg", "out.pdf"}) fs::remove(dir / "a" / out);
        fs::remove(dir / "a" / name);
        EXPECT_EQ(leftInA({}), std::vector<std::string>{});
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "b"), fs::directory_iterator()), 1)
            << "temporary files left in TEMP";
    }
    EXPECT_GE(exported, 8);
}

TEST_F(ExportRun, WrongCommandLinesAndFailedWritesSayWhyAndLeaveNothing) {
    place(DATA + "/datafile/SMALL.QD3", "SMALL.QD3");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {{"--export=out.jpg", "SMALL.QD3"}, 2},
        {{"--export=out.png", "--scale=9", "SMALL.QD3"}, 2},
        {{"--export=out.png", "--colours=sepia", "SMALL.QD3"}, 2},
        {{"--export=out.png", "--headless", "SMALL.QD3"}, 2},
        {{"--export=out.png"}, 2},
        {{"--export=out.png", "MISSING.QD3"}, 1},
        {{"--export=no/such/dir/out.png", "SMALL.QD3"}, 1},
        {{"--export=" + (dir / "a").string(), "SMALL.QD3"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(exportFile(c.args), c.status);
        EXPECT_EQ(stderrLines(), 1) << read("stderr.txt");
        EXPECT_EQ(read("stderr.txt").rfind("velna: ", 0), 0u) << read("stderr.txt");
        EXPECT_EQ(leftInA({"SMALL.QD3"}), std::vector<std::string>{});
    }
    // A directory of the picture's name is not replaced.
    fs::create_directory(dir / "a" / "taken.pdf");
    EXPECT_EQ(exportFile({"--export=taken.pdf", "SMALL.QD3"}), 1);
    EXPECT_TRUE(fs::is_directory(dir / "a" / "taken.pdf"));
    EXPECT_EQ(leftInA({"SMALL.QD3", "taken.pdf"}), std::vector<std::string>{});
}

// f･9 over the graph offers the document's name with ".PNG", writes the
// picture of the view on the screen into the data directory, says so, and
// leaves the graph as it was.
TEST_F(ExportRun, F9OnTheGraphWritesThePictureIntoTheDataDirectory) {
    place(DATA + "/datafile/GROWTH.QD3", "GROWTH.QD3");
    ASSERT_EQ(run("S-F5 SNAP:before HOME SNAP:full ESC F9 END SNAP:asked ENTER SNAP:told WAIT:3",
                  {"GROWTH.QD3"}, TIME),
              3)
        << read("stderr.txt");
    EXPECT_EQ(snapLine("before", 25).substr(65, 6), "E:出力");
    EXPECT_NE(snapLine("asked", 25).find("出力ファイル名 (拡張子 PNG/SVG/PDF) : GROWTH.PNG"),
              std::string::npos)
        << snapLine("asked", 25);
    EXPECT_NE(snapLine("told", 25).find("GROWTH.PNG に出力しました ...."), std::string::npos)
        << snapLine("told", 25);
    EXPECT_EQ(snap("end"), snap("before"));
    EXPECT_EQ(dotsNotEnlarged(snapPicture("end"), snapPicture("before"), 1), 0);
    EXPECT_EQ(dotsNotEnlarged(png(dir / "a" / "GROWTH.PNG"), snapPicture("full"), 2), 0);
}

TEST_F(ExportRun, F9AsksBeforeReplacingAndRefusesOtherKindsOfFile) {
    place(DATA + "/datafile/GROWTH.QD3", "GROWTH.QD3");
    std::ofstream(dir / "a" / "GROWTH.SVG") << "old";
    // A name without an extension is a PNG; a JPG is refused and edited
    // again; an existing SVG is kept when N is answered; ESC gives up.
    // F8 after each message is the key its last look at the keyboard takes
    // away; on the bar it would do nothing either.
    ASSERT_EQ(run("S-F5 F9 DEL DEL DEL DEL DEL DEL DEL DEL DEL DEL \"PLAIN\" ENTER WAIT:3 F8 F9 END BS BS BS "
                  "\"JPG\" "
                  "ENTER SNAP:refused WAIT:3 F8 END BS BS BS \"SVG\" ENTER SNAP:question \"N\" ESC SNAP:bar",
                  {"GROWTH.QD3"}, TIME),
              3)
        << read("stderr.txt");
    EXPECT_TRUE(fs::exists(dir / "a" / "PLAIN.PNG"));
    EXPECT_NE(snapLine("refused", 25).find("拡張子は PNG、SVG、PDF のどれかです ...."), std::string::npos)
        << snapLine("refused", 25);
    EXPECT_NE(snapLine("question", 25).find("同名ファイルがあります。上書きしますか (Y/N)?"),
              std::string::npos)
        << snapLine("question", 25);
    EXPECT_EQ(read("a/GROWTH.SVG"), "old");
    EXPECT_EQ(snapLine("bar", 25).substr(65, 6), "E:出力");
}

// In the paper view the picture takes the paper's colours.
TEST_F(ExportRun, F9InThePaperViewWritesThePaperColours) {
    place(DATA + "/datafile/GROWTH.QD3", "GROWTH.QD3");
    ASSERT_EQ(run("S-F5 SPACE F9 DEL DEL DEL DEL DEL DEL \"PAPER\" ENTER WAIT:3", {"GROWTH.QD3"}, TIME), 3)
        << read("stderr.txt");
    ASSERT_EQ(exportFile({"--export=batch.png", "GROWTH.QD3"}), 0) << read("stderr.txt");
    EXPECT_EQ(dotsNotEnlarged(png(dir / "a" / "PAPER.PNG"), png(dir / "a" / "batch.png"), 1), 0);
}

}  // namespace
