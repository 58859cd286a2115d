#pragma once
// The sky jump plans on plain inputs: regularities in the last 20 champion gaps and in the
// 29 hot/cold flags that, once they have held long enough, recommend the codes that would
// break them at the next draw. Computed from numbers only, so that the analysis pass and
// the replay over the draw archive issue the same recommendations.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace pk {

// One plan of the family: its bracketed name, its threshold and its planned periods.
struct SkyJumpPlan {
  std::string_view name;
  int threshold;
  int periods;
};

// Every jump plan, in the order of the table the family is described by.
enum SkyJumpPlanId : int {
  kSkyAB, kSkyG4AB, kSkyAABB, kSkyAAB, kSkyRunA, kSkyRun0103, kSkyMiss0103, kSkyRun04, kSkyG123, kSkyG4, kSkyABC,
  kSkyHotColdAB, kSkyHotColdAABB, kSkyHotColdAAB, kSkyColdRun, kSkyHotRun, kSkyJumpPlanCount
};
extern const std::array<SkyJumpPlan, kSkyJumpPlanCount> kSkyJumpPlans;

// One recommendation: the plan, its codes and the period of the plan it names (N of
// "第N期,共P期", 1 on the first run that reaches the threshold).
struct SkyJumpIssue {
  SkyJumpPlanId plan;
  int periodOfPlan;
  std::string codes;
};

// "第N期,共P期[name]".
std::string SkyJumpRemark(const SkyJumpIssue& issue);

struct SkyJumpInputs {
  std::span<const int32_t> gaps;   // the champion gap series, oldest first; the last 20 are read
  std::span<const int32_t> flags;  // the hot/cold flags, oldest first; 29 are read
  int champion = 0;                // the newest champion 1..10, 0 when out of range
  std::array<int, 10> digits{};    // last digit of the newest draw's number at positions 1..10
  std::array<PositionOmission, 10> ranking{};  // the position ranking (hot group first)
};

// Appends the recommendations of every jump plan, in the order the family issues them.
// The gap plans need 20 gaps and the hot/cold plans 29 flags; with fewer they issue nothing.
void IssueSkyJumpPlans(const SkyJumpInputs& inputs, std::vector<SkyJumpIssue>& issues);

// The five codes of the hot group (ranks 1..5) or the cold group (ranks 6..10): the digits
// at the ranked positions, ascending with 0 last. Empty when a ranked position is outside 1..10.
std::string HotColdGroupCodes(const std::array<PositionOmission, 10>& ranking, const std::array<int, 10>& digits,
                              bool hot);

}  // namespace pk
