// The day fetch against the simulator, through the companion library's scrapers.
#include "support/sim_fixture.h"

namespace pk {
namespace {

using DayFetchE2eTest = test::SimFixture;

TEST_F(DayFetchE2eTest, LoadsTheBulletinPagesAndRunsTheFullPass) {
  DayFetch();
  // The first draw has no draw before it, so its previous-position column is empty; the gap series
  // has one entry per pair of neighbouring draws, 199.
  ASSERT_EQ(program->history.size(), 200u);  // four bulletin pages of 50 draws
  ExpectHistoryMatchesSimulator();
  EXPECT_EQ(NewestHeld(), server.NewestPeriod());
  EXPECT_EQ(program->stats.LatestPeriod, std::to_string(server.NewestPeriod()));
  EXPECT_EQ(program->stats.DrawCount, 200);
  EXPECT_EQ(program->history.front()[kPrevPositionColumn], "");
  EXPECT_EQ(program->plans.ChampionGapSeries.size(), 199u);
  EXPECT_EQ(fullPasses, 1);
  EXPECT_TRUE(Main().Get<ButtonModel>("按钮_获取数据").Enabled());
  EXPECT_TRUE(Main().Get<ButtonModel>("按钮_自动").Enabled());
  EXPECT_TRUE(Results().ends_with(ResultLine(program->history.back())));
  // Each of the 200 result lines ends in "\r\n", which leaves an empty piece after the last one,
  // hence 201.
  EXPECT_EQ(Split(Results(), "\r\n").size(), 201u);

  // The full pass filled the kill feed grid from the forecast service.
  GridModel& grid = Main().Get<GridModel>("高级表格_杀一码");
  ASSERT_EQ(grid.RowCount(), 105);
  // Row 99 is the newest draw, row 100 the period that follows it, and row 104 the closing label.
  EXPECT_EQ(grid.CellText(99, 0), std::to_string(server.NewestPeriod()));
  EXPECT_EQ(grid.CellText(100, 0), std::to_string(server.NewestPeriod() + 1));
  EXPECT_EQ(grid.CellText(104, 0), "最大连错");
  EXPECT_FALSE(grid.CellText(100, 2).empty());
  EXPECT_TRUE(platform.Messages().empty());
}

// With the bulletin failing, the fetch falls back to the draw page without a message; once that
// page also fails, the history is emptied, a message appears and the button is usable again.
TEST_F(DayFetchE2eTest, FallsBackToTheDrawPageAndReportsWhenBothFail) {
  server.SetFailure("/bulletin/trax.html", sim::FailMode::Error500);
  DayFetch();
  ASSERT_EQ(program->history.size(), 179u);  // the draw page's rows
  ExpectHistoryMatchesSimulator();
  EXPECT_TRUE(platform.Messages().empty());

  server.SetFailure("/pk10/kaijiang/", sim::FailMode::Garbage);
  DayFetch();
  EXPECT_TRUE(program->history.empty());
  EXPECT_EQ(Results(), "");
  ASSERT_FALSE(platform.Messages().empty());
  EXPECT_EQ(platform.Messages().back().text, "获取数据失败，请重新获取！");
  EXPECT_TRUE(Main().Get<ButtonModel>("按钮_获取数据").Enabled());
  // Only the successful fetch ran a full pass; the failed one left the count at 1.
  EXPECT_EQ(fullPasses, 1);
}

}  // namespace
}  // namespace pk
