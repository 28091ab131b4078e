#include "shell/frame/graph_export.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphExportName, DefaultIsTheDocumentsBaseNameAsPng) {
    EXPECT_EQ(exportDefaultName(text12("DEMO    .QD3")), "DEMO.PNG");
    EXPECT_EQ(exportDefaultName(text12("NEW_FILE.QD3")), "NEW_FILE.PNG");
    EXPECT_EQ(exportDefaultName(text12("        .QD3")), "GRAPH.PNG");
}

TEST(GraphExportName, TypedNamesAndWhatTheyChoose) {
    const struct {
        const char* typed;
        ExportNameProblem problem;
        const char* name;
        PictureFormat format;
    } cases[] = {
        {"demo.png  ", ExportNameProblem::None, "DEMO.PNG", PictureFormat::Png},
        {"Demo.Svg", ExportNameProblem::None, "DEMO.SVG", PictureFormat::Svg},
        {"FIG1.PDF", ExportNameProblem::None, "FIG1.PDF", PictureFormat::Pdf},
        {"PLAIN", ExportNameProblem::None, "PLAIN.PNG", PictureFormat::Png},
        {"グラフ.PDF", ExportNameProblem::None, "グラフ.PDF", PictureFormat::Pdf},
        {"", ExportNameProblem::Empty, "", PictureFormat::Png},
        {"   ", ExportNameProblem::Empty, "", PictureFormat::Png},
        {"DEMO.JPG", ExportNameProblem::BadExtension, "", PictureFormat::Png},
        {"DEMO.", ExportNameProblem::BadName, "", PictureFormat::Png},
        {"A*B.PNG", ExportNameProblem::BadName, "", PictureFormat::Png},
        {"TOOLONGNAME.PNG", ExportNameProblem::BadName, "", PictureFormat::Png},
        {"A.B.PNG", ExportNameProblem::BadName, "", PictureFormat::Png},
        {"A B.PNG", ExportNameProblem::BadName, "", PictureFormat::Png},
    };
    for (const auto& c : cases) {
        const ExportName result = exportNameOf(c.typed);
        EXPECT_EQ(result.problem, c.problem) << c.typed;
        EXPECT_EQ(result.name, c.name) << c.typed;
        if (c.problem == ExportNameProblem::None) {
            EXPECT_EQ(result.format, c.format) << c.typed;
        }
    }
}

}  // namespace
