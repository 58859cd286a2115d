// The draw intake on bare records: what enters the history and what it returns to show.
#include "acquire/draw_intake.h"

#include <gtest/gtest.h>

#include "acquire/live_feed.h"
#include "support/acquire_fixture.h"
#include "base/text.h"

namespace pk {
namespace {

using test::DayAnswerOf;
using test::Rotated;

std::array<int, 10> Cars(const test::Order& order) {
  std::array<int, 10> cars{};
  for (int i = 0; i < 10; ++i) cars[i] = std::stoi(order[i]);
  return cars;
}

std::vector<std::string> Periods(const Records& records) {
  std::vector<std::string> periods;
  // Reads the period column of every held row, oldest first, so the tests can compare the
  // history's order and its duplicates.
  for (const DrawRecord& row : records.history) periods.push_back(row[kPeriodColumn]);
  return periods;
}

TEST(DrawIntakeTest, DayAnswerRebuildsOncePerPeriodAndReturnsItsLines) {
  Records records;
  AppendDraw(records, Rotated(9), "50");  // replaced by the rebuild
  const std::string answer =
      DayAnswerOf({{"1", Rotated(0)}, {"2", Rotated(1)}, {"2", Rotated(1)}, {"3", Rotated(2)}}) + "01 02 03";
  const std::optional<DrawsTaken> taken = RebuildHistory(records, DayAnswerDraws(answer));
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->rebuilt);
  EXPECT_EQ(Periods(records), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(taken->resultLines.size(), 3u);
  EXPECT_EQ(taken->resultLines.back(), ResultLine(records.history.back()));
  EXPECT_EQ(taken->newestCars, Cars(Rotated(2)));
  EXPECT_EQ(records.stats.LatestPeriod, "3");
  // Three draws give two entries in the champion gap series, one fewer than the draws held.
  EXPECT_EQ(records.plans.ChampionGapSeries.size(), 2u);

  // An answer that holds no complete draw makes the rebuild refuse, and the history from the
  // earlier rebuild is kept.
  EXPECT_FALSE(RebuildHistory(records, DayAnswerDraws("01 02 03")));
  EXPECT_EQ(records.history.size(), 3u);  // nothing changed
}

TEST(DrawIntakeTest, CatchUpTakesTheDrawsThatContinueWithThePagesTraceAndSeesTheGapLeft) {
  Records records;
  AppendDraw(records, Rotated(0), "100");
  test::Order swapped = Rotated(1);
  std::swap(swapped[0], swapped[1]);  // positions 3..10 as in draw 101
  const std::string page = test::BulletinPageOf({{"104", Rotated(4)}, {"102", swapped}, {"101", Rotated(1)}});
  // Tabs and spaces are stripped from the page before catch-up, as the bulletin reading expects.
  // Draw 104 comes after a missing 103, so only 101 and 102 are taken and gapRemains is set.
  const std::optional<CaughtUp> caught = CatchUp(records, ReplaceAll(ReplaceAll(page, "\t", ""), " ", ""));
  ASSERT_TRUE(caught);
  EXPECT_EQ(Periods(records), (std::vector<std::string>{"100", "101", "102"}));
  EXPECT_EQ(caught->taken.resultLines.size(), 2u);
  EXPECT_TRUE(caught->taken.lineDown);
  EXPECT_EQ(caught->taken.newestCars, Cars(swapped));
  EXPECT_TRUE(caught->gapRemains);
  // The page's trace: the last position whose number repeats the previous draw's there.
  EXPECT_EQ(records.history.back()[kPrevPositionColumn], "0");

  // The same draw through the JSON feed keeps the champion's trace.
  Records fed;
  AppendDraw(fed, Rotated(1), "101");
  // The same draw 102 on top of 101, appended with the champion trace, gives a different value in
  // the previous-position column than the page's trace.
  AppendDraws(fed, {{swapped, "102"}}, PositionTrace::Champion);
  EXPECT_EQ(fed.history.back()[kPrevPositionColumn], "2");

  // A page without its header row gives no result at all, not an empty one.
  EXPECT_FALSE(CatchUp(records, "<table>no header row</table>"));
}

TEST(DrawIntakeTest, GapRecoveryContinuesFromTheNewestHeldDrawOnly) {
  Records records;
  AppendDraw(records, Rotated(0), "7");
  // The held draw 7 is absent from this answer, so there is nothing to continue from and no result
  // is returned.
  EXPECT_FALSE(AppendDayAnswerAfter(records, DayAnswerOf({{"8", Rotated(1)}, {"9", Rotated(2)}})));

  const std::optional<DrawsTaken> taken = AppendDayAnswerAfter(
      records, DayAnswerOf({{"6", Rotated(5)}, {"7", Rotated(0)}, {"8", Rotated(1)}, {"10", Rotated(3)}}));
  ASSERT_TRUE(taken);
  EXPECT_EQ(Periods(records), (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(taken->resultLines.size(), 1u);

  // An answer holding only draws already in the history still gives a result, but with no lines
  // and no newest cars.
  const std::optional<DrawsTaken> none = AppendDayAnswerAfter(records, DayAnswerOf({{"8", Rotated(1)}}));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->resultLines.empty());
  EXPECT_FALSE(none->newestCars);  // nothing came: the window stays as it is
}

}  // namespace
}  // namespace pk
