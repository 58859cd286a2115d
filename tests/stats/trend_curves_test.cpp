/*
 * Tests for ShowTrendCurves, which plots up to the 30 newest champions and their spans on two
 * charts and stores each pair in TrendCurvePoints. A span is the gap from the previous champion,
 * which for the oldest plotted draw may be the draw just before the window. With no earlier draw,
 * the span is 0, and points beyond the plotted draws are cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stats/trend_curves.h"
#include "support/stats_support.h"

namespace pk {
namespace {

using test::StatsTest;

struct TrendCurvesTest : StatsTest {
  std::vector<double> Values(const char* chart) {
    std::vector<double> values;
    for (const ChartPoint& point : Main().Get<ChartModel>(chart).Points()) values.push_back(point.value);
    return values;
  }
};

TEST_F(TrendCurvesTest, ThirtyNewestDrawsWithSpansReachingBeforeTheWindow) {
  // Draw 1 (champion 10) lies outside the window; draw 2 is the oldest plotted.
  std::vector<int> champions = {10, 3, 10, 3, 3};
  while (champions.size() < 31) champions.push_back(champions.size() % 10 + 1);
  for (int c : champions) AddChampion(c);

  ShowTrendCurves(program);

  const std::vector<double> plotted = Values("曲线图控件_奖号");
  const std::vector<double> spans = Values("曲线图控件_跨度");
  ASSERT_EQ(plotted.size(), 30u);
  ASSERT_EQ(spans.size(), 30u);
  EXPECT_EQ(plotted.front(), 3);
  EXPECT_EQ(plotted.back(), champions.back());
  // From champion 10 to 3, from 3 to 10 and from 10 to 3 each give 7; from 3 to 3 gives 0.
  EXPECT_EQ((std::vector<double>(spans.begin(), spans.begin() + 4)), (std::vector<double>{7, 7, 7, 0}));
  const auto& points = program.stats.TrendCurvePoints;
  EXPECT_EQ(points[0], (std::array<int32_t, 2>{3, 7}));
  EXPECT_EQ(points[29][0], champions.back());
}

TEST_F(TrendCurvesTest, FewerDrawsPlotWhatThereIsWithAZeroFirstSpan) {
  for (int c : {4, 9, 2}) AddChampion(c);
  // A stale point beyond the three draws, which must be cleared to {0, 0}.
  program.stats.TrendCurvePoints[5] = {8, 8};

  ShowTrendCurves(program);

  EXPECT_EQ(Values("曲线图控件_奖号"), (std::vector<double>{4, 9, 2}));
  // The spans are 0 for the first draw, then |9 - 4| = 5 and |2 - 9| = 7.
  EXPECT_EQ(Values("曲线图控件_跨度"), (std::vector<double>{0, 5, 7}));
  EXPECT_EQ(program.stats.TrendCurvePoints[5], (std::array<int32_t, 2>{0, 0}));
}

}  // namespace
}  // namespace pk
