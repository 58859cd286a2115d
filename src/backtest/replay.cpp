#include "backtest/replay.h"

#include <algorithm>
#include <array>
#include <optional>

#include "backtest/bet_follower.h"
#include "backtest/plan_rows.h"
#include "backtest/sky_replay.h"
#include "backtest/trend_replay.h"
#include "plans/kill_formulas.h"
#include "plans/plan_tracker.h"

namespace pk {

namespace {

constexpr int64_t kProgressEvery = 8192;

// The cells of a draw as the history holds them: two-digit numbers, the champion's last
// digit, the period.
void FillRecord(const ArchivedDraw& draw, DrawRecord& record) {
  static const std::array<std::string, 11> kNumberTexts = {"", "01", "02", "03", "04", "05",
                                                           "06", "07", "08", "09", "10"};
  for (int p = 1; p <= 10; ++p) record[p] = kNumberTexts[draw.numbers[p - 1] <= 10 ? draw.numbers[p - 1] : 0];
  record[kChampionDigitColumn] = record[kChampionColumn].empty() ? "" : record[kChampionColumn].substr(1);
  record[kPeriodColumn] = std::to_string(draw.period);
  record[kPrevPositionColumn].clear();
}

// The ten kill formulas over a sliding window of the eleven newest draws (the oldest
// draw a formula reads is ten before the one it computes from).
class KillFormulaReplay {
 public:
  static constexpr size_t kWindow = 11;

  KillFormulaReplay(std::vector<PlanOutcome>& outcomes, const BetSettings& bet, int64_t draws)
      : outcomes_(outcomes), first_(outcomes.size()) {
    for (int k = 1; k <= 10; ++k) {
      PlanOutcome plan;
      plan.family = "杀号公式";
      plan.name = "公式" + std::to_string(k);
      outcomes_.push_back(std::move(plan));
      followers_.emplace_back(bet, draws - 1);
    }
    window_.reserve(kWindow);
  }

  void Take(const ArchivedDraw& draw) {
    if (window_.size() == kWindow) std::rotate(window_.begin(), window_.begin() + 1, window_.end());
    else window_.emplace_back();
    FillRecord(draw, window_.back());
    const std::string& champion = window_.back()[kChampionDigitColumn];
    if (pending_) {
      for (size_t k = 0; k < 10; ++k) {
        PlanOutcome& plan = outcomes_[first_ + k];
        const bool hit = KillCodeHits(codes_[k], champion);
        ++plan.issued;
        ++(hit ? plan.hits : plan.misses);
        RecordOutcome(plan.runs, hit);
        // A formula that names no code is judged a hit, as live tracking judges it, but
        // recommends nothing to bet on.
        if (!codes_[k].empty()) followers_[k].Follow(draw.period, 9, hit, plan);
      }
    }
    codes_ = KillCodes(window_, window_.size() - 1);
    pending_ = true;
  }

  void Finish() {
    for (size_t k = 0; k < 10; ++k) followers_[k].Finish(outcomes_[first_ + k]);
  }

 private:
  std::vector<PlanOutcome>& outcomes_;
  size_t first_;
  std::vector<BetFollower> followers_;
  DrawHistory window_;
  std::array<std::string, 10> codes_;
  bool pending_ = false;
};

}  // namespace

ReplayResult ReplayPlans(std::span<const ArchivedDraw> draws, const BetSettings& bet, const ReplaySources& sources,
                         const ReplayProgress& progress, std::stop_token stop) {
  ReplayResult result;
  const auto count = static_cast<int64_t>(draws.size());
  KillFormulaReplay kills(result.plans, bet, count);
  PlanRows rows(result, bet, count, sources);
  SkyJumpReplay sky(rows);
  std::optional<SkyNineReplay> nine;
  if (sources.nineCodeKills) nine.emplace(rows, sources);
  std::optional<TrendReplay> trend;
  if (TrendReplay::Ready(sources)) trend.emplace(rows, sources);
  for (int64_t j = 0; j < count; ++j) {
    if (j % kProgressEvery == 0) {
      if (stop.stop_requested()) {
        result.stopped = true;
        result.plans.clear();
        return result;
      }
      if (progress) progress(static_cast<double>(j) / static_cast<double>(count));
    }
    const ArchivedDraw& draw = draws[static_cast<size_t>(j)];
    kills.Take(draw);
    // The recommendations issued after the draw before are judged by this one.
    rows.Judge(draw.period, static_cast<char>('0' + draw.numbers[0] % 10));
    sky.Take(draw);
    if (nine) nine->Take(draw);
    if (trend) trend->Take(draw);
  }
  kills.Finish();
  rows.Finish();
  result.draws = count;
  if (progress) progress(1.0);
  return result;
}

ReplayResult ReplayPlans(std::span<const ArchivedDraw> draws, const BetSettings& bet, const ReplayProgress& progress,
                         std::stop_token stop) {
  return ReplayPlans(draws, bet, ReplaySources{}, progress, stop);
}

}  // namespace pk
