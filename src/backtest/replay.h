#pragma once
// The backtest: every plan that needs nothing but draws, replayed over draws of the
// archive. Each plan's recommendation for a period is judged against that period's draw
// exactly as live tracking judges it, and followed with the bet plan generator's money.
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "model/records.h"
#include "store/draw_archive.h"

namespace pk {

// The bet plan generator's settings.
struct BetSettings {
  int numbers = 0;      // 号数: codes bought per period; 0 buys the plan's own codes
  int periods = 10;     // 期数: losing periods after which the multiplier starts again
  double factor = 2;    // 倍数: growth of the multiplier after a losing period
  double stake = 1;     // 单注金额: stake per code
};

// One point of a plan's cumulative profit.
struct ProfitPoint {
  int64_t period = 0;
  double profit = 0;
};

struct PlanOutcome {
  std::string family;  // "杀号公式"
  std::string name;    // "公式1"
  int64_t issued = 0, hits = 0, misses = 0;
  PlanTracker runs;    // current and longest hit and miss runs, as live tracking keeps them
  int64_t betPeriods = 0;
  double staked = 0, finalProfit = 0, largestDrawdown = 0;
  // The cumulative profit after each bet period, thinned to at most kProfitPathPoints
  // evenly spread points (the last always kept).
  std::vector<ProfitPoint> profitPath;

  double HitRate() const { return issued ? static_cast<double>(hits) / static_cast<double>(issued) : 0; }
};

inline constexpr size_t kProfitPathPoints = 2000;

struct ReplayResult {
  int64_t draws = 0;          // draws replayed
  bool stopped = false;       // the stop token ended the replay: the outcomes are not kept
  std::vector<PlanOutcome> plans;
};

// Called with the share done (0..1) now and then.
using ReplayProgress = std::function<void(double)>;

// The fewest draws a replay needs: one to recommend from and one to judge by.
inline constexpr size_t kFewestReplayDraws = 2;

// Replays every plan family over the draws (oldest first, consecutive as archived).
ReplayResult ReplayPlans(std::span<const ArchivedDraw> draws, const BetSettings& bet,
                         const ReplayProgress& progress = {}, std::stop_token stop = {});

}  // namespace pk
