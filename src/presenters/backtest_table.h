#pragma once
// The table of a backtest as the window and pkcalc-cli show it: one row per plan, the
// captions and texts below, and the messages of a replay that gave no table.
#include <string>
#include <vector>

#include "backtest/replay.h"

namespace pk {

inline constexpr const char* kBacktestWindow = "计划回测";
inline constexpr const char* kBacktestTooFew = "所选范围内的开奖数据不足2期，无法回测！";
inline constexpr const char* kBacktestUnreadable = "开奖数据档案无法读取，无法回测：";
inline constexpr const char* kBacktestStopped = "回测已停止，结果未保留。";

// 计划 … 最大回撤, in column order.
const std::vector<std::string>& BacktestCaptions();

// Each plan's texts under the captions: counts as whole numbers, the hit rate as a
// percentage with two decimals, money with two decimals at most.
std::vector<std::vector<std::string>> BacktestRows(const ReplayResult& result);

}  // namespace pk
