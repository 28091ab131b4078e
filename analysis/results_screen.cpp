#include "analysis/results_screen.h"

#include <cmath>
#include <string>
#include <string_view>

#include "analysis/results_labels.h"
#include "console/sjis_text.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "document/model/mode_codes.h"
#include "document/model/number_text.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"
#include "shell/frame/command_bar.h"
#include "shell/frame/screen_frame.h"

namespace {

constexpr int FRAME_COLOUR = 9;
constexpr int BAND_COLUMN = 1;
constexpr int LABEL_COLUMN = 5;
constexpr int COLUMN_WIDTH = 9;

int seriesColumn(int p) {
    return COLUMN_WIDTH * p + 18;
}

// Graphics x of the left and right frame lines of series p.
int blockLeftDots(int p) {
    return 72 * p + 135;
}

int blockRightDots(int p) {
    return 72 * p + 207;
}

void drawFrame() {
    gfx_line(184, 32, 184, 302, FRAME_COLOUR);
    for (int i = 1; i <= 7; ++i) gfx_line(72 * i + 135, 32, 72 * i + 135, 366, FRAME_COLOUR);
    for (const int y : {95, 143, 191, 239, 303, 367}) gfx_line(23, y, 639, y, FRAME_COLOUR);
}

void drawLabels() {
    console_print_at(3, 1, app.colour(ColourRole::Heading) + COLOUR_REVERSE, std::string(26, ' '));
    console_print_at(3, 27, app.colour(ColourRole::WideDialogShadow) + COLOUR_REVERSE, std::string(54, ' '));
    const bool natural = app.naturalLog != 0;
    for (int line = RESULTS_FIRST_LINE; line <= RESULTS_LAST_LINE; ++line) {
        console_print_at(line, BAND_COLUMN, app.colour(ColourRole::Heading) + COLOUR_REVERSE,
                         resultsBand(line));
        console_print_at(line, LABEL_COLUMN, app.colour(ColourRole::Label), resultsLabel(line, natural));
    }
}

// A value the logarithm conversion could not produce is left out, as the
// trap of the screen would leave it out.
void printValue(int line, int column, double value) {
    if (!std::isfinite(value)) return;
    console_print_at(line, column, app.colour(ColourRole::Text), FormatScientific(value));
}

// The block of formula k starts on line 3k + 1 and at y = 48k.
void drawFormula(int p, int k, int column) {
    const int top = 48 * k;
    if (doc.fitStatus[k][p] == -1) {
        const int bottom = top + (k == 5 ? 63 : 47);
        gfx_line(blockRightDots(p), top, blockLeftDots(p), bottom, FRAME_COLOUR);
        return;
    }
    const ShownCoefficients shown =
        shownCoefficients(k, doc.coefA[k][p], doc.coefB[k][p], app.naturalLog != 0);
    printValue(3 * k + 1, column, shown.a);
    printValue(3 * k + 2, column, shown.b);
    const int rLine = k == 5 ? 19 : 3 * k + 3;
    const int rColour =
        doc.bestFormula[p] == k ? app.colour(ColourRole::Label) : app.colour(ColourRole::Text);
    if (std::isfinite(doc.corrR[k][p]))
        console_print_at(rLine, column, rColour, correlationText(doc.corrR[k][p]));
}

void drawSeries(int p) {
    const int column = seriesColumn(p);
    console_print_at(3, column, app.colour(ColourRole::Heading) + COLOUR_REVERSE,
                     FitText(logicalName(p).view(), COLUMN_WIDTH));
    if (doc.pointCount[p] == 0) return;
    for (int k = 1; k <= FORMULA_COUNT; ++k) drawFormula(p, k, column);
    // C belongs to the quadratic's block: a crossed-out fit has no C to show.
    if (doc.fitStatus[5][p] != -1) printValue(18, column, doc.coefC[p]);
    const SeriesStats& stats = doc.seriesStats[p];
    printValue(20, column, stats.minY);
    printValue(21, column, stats.maxY);
    printValue(22, column, stats.meanY);
    printValue(23, column, stats.sdY);
}

}  // namespace

void drawResultsTable() {
    app.currentMode = ModeResults;
    console_locate(KEEP, KEEP, 0);
    console_text_window(-1, -1);
    console_clear(ClearKind::TextAndGraphics);
    drawFrame();
    ShowTitleLine(ModeResults, 1);
    drawLabels();
    for (int p = 1; p <= doc.seriesCount; ++p) drawSeries(p);
}

void ResultsScreen() {
    drawResultsTable();
    app.nextMode = CommandBar();
}
