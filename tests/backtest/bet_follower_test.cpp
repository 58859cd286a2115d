#include "backtest/bet_follower.h"

#include <gtest/gtest.h>

#include <vector>

namespace pk {
namespace {

struct Case {
  const char* what;
  BetSettings bet;
  std::vector<bool> hits;
  double finalProfit, largestDrawdown, staked;
};

// Nine codes bought per period unless 号数 says otherwise; a hit pays 10 x stake x multiplier.
const Case kCases[] = {
    // 9, 18, 36 staked; the hit at multiplier 4 pays 40: -9, -27, -23.
    {"doubling until a hit", {0, 10, 2, 1}, {false, false, true}, -23, 27, 63},
    // Two losing periods end the series: multipliers 1, 2, then 1 again.
    {"the series starts again after 期数 losses", {0, 2, 2, 1}, {false, false, false}, -36, 36, 36},
    // +1 (10 - 9), then 9 lost, then 27 staked at multiplier 3 for a prize of 30: -5.
    {"a hit resets the multiplier", {0, 10, 3, 1}, {true, false, true}, -5, 9, 9 + 9 + 27},
    // 号数 5 at stake 2.5: 12 per period (cut to whole), a hit pays 25.
    {"号数 and a fractional stake", {5, 10, 1.5, 2.5}, {true, true}, 26, 0, 24},
    // Factor 1.5 from 1: 1, then 1 (1.5 cut), then 1.
    {"a factor cut to whole multipliers", {0, 10, 1.5, 1}, {false, false, false}, -27, 27, 27},
};

TEST(BetFollower, FollowsThePlanWithTheGeneratorsMoney) {
  for (const Case& c : kCases) {
    PlanOutcome outcome;
    BetFollower follower(c.bet, static_cast<int64_t>(c.hits.size()));
    int64_t period = 100;
    for (bool hit : c.hits) follower.Follow(period++, 9, hit, outcome);
    follower.Finish(outcome);
    EXPECT_DOUBLE_EQ(outcome.finalProfit, c.finalProfit) << c.what;
    EXPECT_DOUBLE_EQ(outcome.largestDrawdown, c.largestDrawdown) << c.what;
    EXPECT_DOUBLE_EQ(outcome.staked, c.staked) << c.what;
    ASSERT_EQ(outcome.profitPath.size(), c.hits.size()) << c.what;
    EXPECT_DOUBLE_EQ(outcome.profitPath.back().profit, c.finalProfit) << c.what;
  }
}

// A plan whose text names its period ("第N期,共P期") bets that period's multiplier: 1, 2,
// 4 for periods 1..3 of 3, and 1 again for period 4, whatever the periods before gave.
TEST(BetFollower, APlanTextNamesTheMultiplier) {
  const BetSettings bet{0, 10, 2, 1};
  PlanOutcome outcome;
  BetFollower follower(bet, 4);
  int64_t period = 100;
  // Three codes: 3, 6, 12 staked; the hit at 4 pays 40; period 4 of 3 stakes 3 again.
  for (const auto& [n, hit] : std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}, {4, false}}) {
    follower.FollowPlanPeriod(period++, 3, hit, n, 3, outcome);
  }
  follower.Finish(outcome);
  EXPECT_DOUBLE_EQ(outcome.staked, 24);
  EXPECT_DOUBLE_EQ(outcome.finalProfit, 16);
  EXPECT_DOUBLE_EQ(outcome.largestDrawdown, 9);
  EXPECT_EQ(outcome.betPeriods, 4);
}

TEST(BetFollower, ThinsALongPathAndKeepsItsEnd) {
  const BetSettings bet;
  PlanOutcome outcome;
  const int64_t periods = 10 * static_cast<int64_t>(kProfitPathPoints) + 3;
  BetFollower follower(bet, periods);
  for (int64_t p = 0; p < periods; ++p) follower.Follow(p, 9, p % 3 == 0, outcome);
  follower.Finish(outcome);
  EXPECT_LE(outcome.profitPath.size(), kProfitPathPoints + 1);
  EXPECT_EQ(outcome.profitPath.back().period, periods - 1);
  EXPECT_DOUBLE_EQ(outcome.profitPath.back().profit, outcome.finalProfit);
  EXPECT_EQ(outcome.betPeriods, periods);
}

}  // namespace
}  // namespace pk
