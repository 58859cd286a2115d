/*
 * Keeps one plan's money: stake, profit, peak, drawdown and a sampled profit path. Follow carries
 * the multiplier and the losing streak from call to call. FollowPlanPeriod works the multiplier
 * out from the plan's own period instead. Both of them go through Bet. Finish comes last, so that
 * the path ends on the newest point.
 */
#include "backtest/bet_follower.h"

#include <algorithm>
#include <cmath>

namespace pk {

// Ceiling division of the expected periods by kProfitPathPoints, at least 1, so the path holds
// about that many points.
BetFollower::BetFollower(const BetSettings& bet, int64_t expectedPeriods)
    : bet_(bet),
      sampleEvery_(std::max<int64_t>(1, (expectedPeriods + static_cast<int64_t>(kProfitPathPoints) - 1) /
                                            static_cast<int64_t>(kProfitPathPoints))) {}

void BetFollower::Follow(int64_t period, int ownCodes, bool hit, PlanOutcome& outcome) {
  Bet(period, ownCodes, hit, multiplier_, outcome);
  // A hit, or the losses reaching bet_.periods, restarts at 1: with periods set to 3, the third
  // loss in a row restarts.
  if (hit || ++losses_ >= bet_.periods) {
    multiplier_ = 1;
    losses_ = 0;
  } else {
    multiplier_ = std::trunc(multiplier_ * bet_.factor);
  }
}

void BetFollower::FollowPlanPeriod(int64_t period, int ownCodes, bool hit, int periodOfPlan, int planPeriods,
                                   PlanOutcome& outcome) {
  // Period 5 of a 3-period plan gives (5-1)%3 = 1 step, so the factor applies once; counts of 0 or
  // below bet 1.
  const int step = planPeriods > 0 && periodOfPlan > 0 ? (periodOfPlan - 1) % planPeriods : 0;
  double multiplier = 1;
  for (int i = 0; i < step; ++i) multiplier = std::trunc(multiplier * bet_.factor);
  Bet(period, ownCodes, hit, multiplier, outcome);
}

void BetFollower::Bet(int64_t period, int ownCodes, bool hit, double multiplier, PlanOutcome& outcome) {
  const int codes = bet_.numbers > 0 ? bet_.numbers : ownCodes;
  // Whole amounts as the generator writes them: the stake of the codes, the prize of a hit.
  const double cost = std::trunc(bet_.stake * codes) * multiplier;
  const double prize = hit ? std::trunc(bet_.stake * 10) * multiplier : 0;
  outcome.staked += cost;
  outcome.finalProfit += prize - cost;
  peak_ = std::max(peak_, outcome.finalProfit);
  outcome.largestDrawdown = std::max(outcome.largestDrawdown, peak_ - outcome.finalProfit);
  last_ = {period, outcome.finalProfit};
  // Tested before the increment, so bets 0, s, 2s and so on are kept.
  lastKept_ = outcome.betPeriods % sampleEvery_ == 0;
  if (lastKept_) outcome.profitPath.push_back(last_);
  ++outcome.betPeriods;
}

void BetFollower::Finish(PlanOutcome& outcome) {
  // Adds the last point only when sampling did not already keep it.
  if (!lastKept_) outcome.profitPath.push_back(last_);
  lastKept_ = true;
}

}  // namespace pk
