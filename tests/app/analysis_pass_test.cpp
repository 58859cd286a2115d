/*
 * Runs full and incremental analysis passes against a recording platform. Through the program's
 * pass observer, it records a snapshot of the pass flags, sky jump rows and two grid sizes each
 * time a module starts. Comparing those snapshots shows the fixed module order and what each mode
 * resets before its first module. The tests also check when the alert balloon appears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/analysis_pass.h"
#include "widgets/recording_platform.h"
#include "support/temp_home.h"
#include "widgets/ui_models.h"

namespace pk {
namespace {

// Snapshot taken as one module of the pass begins, so the first entry shows what the pass changed
// before any module ran.
struct PassStep {
  std::string module;
  PassMode mode;
  int skyFullRun, skyJumpRows, killFullRun;
  int killGridRows, jumpGridRows;  // row counts of the two grids a full run empties first
  bool operator==(const PassStep&) const = default;
};

struct AnalysisPassTest : testing::Test {
  test::TempHome home;
  RecordingPlatform platform;
  Program program{platform, home.Path()};
  std::vector<PassStep> steps;

  void SetUp() override {
    platform.SetScreen({1280, 800});
    // Each call appends one step, so the step count equals the number of modules entered across
    // every pass a test runs.
    program.passObserver = [this](std::string_view module, PassMode mode) {
      steps.push_back({std::string(module), mode, program.plans.SkyFullRun, static_cast<int>(program.plans.SkyJumpRows.size()),
                       program.kills.FullRun, Main().Get<GridModel>("高级表格_杀一码").RowCount(),
                       Main().Get<GridModel>("高级表格_天空AB跳").RowCount()});
    };
  }
  UiWindow& Main() { return program.ui().Window("MainWindow"); }
};

// The fourteen modules, in the order both pass modes must enter them.
const std::vector<std::string> kSequence = {
    "ResetRecommendations", "CountHotNumbers",  "UpdateChampionOmission", "UpdateCombinationOmission",
    "UpdateAttributeGroups", "RunTrendPlans",   "RunSkyPlans",            "RunKillFeedPlan",
    "RunKillFormulas",       "ShowRecommendations", "ShowAlertBalloon",   "LogRecommendations",
    "ShowTrendCurves",       "FillExtremeLists"};

TEST_F(AnalysisPassTest, FullRunEmptiesTwoGridsSetsFlagsAndRunsEveryModuleInOrder) {
  Main().Get<GridModel>("高级表格_杀一码").SetRowCount(7);
  Main().Get<GridModel>("高级表格_天空AB跳").SetRowCount(9);
  program.plans.SkyJumpRows.resize(4);
  program.app.AlertText = "结果：03";

  RunFull(program);

  // Both grids are down to their header rows before the first module runs.
  ASSERT_EQ(steps.size(), kSequence.size());
  // A full run sets both full-run flags to 1, drops the four sky jump rows to 0, and cuts the
  // grids of 7 and 9 rows down to 1 each.
  EXPECT_EQ(steps[0], (PassStep{kSequence[0], PassMode::Full, 1, 0, 1, 1, 1}));
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].module, kSequence[i]) << i;
    EXPECT_EQ(steps[i].mode, PassMode::Full) << i;
  }
  const auto shown = Main().Get<BalloonModel>("气球提示框1").Shown();
  ASSERT_EQ(shown.size(), 1u);
  // With the 1280x800 screen from SetUp, the balloon is expected at 1180,760, which is 100 in from
  // the right edge and 40 up from the bottom, carrying the alert text unchanged.
  EXPECT_EQ(shown[0], (BalloonShow{1180, 760, program.app.AlertText}));
}

TEST_F(AnalysisPassTest, IncrementalRunKeepsSkyGridRowAndGrids) {
  Main().Get<GridModel>("高级表格_天空AB跳").SetRowCount(9);
  program.plans.SkyFullRun = 1;
  program.kills.FullRun = 1;
  program.plans.SkyJumpRows.resize(5);

  RunIncremental(program);

  ASSERT_EQ(steps.size(), kSequence.size());
  // Incremental mode clears both flags that were 1, but keeps the five sky jump rows and the 9-row
  // jump grid as they were.
  EXPECT_EQ(steps[0], (PassStep{kSequence[0], PassMode::Incremental, 0, 5, 0, 1, 9}));
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].module, kSequence[i]) << i;
    EXPECT_EQ(steps[i].mode, PassMode::Incremental) << i;
  }
}

TEST_F(AnalysisPassTest, LockedScreenShowsNoBalloon) {
  program.app.Locked = 1;
  RunFull(program);
  RunIncremental(program);
  EXPECT_TRUE(Main().Get<BalloonModel>("气球提示框1").Shown().empty());
  // A locked screen still enters every module of both passes, 14 each; only the balloon is
  // withheld.
  EXPECT_EQ(steps.size(), 2 * kSequence.size());
}

}  // namespace
}  // namespace pk
