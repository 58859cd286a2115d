/*
 * Turns the champion column of the newest draws into plotted points with their spans. It fills the
 * statistics' curve points and also returns the points with their period captions.
 */
#include "stats/trend_curves.h"

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"

namespace pk {

namespace {

constexpr int kPlottedDraws = 30;

int32_t Champion(const DrawRecord& draw) { return static_cast<int32_t>(TextToNumber(draw[kChampionColumn])); }

}  // namespace

std::vector<TrendCurvePoint> ComputeTrendCurves(const DrawHistory& history, StatsState& stats) {
  const int drawCount = static_cast<int>(history.size());
  // With 45 draws, first is 15, so draws 15..44 fill points 0..29. With 12 draws, first is 0.
  const int first = std::max(0, drawCount - kPlottedDraws);

  auto& points = stats.TrendCurvePoints;
  // Clears the points from the previous pass, so fewer draws than before leave no stale points.
  points = {};
  std::vector<TrendCurvePoint> curve;
  for (int d = first; d < drawCount; ++d) {
    const int32_t champion = Champion(history[d]);
    // The draw before the oldest plotted one is used when it exists. For example, champions 7 then
    // 3 give a span of 4.
    const int32_t span = d > 0 ? std::abs(champion - Champion(history[d - 1])) : 0;
    points[d - first] = {champion, span};
    curve.push_back({history[d][kPeriodColumn], champion, span});
  }
  return curve;
}

}  // namespace pk
