#pragma once
// The sky plans: regularities in the champion gaps and in the hot/cold flags that, once
// they have held long enough, recommend the codes that would break them at the next
// draw; the sky nine-code plan from the companion library; and the two sky grids that
// list the recommendations and judge them when the next draw is known.
#include <functional>
#include <string>
#include <vector>

#include "model/records.h"

namespace pk {

// What a pass changed in the rows of one sky grid (PlanState::SkyJumpRows, SkyNineRows).
struct SkyGridUpdate {
  std::vector<int> judged;  // rows (0-based) judged by this pass, newest first
  size_t firstNew = 0;      // rows from here on were issued by this pass
  bool showNewest = false;  // the newest issued row is to be scrolled into view
};

struct SkyPlansUpdate {
  SkyGridUpdate nine, jump;
};

// The nine-code kills for the draws text, slot count and threshold offset: the companion
// library's export in the program.
using SkyNineSource = std::function<std::string(const std::string& draws, int slots, int offset)>;

// Runs every sky plan, judges the pending rows of both grids whose draw is known and
// issues the new ones.
SkyPlansUpdate RunSkyPlans(Records& records, const SkyNineSource& nineCodeKills);

// The five codes of the hot group (ranks 1..5 of the position ranking) or the cold group
// (ranks 6..10): the last digits of the newest draw's numbers at those positions, in
// ascending order with 0 last. Empty when a ranked position is outside 1..10.
std::string HotColdCodes(const PlanState& plans, const DrawRecord& newest, bool hot);

// The companion library's input: each draw's period and ten numbers, blank-separated;
// empty with fewer than 16 draws.
std::string SkyNineInput(const DrawHistory& history);

// The kill digits of the companion answer ("第1名杀 3|第1名杀 8|"): the second
// blank-separated piece of every non-empty item; items without one are skipped.
std::vector<std::string> SkyNineKills(const std::string& answer);

}  // namespace pk
