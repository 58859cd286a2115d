#pragma once
// Follows one plan with the bet plan generator's money: each period the codes bought cost
// stake x codes x multiplier, a hit pays 10 x stake x multiplier; the multiplier starts at
// 1, grows by the factor (cut to a whole number) after a losing period and starts again
// after a hit or after the set number of losing periods.
#include <cstdint>

#include "backtest/replay.h"

namespace pk {

class BetFollower {
 public:
  BetFollower(const BetSettings& bet, int64_t expectedPeriods);

  void Follow(int64_t period, int ownCodes, bool hit, PlanOutcome& outcome);
  // A period of a plan whose own text names it: period `periodOfPlan` of `planPeriods`
  // ("第N期,共P期") bets the multiplier of that period of the series, starting again after
  // the plan's last period, in place of the multiplier the past periods give.
  void FollowPlanPeriod(int64_t period, int ownCodes, bool hit, int periodOfPlan, int planPeriods,
                        PlanOutcome& outcome);
  // Keeps the last point of the path.
  void Finish(PlanOutcome& outcome);

 private:
  void Bet(int64_t period, int ownCodes, bool hit, double multiplier, PlanOutcome& outcome);

  const BetSettings& bet_;
  int64_t sampleEvery_;
  double multiplier_ = 1;
  int losses_ = 0;
  double peak_ = 0;
  ProfitPoint last_;
  bool lastKept_ = true;
};

}  // namespace pk
