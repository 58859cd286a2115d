/*
 * Turns a replay result into text for a table. The captions give the column order, and
 * BacktestRows builds one row per plan in that order: counts, hit rate, miss runs and money.
 */
#include "presenters/backtest_table.h"

#include <cmath>
#include <cstdio>

#include "base/numbers.h"

namespace pk {

namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  // A small negative value such as -0.001 at two decimals prints "-0.00"; the sign is dropped.
  // Only the "-0.00" and "-0" forms are matched.
  if (out == "-0.00" || out == "-0") out.erase(0, 1);
  return out;
}

// Money: a whole amount without decimals, else two.
std::string Money(double value) {
  // Values within 1e-9 of a whole number go through NumberToText. For example, 12.5 becomes
  // "12.50".
  return std::fabs(value - std::round(value)) < 1e-9 ? NumberToText(value) : Fixed(value, 2);
}

// "杀号公式·公式1"; a plan whose name already begins with its family's ("天空-AB",
// "天空九码") goes by its name alone.
std::string PlanCaption(const PlanOutcome& plan) {
  // A family "杀号公式" with the name "公式1" becomes "杀号公式·公式1".
  return plan.name.starts_with(plan.family) ? plan.name : plan.family + "·" + plan.name;
}

}  // namespace

const std::vector<std::string>& BacktestCaptions() {
  static const std::vector<std::string> captions = {"计划",     "推荐期数", "中",       "错",
                                                    "命中率",   "最长连错", "当前连错", "投注总额",
                                                    "最终盈亏", "最大回撤"};
  return captions;
}

std::vector<std::vector<std::string>> BacktestRows(const ReplayResult& result) {
  std::vector<std::vector<std::string>> rows;
  for (const PlanOutcome& plan : result.plans) {
    // The hit rate is scaled by 100 and shown at two decimals with "%", so 0.4567 becomes
    // "45.67%".
    rows.push_back({PlanCaption(plan), NumberToText(static_cast<double>(plan.issued)),
                    NumberToText(static_cast<double>(plan.hits)), NumberToText(static_cast<double>(plan.misses)),
                    Fixed(plan.HitRate() * 100, 2) + "%", NumberToText(plan.runs.MaxMisses),
                    NumberToText(plan.runs.CurrentMisses), Money(plan.staked), Money(plan.finalProfit),
                    Money(plan.largestDrawdown)});
  }
  return rows;
}

}  // namespace pk
