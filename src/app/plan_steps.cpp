/*
 * Adapts the plan modules to the program for the analysis pass. Each step runs its plan on the
 * program's records and hands the result to a main-window grid presenter, and the trend plans'
 * extreme changes go to the store. A button can also refresh the kill-feed plan on a worker that
 * first takes the draw lock.
 */
#include "app/plan_steps.h"

#include <mutex>

#include "app/extreme_writes.h"
#include "companion_client/companion_library.h"
#include "plans/kill_feed_plan.h"
#include "plans/kill_formulas.h"
#include "plans/sky_plans.h"
#include "plans/trend_plans.h"
#include "presenters/kill_feed_grid.h"
#include "presenters/kill_grid.h"
#include "presenters/main_window_controls.h"
#include "presenters/sky_grids.h"
#include "widgets/ui_models.h"

namespace pk {

namespace {

UiWindow& Main(Program& program) { return program.ui().Window(kMainWindow); }

}  // namespace

void RunTrendPlans(Program& program) {
  // The cast selects the plan overload that takes the records, so this call does not recurse into
  // itself.
  WriteStoredExtremes(program, RunTrendPlans(static_cast<Records&>(program)));
}

void RunSkyPlans(Program& program) {
  const SkyPlansUpdate update = RunSkyPlans(program, [&program](const std::string& draws, int slots, int offset) {
    return program.companion().Qelmora(draws, slots, offset);
  });
  SkyGridsView(Main(program)).Show(program.plans, update);
}

void RunKillFeedPlan(Program& program) {
  KillFeedGridView view(Main(program));
  // Prepare runs before the plan, so it happens even when no forecast comes back and Show is
  // skipped.
  view.Prepare();
  if (const std::optional<KillFeedForecast> forecast = RunKillFeedPlan(program, program.sources.killFeed)) {
    view.Show(*forecast);
  }
}

void RunKillFormulas(Program& program) {
  const KillFormulaUpdate update = UpdateKillFormulas(program.history, program.kills);
  KillGridView(Main(program)).Show(program.history, program.kills, update);
}

void RefreshKillFeedPlan(Program& program) {
  // The draw lock keeps this refresh from overlapping a pass that writes the same grid.
  program.workers.Start([&program] {
    std::lock_guard lock(program.drawLock);
    RunKillFeedPlan(program);
  });
}

void SetUpKillFeedRefresh(Program& program) {
  Main(program).Get<ButtonModel>(kKillFeedRefreshButton).OnClick([&program] { RefreshKillFeedPlan(program); });
}

}  // namespace pk
