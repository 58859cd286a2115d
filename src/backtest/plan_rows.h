#pragma once
// The recommendations a family issued for the coming period, judged when that period's
// draw is replayed: counted, run, followed with money and told to the row observer in the
// order they were issued.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backtest/bet_follower.h"
#include "backtest/replay.h"

namespace pk {

class PlanRows {
 public:
  PlanRows(ReplayResult& result, const BetSettings& bet, int64_t draws, const ReplaySources& sources);

  // Adds a plan to the result; returns its index.
  size_t AddPlan(std::string family, std::string name);

  // A recommendation for the coming period. With `planPeriods` above 0 the remark names
  // the plan's period (第N期,共P期) and the bet follows it.
  void Issue(size_t plan, std::string codes, std::string remark, int periodOfPlan = 0, int planPeriods = 0);

  // Judges every pending recommendation by the champion digit of the replayed draw.
  void Judge(int64_t period, char championDigit);

  // Keeps the end of every profit path.
  void Finish();

 private:
  struct Pending {
    size_t plan;
    std::string codes, remark;
    int periodOfPlan, planPeriods;
  };

  ReplayResult& result_;
  const BetSettings& bet_;
  int64_t draws_;
  const ReplaySources& sources_;
  std::vector<std::optional<BetFollower>> followers_;  // by plan index, for the plans this book owns
  std::vector<size_t> plans_;           // the result's plans this book owns
  std::vector<Pending> pending_;
};

}  // namespace pk
