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

BetPlan ComputeBetPlan(int numbers, int periods, std::string_view factorText, std::string_view stakeText) {
  BetPlan plan;
  if (factorText.empty()) {
    plan.refusal = kFactorMissing;
    return plan;
  }
  if (stakeText.empty()) {
    plan.refusal = kStakeMissing;
    return plan;
  }
  // Typed text that is no number would silently count as 0 and give a plan of nothing.
  const std::optional<double> factor = TypedNumber(factorText);
  if (!factor || *factor < 1) {
    plan.refusal = kFactorExpected;
    return plan;
  }
  const std::optional<double> stake = TypedNumber(stakeText);
  if (!stake || *stake <= 0) {
    plan.refusal = kStakeExpected;
    return plan;
  }
  const double base = Whole(*stake * numbers);
  const double win = Whole(*stake * 10);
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
    multiplier = Whole(multiplier * *factor);
  } while (period <= periods);
  return plan;
}

}  // namespace pk
