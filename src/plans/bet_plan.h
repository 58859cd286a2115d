#pragma once
// The bet plan generator: from the numbers bought per period ("号数"), the periods
// ("期数"), the growth factor of the multiplier ("倍数") and the stake per number
// ("单注金额"), one row per period with its multiplier, stake, total staked so far and
// profit should that period win.
#include <string>
#include <string_view>
#include <vector>

namespace pk {

inline constexpr const char* kFactorMissing = "倍数不能为空!";
inline constexpr const char* kStakeMissing = "请输入单注金额";
inline constexpr const char* kFactorExpected = "倍数必须是不小于1的数字，例如 2 或 1.5!";
inline constexpr const char* kStakeExpected = "单注金额必须是大于0的数字，例如 100!";

struct BetPlanRow {
  int period = 0;
  double multiplier = 0, bet = 0, total = 0, profit = 0;
};

// The factor and stake as typed, read as the generator reads them: an empty factor or
// stake, a factor that is no number of at least 1 and a stake that is no number above 0
// are refused, with the message that says why.
struct BetAmounts {
  double factor = 0, stake = 0;
  std::string refusal;  // empty when both were read
};
BetAmounts ReadBetAmounts(std::string_view factorText, std::string_view stakeText);

struct BetPlan {
  std::vector<BetPlanRow> rows;
  std::string refusal;  // the message when the typed factor or stake is refused; no rows then
};

// The factor and stake as typed are read by ReadBetAmounts; a refusal gives no rows.
// Amounts are cut to whole numbers as the generator writes them; a hit pays 10 x stake x
// multiplier.
BetPlan ComputeBetPlan(int numbers, int periods, std::string_view factorText, std::string_view stakeText);

}  // namespace pk
