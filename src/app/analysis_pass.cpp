/*
 * Runs the analysis pass as a fixed sequence of fourteen modules over the program's records, from
 * resetting the recommendations, through the plan steps, to the displays and logs. RunFull first
 * cuts the kill-feed and sky-jump grids to one row and flags both plan sets as a full run.
 * RunIncremental clears those flags and leaves the grids as they are. When passObserver is set, it
 * sees each module's name and the mode just before that module runs.
 */
#include "app/analysis_pass.h"

#include "widgets/platform.h"
#include "widgets/ui_models.h"
#include "app/plan_steps.h"
#include "app/statistics_steps.h"
#include "presenters/kill_feed_grid.h"
#include "presenters/main_window_controls.h"
#include "presenters/sky_grids.h"

namespace pk {

namespace {

// The balloon near the screen corner with the pass's alert text; nothing while locked.
void ShowAlertBalloon(Program& program) {
  if (program.app.Locked != 0) return;
  const ScreenSize screen = program.platform.Screen();
  // The balloon is placed 100 pixels left of and 40 pixels above the screen's bottom-right corner;
  // on a 1920 by 1080 screen it shows at 1820, 1040.
  program.ui().Window(kMainWindow).Get<BalloonModel>(kAlertBalloon).Show(screen.width - 100, screen.height - 40,
                                                                        program.app.AlertText);
}

void RunModuleSequence(Program& program, PassMode mode) {
  // Each module is wrapped so that the observer is told before the module runs; the order of the
  // calls below is the pass's order.
  const auto step = [&](std::string_view name, auto&& module) {
    if (program.passObserver) program.passObserver(name, mode);
    module();
  };
  step("ResetRecommendations", [&] { ResetRecommendations(program); });
  step("CountHotNumbers", [&] { CountHotNumbers(program); });
  step("UpdateChampionOmission", [&] { UpdateChampionOmission(program, mode); });
  step("UpdateCombinationOmission", [&] { UpdateCombinationOmission(program, mode); });
  step("UpdateAttributeGroups", [&] { UpdateAttributeGroups(program, mode); });
  step("RunTrendPlans", [&] { RunTrendPlans(program); });
  step("RunSkyPlans", [&] { RunSkyPlans(program); });
  step("RunKillFeedPlan", [&] { RunKillFeedPlan(program); });
  step("RunKillFormulas", [&] { RunKillFormulas(program); });
  step("ShowRecommendations", [&] { ShowRecommendations(program); });
  step("ShowAlertBalloon", [&] { ShowAlertBalloon(program); });
  step("LogRecommendations", [&] { LogRecommendations(program, mode); });
  step("ShowTrendCurves", [&] { ShowTrendCurves(program); });
  step("FillExtremeLists", [&] { FillExtremeLists(program); });
}

}  // namespace

void RunFull(Program& program) {
  UiWindow& main = program.ui().Window(kMainWindow);
  main.Get<GridModel>(kKillFeedGrid).SetRowCount(1);
  main.Get<GridModel>(kSkyJumpGrid).SetRowCount(1);
  // The flags are set before the sequence so that every step of this pass reads them as a full
  // run; RunIncremental sets them back to 0.
  program.plans.SkyFullRun = 1;
  program.plans.SkyJumpRows.clear();
  program.kills.FullRun = 1;
  RunModuleSequence(program, PassMode::Full);
}

void RunIncremental(Program& program) {
  program.plans.SkyFullRun = 0;
  program.kills.FullRun = 0;
  RunModuleSequence(program, PassMode::Incremental);
}

}  // namespace pk
