#pragma once
// The sky plans replayed draw by draw: the jump plans from the champion gaps and the
// hot/cold flags of the newest draws, and the nine-code plan from the companion library's
// kills, each recommendation judged by the next draw as the two sky grids judge their rows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "backtest/hot_cold_flags.h"
#include "backtest/plan_rows.h"
#include "backtest/replay.h"
#include "plans/sky_jump_plans.h"

namespace pk {

class SkyJumpReplay {
 public:
  explicit SkyJumpReplay(PlanRows& rows);

  // Takes the next draw in and issues the plans' recommendations for the period after it.
  void Take(const ArchivedDraw& draw);

 private:
  PlanRows& rows_;
  std::array<size_t, kSkyJumpPlanCount> plans_{};
  std::vector<int32_t> gaps_;            // the newest champion gaps, oldest first
  HotColdTracker hotCold_;
  bool started_ = false;
  int previousChampion_ = 0;
  std::array<uint8_t, 10> previousNumbers_{};
  SkyJumpInputs inputs_;
  std::vector<SkyJumpIssue> issues_;
};

class SkyNineReplay {
 public:
  SkyNineReplay(PlanRows& rows, const ReplaySources& sources);

  void Take(const ArchivedDraw& draw);

 private:
  PlanRows& rows_;
  const ReplaySources& sources_;
  size_t plan_;
  int64_t taken_ = 0;
  std::vector<std::string> recentTexts_;  // "period n1 ... n10" of the newest draws, oldest first
  std::string input_;
};

}  // namespace pk
