#pragma once
// The backtest: every plan that needs nothing but draws, replayed over draws of the
// archive. Each plan's recommendation for a period is judged against that period's draw
// exactly as live tracking judges it, and followed with the bet plan generator's money.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "model/records.h"
#include "plans/sky_plans.h"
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
  std::string family;  // "杀号公式", "天空", "走势"
  std::string name;    // "公式1", "天空-AB", "天空九码", "五码走势"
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

// One recommendation as it was judged: the plan (index into ReplayResult::plans), the
// period it was issued for, its codes, its remark and whether that period's champion hit it.
struct ReplayRow {
  size_t plan = 0;
  int64_t period = 0;
  std::string codes, remark;
  bool hit = false;
};

// What the families beyond the kill formulas and the sky jump plans need besides the draws.
struct ReplaySources {
  // The sky nine-code plan's kills; empty: the plan is not replayed (no library, or no
  // readable stored extremes, when live tracking recommends nothing either).
  SkyNineSource nineCodeKills;
  // The stored trend records, their candidates and patterns as the extremes loading holds
  // them (a copy, so that a replay on a worker never meets a loading in progress); null or
  // incomplete: the trend-code plans are not replayed.
  std::shared_ptr<const TrendPlanData> trend;
  // The warning distances: the nine-code plan's offset and the trend families' distances.
  // The records' initial distances until the caller gives the settings' own.
  AlertDistances distances{7, 6, 5, 4, 4, 3, 2, 2, 4, 3, 2, 0};
  // Hears every judged recommendation of the sky and trend families, oldest first.
  std::function<void(const ReplayRow&)> onRow;
};

// The fewest draws a replay needs: one to recommend from and one to judge by.
inline constexpr size_t kFewestReplayDraws = 2;

// Replays every plan family over the draws (oldest first, consecutive as archived): the
// kill formulas and the sky jump plans always, the nine-code and trend-code plans when
// the sources hold what they need.
ReplayResult ReplayPlans(std::span<const ArchivedDraw> draws, const BetSettings& bet, const ReplaySources& sources,
                         const ReplayProgress& progress = {}, std::stop_token stop = {});
// The same without sources: the kill formulas and the sky jump plans.
ReplayResult ReplayPlans(std::span<const ArchivedDraw> draws, const BetSettings& bet,
                         const ReplayProgress& progress = {}, std::stop_token stop = {});

}  // namespace pk
