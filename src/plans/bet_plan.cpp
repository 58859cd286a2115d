#include "plans/bet_plan.h"

#include <cmath>
#include <optional>

#include "base/numbers.h"

namespace pk {

namespace {

// Cuts toward zero. Kept in double rather than a 32-bit integer: a steep factor over
// many periods passes 2^31, where a 32-bit multiplier would turn into nonsense.
double Whole(double value) { return std::trunc(value); }

// An amount as the list writes it and reads it back.
double AsShown(double value) { return TextToNumber(NumberToText(value)); }

}  // namespace

BetAmounts ReadBetAmounts(std::string_view factorText, std::string_view stakeText) {
  BetAmounts amounts;
  if (factorText.empty()) {
    amounts.refusal = kFactorMissing;
    return amounts;
  }
  if (stakeText.empty()) {
    amounts.refusal = kStakeMissing;
    return amounts;
  }
  // Typed text that is no number would silently count as 0 and give a plan of nothing.
  const std::optional<double> factor = TypedNumber(factorText);
  if (!factor || *factor < 1) {
    amounts.refusal = kFactorExpected;
    return amounts;
  }
  const std::optional<double> stake = TypedNumber(stakeText);
  if (!stake || *stake <= 0) {
    amounts.refusal = kStakeExpected;
    return amounts;
  }
  amounts.factor = *factor;
  amounts.stake = *stake;
  return amounts;
}

BetPlan ComputeBetPlan(int numbers, int periods, std::string_view factorText, std::string_view stakeText) {
  BetPlan plan;
  const BetAmounts amounts = ReadBetAmounts(factorText, stakeText);
  if (!amounts.refusal.empty()) {
    plan.refusal = amounts.refusal;
    return plan;
  }
  const double base = Whole(amounts.stake * numbers);
  const double win = Whole(amounts.stake * 10);
  double multiplier = 1;
  int period = 1;
  do {
    BetPlanRow row{period, multiplier, base * multiplier, 0, 0};
    if (period == 1) {
      row.total = base;
      row.profit = win - base;
    } else {
      // Totals and profits add the amounts as the list shows them, rounded to whole numbers.
      const double bet = Whole(AsShown(row.bet));
      const double before = Whole(AsShown(plan.rows.back().total));
      row.total = bet + before;
      row.profit = win * multiplier - bet - before;
    }
    plan.rows.push_back(row);
    ++period;
    multiplier = Whole(multiplier * amounts.factor);
  } while (period <= periods);
  return plan;
}

}  // namespace pk
