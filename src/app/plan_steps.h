#pragma once
// The plan steps of an analysis pass over a program: each runs its plan on the records,
// has the presenter show the result and runs the store writes it returned.
#include "app/program.h"

namespace pk {

void RunTrendPlans(Program& program);
// The nine-code kills come from the companion library.
void RunSkyPlans(Program& program);
// Runs inside its caller's hold of the draw lock.
void RunKillFeedPlan(Program& program);
void RunKillFormulas(Program& program);

// The click on "按钮_九码一刷新": the kill-number feed plan on a worker thread that takes
// the draw lock, so that it never runs while a pass writes the grid and the
// recommendations.
void RefreshKillFeedPlan(Program& program);
// Connects "按钮_九码一刷新".
void SetUpKillFeedRefresh(Program& program);

}  // namespace pk
