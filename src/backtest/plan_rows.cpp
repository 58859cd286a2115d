/*
 * Books the recommendations of the replayed plan families. AddPlan makes a result entry and its
 * bet follower, and Issue queues rows. Judge settles every queued row against the next replayed
 * draw's champion digit. Finish closes the profit path of each plan this book owns.
 */
#include "backtest/plan_rows.h"

#include "plans/plan_tracker.h"

namespace pk {

PlanRows::PlanRows(ReplayResult& result, const BetSettings& bet, int64_t draws, const ReplaySources& sources)
    : result_(result), bet_(bet), draws_(draws), sources_(sources) {}

size_t PlanRows::AddPlan(std::string family, std::string name) {
  PlanOutcome plan;
  plan.family = std::move(family);
  plan.name = std::move(name);
  result_.plans.push_back(std::move(plan));
  const size_t index = result_.plans.size() - 1;
  // Followers are indexed by result index; plans added to the result by other books leave empty
  // slots.
  if (followers_.size() <= index) followers_.resize(index + 1);
  followers_[index].emplace(bet_, draws_);
  plans_.push_back(index);
  return index;
}

void PlanRows::Issue(size_t plan, std::string codes, std::string remark, int periodOfPlan, int planPeriods) {
  pending_.push_back({plan, std::move(codes), std::move(remark), periodOfPlan, planPeriods});
}

void PlanRows::Judge(int64_t period, char championDigit) {
  for (Pending& row : pending_) {
    PlanOutcome& plan = result_.plans[row.plan];
    // A code set hits when the champion's code is one of its codes.
    const bool hit = row.codes.find(championDigit) != std::string::npos;
    ++plan.issued;
    ++(hit ? plan.hits : plan.misses);
    RecordOutcome(plan.runs, hit);
    const int codes = static_cast<int>(row.codes.size());
    // Rows that name their plan period bet that period's multiplier.
    if (row.planPeriods > 0) {
      followers_[row.plan]->FollowPlanPeriod(period, codes, hit, row.periodOfPlan, row.planPeriods, plan);
    } else {
      followers_[row.plan]->Follow(period, codes, hit, plan);
    }
    // The codes and remark are moved out because the rows are cleared below.
    if (sources_.onRow) sources_.onRow({row.plan, period, std::move(row.codes), std::move(row.remark), hit});
  }
  pending_.clear();
}

void PlanRows::Finish() {
  for (size_t plan : plans_) followers_[plan]->Finish(result_.plans[plan]);
}

}  // namespace pk
