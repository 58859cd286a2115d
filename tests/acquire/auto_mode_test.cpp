/*
 * Tests auto mode through the main window's 按钮_自动 button, countdown timer and label. A click
 * without a loaded day only shows a message. With draws loaded, a click starts the mode, takes the
 * countdown from the bulletin page's server time and locks the day controls. A second click stops
 * it and gives them back. Each timer tick counts the countdown down by one, and the tick at zero
 * starts a feed step.
 */
#include <gtest/gtest.h>

#include "app/auto_mode_control.h"
#include "app/day_fetch_job.h"
#include "support/acquire_fixture.h"
#include "support/page_server.h"

namespace pk {
namespace {

struct AutoModeTest : test::ProgramFixture {
  test::PageServer server;
  // Every web source points at the local page server, so each fetch is recorded in its Requests().
  AutoModeTest() { program.sources = WebSources::AllAt(server.Base()); }

  ButtonModel& Button() { return Main().Get<ButtonModel>("按钮_自动"); }
  TimerModel& Timer() { return Main().Get<TimerModel>("时钟_倒计时"); }
  std::string Label() { return Main().Get<LabelModel>("标签_倒计时").Text(); }
  // True only when all three day controls are enabled: starting must disable every one, and
  // stopping must enable every one again.
  bool DayControlsEnabled() {
    return Main().Find("日期框").Enabled() && Main().Find("单选框_冠军").Enabled() && Main().Find("单选框_期号").Enabled();
  }
};

TEST_F(AutoModeTest, StartingWithoutDrawsAsksForThemFirst) {
  Button().Click();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "请先获取数据！");
  EXPECT_EQ(program.app.AutoMode, 0);
  EXPECT_FALSE(Timer().Running());
  EXPECT_EQ(Button().Caption(), "自动");
}

TEST_F(AutoModeTest, StartAndStopFollowTheServerClockOfTheBulletin) {
  LoadDay({{"123456", test::Rotated(2)}});
  server.Set("/pkcalc/notice.html", {"<p>最新版本-[1]</p>", 200, "Sat, 01 Mar 2014 02:02:40 GMT"});
  Button().Click();
  EXPECT_EQ(program.app.AutoMode, 1);
  EXPECT_EQ(Button().Caption(), "停止");
  EXPECT_FALSE(DayControlsEnabled());
  EXPECT_EQ(Timer().Period(), 1000);
  EXPECT_EQ(program.stats.Countdown, 310);  // 10:02:40 on the server

  // While it runs, the day fetch refuses.
  Main().Get<ButtonModel>("按钮_获取数据").Click();
  EXPECT_EQ(platform.Messages().back().text, "请先停止自动！");
  EXPECT_EQ(program.history.size(), 1u);

  Button().Click();
  EXPECT_EQ(program.app.AutoMode, 0);
  EXPECT_EQ(Button().Caption(), "自动");
  EXPECT_EQ(Label(), "点击自动");
  EXPECT_TRUE(DayControlsEnabled());
  EXPECT_FALSE(Timer().Running());
}

TEST_F(AutoModeTest, TheTimerCountsDownAndAtZeroStartsAFeedStep) {
  LoadDay({{"123456", test::Rotated(2)}});
  Timer().SetPeriod(1000);
  // A countdown of 2 takes two ticks to reach zero, so only the third tick starts the step.
  program.stats.Countdown = 2;
  Timer().Tick();
  EXPECT_EQ(Label(), "1 秒");
  Timer().Tick();
  EXPECT_EQ(Label(), "0 秒");
  // No fetch happens before the countdown is due.
  EXPECT_TRUE(server.Requests().empty());

  Timer().Tick();  // zero: the step starts and the next one is 299 seconds away
  program.workers.WaitIdle();
  ASSERT_FALSE(server.Requests().empty());
  EXPECT_TRUE(server.Requests().front().starts_with("/pk10/ajax?"));
  EXPECT_EQ(program.stats.Countdown, 299);  // the answers (404) carried no server time
}

}  // namespace
}  // namespace pk
