#include "backtest/hot_cold_flags.h"

#include <gtest/gtest.h>

#include <random>

#include "stats/hot_numbers.h"

namespace pk {
namespace {

// The tracker, draw by draw, gives the flags and the ranking the analysis pass computes
// from the position trace of the newest 30 draws, over long histories whose positions
// repeat often (ties in the ranking) and with an empty trace at the start.
TEST(HotColdTracker, FollowsThePassOverLongHistories) {
  std::mt19937 random(4242);
  for (int spread : {10, 4, 2}) {
    HotColdTracker tracker;
    std::vector<int8_t> positions;
    for (int draw = 0; draw < 3000; ++draw) {
      const int8_t position = draw == 0 ? 0 : static_cast<int8_t>(1 + random() % spread * (10 / spread));
      positions.push_back(position);
      tracker.Take(position);

      PlanState plans;
      const size_t first = positions.size() > kHotColdTrackedDraws ? positions.size() - kHotColdTrackedDraws : 0;
      for (size_t i = first; i < positions.size(); ++i) {
        plans.PositionTrace.push_back(positions[i] == 0 ? "" : std::to_string(positions[i] % 10));
      }
      TrackPositionGroups(plans);
      ASSERT_EQ(tracker.Flags(), plans.HotColdFlags) << "draw " << draw << " spread " << spread;
      for (int rank = 0; rank < 10; ++rank) {
        ASSERT_EQ(tracker.Ranking()[rank].position, plans.HotRanking[rank].position) << "draw " << draw;
      }
    }
  }
}

}  // namespace
}  // namespace pk
