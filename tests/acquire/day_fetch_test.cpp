/*
 * Tests the day fetch button with the period radio button chosen. That mode loads no history, runs
 * no full pass and puts kPeriodModeUnsupported in the status bar. The click disables both buttons
 * until its worker has ended. A date box that holds no real date is refused with a message before
 * any work starts.
 */
#include <gtest/gtest.h>

#include "app/day_fetch_job.h"
#include "support/acquire_fixture.h"

namespace pk {
namespace {

struct DayFetchTest : test::ProgramFixture {
  ButtonModel& FetchButton() { return Main().Get<ButtonModel>("按钮_获取数据"); }
  ButtonModel& AutoButton() { return Main().Get<ButtonModel>("按钮_自动"); }
};

TEST_F(DayFetchTest, ThePeriodModeLoadsNothingAndRunsNoPass) {
  LoadDay({{"123456", test::Rotated(2)}, {"123457", test::Rotated(3)}});
  Main().Get<ButtonModel>("单选框_期号").Click();
  FetchButton().Click();
  program.workers.WaitIdle();
  EXPECT_TRUE(program.history.empty());
  EXPECT_EQ(program.stats.DrawCount, 0);
  EXPECT_TRUE(program.plans.ChampionGapSeries.empty());
  EXPECT_EQ(Results(), "");
  EXPECT_EQ(Main().Get<StatusBarModel>("状态条1").PartText(0), kPeriodModeUnsupported);
  EXPECT_TRUE(FetchButton().Enabled());
  EXPECT_TRUE(AutoButton().Enabled());
  EXPECT_EQ(fullPasses, 0);
  // try_lock succeeds only if the worker released drawLock when it ended.
  EXPECT_TRUE(program.drawLock.try_lock());
  program.drawLock.unlock();
}

TEST_F(DayFetchTest, TheClickDisablesBothButtonsUntilTheWorkerEnds) {
  Main().Get<ButtonModel>("单选框_期号").Click();
  // Holding drawLock keeps the worker waiting, so the buttons can be seen while they are disabled.
  std::unique_lock hold(program.drawLock);  // a feed step still running
  FetchButton().Click();
  EXPECT_FALSE(FetchButton().Enabled());
  EXPECT_FALSE(AutoButton().Enabled());
  hold.unlock();
  program.workers.WaitIdle();
  EXPECT_TRUE(FetchButton().Enabled());
  EXPECT_TRUE(AutoButton().Enabled());
}

TEST_F(DayFetchTest, ADateBoxWithoutARealDateIsSentBackBeforeAnythingIsFetched) {
  Main().Get<ButtonModel>("单选框_期号").Click();  // a click that gets through ends quickly
  // 2015-02-29 is not a real day (2015 is not a leap year), and a slash-separated date is refused
  // as well.
  for (const char* date : {"2026-13-45", "2015-02-29", "abc", "2013/11/01"}) {
    Main().Get<EditModel>("日期框").SetText(date);
    FetchButton().Click();
    EXPECT_TRUE(FetchButton().Enabled()) << date;
    ASSERT_FALSE(platform.Messages().empty()) << date;
    EXPECT_EQ(platform.Messages().back().text, kDateExpected);
  }
  EXPECT_EQ(platform.Messages().size(), 4u);
  EXPECT_EQ(Main().Get<StatusBarModel>("状态条1").PartText(0), "");  // no run began

  // Both a valid date and an empty box pass the check and reach the worker, so they add no
  // message.
  for (const char* date : {"2013-11-01", ""}) {
    Main().Get<EditModel>("日期框").SetText(date);
    FetchButton().Click();
    program.workers.WaitIdle();
    EXPECT_EQ(Main().Get<StatusBarModel>("状态条1").PartText(0), kPeriodModeUnsupported) << date;
    // The status is cleared so the next pass checks only its own run.
    Main().Get<StatusBarModel>("状态条1").SetPartText(0, "");
  }
  EXPECT_EQ(platform.Messages().size(), 4u);
}

}  // namespace
}  // namespace pk
