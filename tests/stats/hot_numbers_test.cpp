/*
 * Tests for the hot-number statistics: RankPositions, TrackPositionGroups and CountHotNumbers,
 * which fills the hot grid, the chart and the first recommendation row. RankPositions orders
 * RecentPositionOmission into HotRanking and splits the first and last five positions into
 * HotGroupDigits. TrackPositionGroups replays PositionTrace, at most its last 30 entries, ranking
 * after each step and recording one flag per draw after the first. CountHotNumbers counts
 * champions over the last 100 draws and builds that trace. The fixture tests call
 * ResetRecommendations before CountHotNumbers, so that row 0 of the recommendations is there to be
 * written.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "stats/hot_numbers.h"
#include "stats/recommendations.h"
#include "support/stats_support.h"

namespace pk {
namespace {

using test::StatsTest;

// Lists the positions in ranking order; Values below lists their omissions in the same order.
std::vector<int> Labels(const PlanState& plans) {
  std::vector<int> labels;
  for (const PositionOmission& entry : plans.HotRanking) labels.push_back(entry.position);
  return labels;
}

std::vector<int> Values(const PlanState& plans) {
  std::vector<int> values;
  for (const PositionOmission& entry : plans.HotRanking) values.push_back(entry.omission);
  return values;
}

TEST(RankPositionsTest, TwoRoundsReverseEqualOmissionsAndPutPositionOneLast) {
  PlanState plans;
  const int omissions[10] = {3, 5, 5, 0, 2, 9, 9, 1, 4, 4};
  // Each entry is {position, omission}, with positions 1 to 10 in index order.
  for (int p = 0; p < 10; ++p) plans.RecentPositionOmission[p] = {p + 1, omissions[p]};

  RankPositions(plans);

  // Omissions run from largest to smallest, and equal ones come out in reverse position order (7
  // before 6, 3 before 2, 10 before 9). Position 1 always comes last, even though its omission 3
  // exceeds those of 5, 8 and 4.
  EXPECT_EQ(Labels(plans), (std::vector<int>{7, 6, 3, 2, 10, 9, 5, 8, 4, 1}));
  EXPECT_EQ(Values(plans), (std::vector<int>{9, 9, 5, 5, 4, 4, 2, 1, 0, 3}));
  // The first five labels 7, 6, 3, 2, 10 become "76320", with position 10 written as the digit 0.
  EXPECT_EQ(plans.HotGroupDigits[0], "76320");
  EXPECT_EQ(plans.HotGroupDigits[1], "95841");
}

TEST(RankPositionsTest, PositionOneIsLastEvenWithTheLargestOmission) {
  PlanState plans;
  for (int p = 0; p < 10; ++p) plans.RecentPositionOmission[p] = {p + 1, p == 0 ? 50 : p};
  RankPositions(plans);
  EXPECT_EQ(Labels(plans), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(plans.HotRanking[9].omission, 50);
  // Labels 10, 9, 8, 7, 6 give "09876".
  EXPECT_EQ(plans.HotGroupDigits[0], "09876");
}

// Worked by hand: each step's omissions, the ranking after it, and whether the next
// draw's position was in the first group.
TEST(TrackPositionGroupsTest, FollowsTheTraceAndFlagsTheNextDraw) {
  // One hand-worked trace: the positions drawn as digit texts, then the expected labels, omissions
  // and flags.
  struct Case {
    std::vector<std::string> trace;
    std::vector<int> labels, values, flags;
  };
  const std::vector<Case> cases = {
      {{"3", "3", "2"}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {3, 3, 3, 3, 3, 3, 3, 1, 0, 3}, {2, 1}},
      // The digit 0 is position 10.
      {{"0"}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1}, {}},
      // The first draw of a day load has no previous position: every omission grows.
      {{"", "2"}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 0, 2}, {1}},
  };
  for (const Case& c : cases) {
    PlanState plans;
    plans.PositionTrace = c.trace;
    TrackPositionGroups(plans);
    // Streaming the trace size tells the cases apart in a failure message.
    EXPECT_EQ(Labels(plans), c.labels) << c.trace.size();
    EXPECT_EQ(Values(plans), c.values) << c.trace.size();
    EXPECT_EQ(plans.HotColdFlags, c.flags) << c.trace.size();
  }
}

TEST(TrackPositionGroupsTest, OnlyTheLastThirtyDrawsCount) {
  PlanState full, recent;
  // A deterministic mix of the digits 0 to 9, so that the full and recent traces differ in their
  // older part.
  for (int r = 0; r < 100; ++r) full.PositionTrace.push_back(std::to_string((r * 7 + r / 3) % 10));
  recent.PositionTrace.assign(full.PositionTrace.end() - 30, full.PositionTrace.end());

  TrackPositionGroups(full);
  TrackPositionGroups(recent);

  EXPECT_EQ(Labels(full), Labels(recent));
  EXPECT_EQ(full.HotGroupDigits, recent.HotGroupDigits);
  EXPECT_EQ(full.HotColdFlags, recent.HotColdFlags);
  // Thirty counted draws give 29 flags, one for each draw after the first.
  EXPECT_EQ(full.HotColdFlags.size(), 29u);
}

struct HotNumbersTest : StatsTest {
  GridModel& Grid() { return Main().Get<GridModel>("高级表格_热码"); }
};

TEST_F(HotNumbersTest, EveryPassStartsThePositionOmissionsAfresh) {
  // Champions 1, 2, 3 in turn stood at positions 2 and 3 of the draw before: the other
  // positions are never named, so an omission left from an earlier pass would stay in them.
  for (int i = 0; i < 40; ++i) AddChampion(1 + i % 3);
  ResetRecommendations(program);
  CountHotNumbers(program);
  const PlanState fresh = program.plans;
  // Gives each position a distinct leftover value (98 down to 89). Any of it that survived would
  // reorder the ranking or change the values.
  for (auto& entry : program.plans.RecentPositionOmission) entry.omission = 99 - entry.position;

  CountHotNumbers(program);

  EXPECT_EQ(Values(program.plans), Values(fresh));
  EXPECT_EQ(Labels(program.plans), Labels(fresh));
  EXPECT_EQ(program.plans.HotGroupDigits, fresh.HotGroupDigits);
  EXPECT_EQ(program.plans.HotColdFlags, fresh.HotColdFlags);
}

TEST_F(HotNumbersTest, ClassesColoursChartAndFirstRecommendationRowOverTheLastHundredDraws) {
  // Older draws outside the window would make 4 hot if they were counted.
  for (int i = 0; i < 6; ++i) AddChampion(4);
  // The counts add up to 100. Together with the six older 4s, this makes the 106 draws asserted
  // below, and only the last 100 are counted.
  const std::vector<std::pair<int, int>> counts = {{1, 8}, {2, 10}, {3, 11}, {4, 7},  {5, 10},
                                                   {6, 10}, {7, 13}, {8, 10}, {9, 10}, {10, 11}};
  // The rounds interleave the numbers, so that by the end each number has been drawn exactly its
  // count of times.
  for (int round = 0; round < 13; ++round)
    for (auto [number, count] : counts)
      if (round < count) AddChampion(number);
  ASSERT_EQ(program.history.size(), 106u);
  ResetRecommendations(program);

  CountHotNumbers(program);

  struct Expected {
    const char* word;
    Colour colour;
  };
  // Here 11 and 13 show as 热, 7 as 冷 and 8 or 10 as 温. The hot numbers 3, 7 and 10 give the digits
  // "370".
  const Expected expected[10] = {{"温", kOrange}, {"温", kOrange}, {"热", kRed}, {"冷", kBlue}, {"温", kOrange},
                                 {"温", kOrange}, {"热", kRed},    {"温", kOrange}, {"温", kOrange}, {"热", kRed}};
  const auto bars = Main().Get<ChartModel>("柱状图控件1").Points();
  ASSERT_EQ(bars.size(), 10u);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(Grid().CellText(1, n), expected[n - 1].word) << n;
    EXPECT_EQ(Grid().TextColour(1, n), expected[n - 1].colour) << n;
    // Chart labels are two digits, "01" to "09", then "10"; each bar's value is the number's
    // count.
    EXPECT_EQ(bars[n - 1], (ChartPoint{n < 10 ? "0" + std::to_string(n) : "10", double(counts[n - 1].second)})) << n;
    EXPECT_EQ(program.stats.HotNumbers.counts[n - 1][1], counts[n - 1].second) << n;
  }
  EXPECT_EQ(program.stats.HotNumbers.hotDigits, "370");
  EXPECT_EQ(Grid().CellText(1, 0), "370");
  EXPECT_EQ(program.stats.Recommendations[0], (RecommendationRowTexts{"370", "", "", "", "百期热码"}));
  EXPECT_EQ(program.plans.PositionTrace.size(), 100u);
  EXPECT_EQ(program.plans.HotColdFlags.size(), 29u);
}

TEST_F(HotNumbersTest, FewerThanAHundredDrawsCountFromTheFirstDraw) {
  for (int champion : {5, 5, 2, 9, 5, 1, 10, 10, 3, 3, 3, 3}) AddChampion(champion);
  ResetRecommendations(program);

  CountHotNumbers(program);

  // Number 5 is counted three times and number 3 four times, starting from the first draw.
  EXPECT_EQ(program.stats.HotNumbers.counts[4][1], 3);
  EXPECT_EQ(program.stats.HotNumbers.counts[2][1], 4);
  EXPECT_EQ(program.plans.PositionTrace.size(), 12u);
  EXPECT_EQ(program.plans.HotColdFlags.size(), 11u);
  // No number counts as hot here, so the hot digits stay empty, and number 5 with its 3 draws
  // shows as 冷.
  EXPECT_EQ(program.stats.HotNumbers.hotDigits, "");
  EXPECT_EQ(Grid().CellText(1, 5), "冷");
}

}  // namespace
}  // namespace pk
