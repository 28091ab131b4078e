#include <gtest/gtest.h>

#include "console/dialog_frame.h"
#include "console/edit_field.h"
#include "console_harness.h"

namespace {

class FepControlTest : public harness::ConsoleTest {};

TEST_F(FepControlTest, CommandsInEitherCaseSwitchAndOthersDoNothing) {
    struct Step {
        const char* command;
        bool onAfter;
    };
    for (const Step step :
         {Step{"ON", true}, Step{"OFF", false}, Step{"on", true}, Step{"off", false}, Step{"On", true},
          Step{"ONX", true}, Step{"", true}, Step{"oFf", false}, Step{" ON", false}, Step{"ﾝ", false}}) {
        FepControl(step.command);
        EXPECT_EQ(fep_is_on(), step.onAfter) << "after \"" << step.command << "\"";
    }
}

class ScrollGraphicsTest : public harness::ConsoleTest {};

TEST_F(ScrollGraphicsTest, PlaneMovesByTheDotsGiven) {
    gfx_pset(100, 300, 5);
    gfx_pset(0, 0, 6);
    ScrollGraphics(0, -20);
    EXPECT_EQ(gfx_point(100, 280), 5);
    EXPECT_EQ(gfx_point(100, 300), 0);
    EXPECT_EQ(gfx_point(0, 0), 0) << "the top rows left the plane";
    EXPECT_EQ(gfx_point(100, 399), 0) << "the uncovered rows are cleared";
    ScrollGraphics(30, 5);
    EXPECT_EQ(gfx_point(130, 285), 5);
}

}  // namespace
