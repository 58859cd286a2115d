// The backtest window over a small real archive: a replay fills the table, the tick list
// and the chart's series; captions sort; bad input, too few draws, an unreadable archive
// and a stop say why and leave the table and the chart as they were.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "base/job_runner.h"
#include "base/numbers.h"
#include "plans/bet_plan.h"
#include "presenters/backtest_table.h"
#include "presenters/backtest_window.h"
#include "presenters/draw_range_choice.h"
#include "support/random_draws.h"
#include "support/temp_home.h"
#include "widgets/ui_models.h"

namespace pk {
namespace {

constexpr size_t kDraws = 400;  // 179 a day: 2026-01-01, 01-02 and 42 draws of 01-03
const char* const kToday = "2026-01-02";

struct BacktestWindowTest : testing::Test {
  test::TempHome home;
  // Generated once per test and written to the archive by the constructor; expected results replay
  // this same vector.
  std::vector<ArchivedDraw> draws = test::RandomDraws(kDraws);
  UiRegistry registry;
  JobRunner jobs;
  std::unique_ptr<BacktestWindow> controller;
  UiWindow* window = nullptr;

  std::function<void()> beforeRead;  // runs on the replay's thread before it reads

  BacktestWindowTest() {
    DrawArchive(DrawArchive::PathIn(home.Path())).Add(draws);
    controller = std::make_unique<BacktestWindow>(
        registry, jobs,
        [this, read = ArchiveDrawReader(nullptr, home.Path())](const DrawRange& range) {
          if (beforeRead) beforeRead();
          return read(range);
        },
        [] { return kToday; });
    window = &controller->window();
  }

  ReportListModel& Table() { return window->Get<ReportListModel>(kBacktestTable); }
  ReportListModel& Ticks() { return window->Get<ReportListModel>(kBacktestTicks); }
  std::string Message() { return window->Get<LabelModel>(kBacktestMessage).Text(); }
  void Type(const char* box, const std::string& text) { window->Get<EditModel>(box).SetText(text); }
  void ChooseRange(DrawRange::Kind kind) { window->Get<ComboModel>(kBacktestRangeChoice).Select(DrawRangeIndex(kind)); }
  // The click only starts the replay on the job runner, and WaitForReplay blocks until it ends.
  // Every assertion after Run therefore sees the window's final state.
  void Run() {
    window->Get<ButtonModel>(kBacktestStartButton).Click();
    controller->WaitForReplay();
  }
};

// The window's defaults are the bet plan generator's, buying each plan's own codes.
const BetSettings kDefaultBet{0, 10, 2, 100};

TEST_F(BacktestWindowTest, AReplayFillsTheTableTheTicksAndTheChart) {
  int chartChanges = 0;
  controller->OnChartChanged([&] { ++chartChanges; });
  Run();

  // The expected result comes from replaying the same draws directly with the default bet
  // settings.
  const ReplayResult expected = ReplayPlans(draws, kDefaultBet);
  ASSERT_FALSE(expected.plans.empty());
  EXPECT_EQ(Table().Rows(), BacktestRows(expected));
  // The message names the first and last periods replayed, the number of draws and the number of
  // plans.
  EXPECT_EQ(Message(), "回测完成：第100000期至第100399期，共400期，" + std::to_string(expected.plans.size()) + "个计划。");
  EXPECT_EQ(window->Get<ProgressBarModel>(kBacktestProgress).Value(), 100);
  EXPECT_TRUE(window->Get<ButtonModel>(kBacktestStartButton).Enabled());
  EXPECT_FALSE(window->Get<ButtonModel>(kBacktestStopButton).Enabled());

  // The first replay ticks the first plans; the chart holds exactly their paths.
  ASSERT_EQ(Ticks().ItemCount(), static_cast<int>(expected.plans.size()));
  // At most kBacktestFirstTicks plans start ticked, and fewer when the replay produces fewer
  // plans.
  const size_t ticked = std::min<size_t>(kBacktestFirstTicks, expected.plans.size());
  std::vector<BacktestSeries> series = controller->ChartSeries();
  ASSERT_EQ(series.size(), ticked);
  for (size_t i = 0; i < ticked; ++i) {
    EXPECT_EQ(Ticks().ItemText(static_cast<int>(i), 0), kBacktestTick);
    EXPECT_EQ(series[i].plan, Ticks().ItemText(static_cast<int>(i), 1));
    ASSERT_EQ(series[i].points.size(), expected.plans[i].profitPath.size());
    EXPECT_EQ(series[i].points.back().period, expected.plans[i].profitPath.back().period);
    EXPECT_DOUBLE_EQ(series[i].points.back().profit, expected.plans[i].finalProfit);
  }
  EXPECT_EQ(chartChanges, 1);

  // A click on a plan unticks or ticks it, and the chart follows.
  Ticks().ClickItem(0);
  EXPECT_EQ(Ticks().ItemText(0, 0), "");
  series = controller->ChartSeries();
  ASSERT_EQ(series.size(), ticked - 1);
  EXPECT_NE(series.front().plan, Ticks().ItemText(0, 1));
  Ticks().ClickItem(static_cast<int>(expected.plans.size()) - 1);
  EXPECT_EQ(controller->ChartSeries().back().plan, Ticks().ItemTexts(Ticks().ItemCount() - 1)[1]);
  // One change for the replay and one for each of the two clicks.
  EXPECT_EQ(chartChanges, 3);

  // A new replay keeps the ticks by plan.
  Run();
  // Ticks are matched to plans across replays, so the first plan stays unticked after the rerun.
  EXPECT_EQ(Ticks().ItemText(0, 0), "");
  EXPECT_EQ(controller->ChartSeries().size(), ticked);
}

TEST_F(BacktestWindowTest, TheRangeAndTheBetSettingsChooseWhatIsReplayed) {
  struct Case {
    DrawRange::Kind kind;
    std::string lastN, firstDay, lastDay;
    size_t first, count;  // the draws replayed
  };
  const Case cases[] = {
      {DrawRange::Kind::LastN, "100", "", "", kDraws - 100, 100},
      {DrawRange::Kind::LastN, "5000", "", "", 0, kDraws},
      {DrawRange::Kind::Days, "", "2026-1-2", "2026-01-03", 179, kDraws - 179},
      {DrawRange::Kind::Today, "", "", "", 179, 179},
  };
  for (const Case& c : cases) {
    // All three boxes are typed for every case, so no case inherits the previous case's text.
    ChooseRange(c.kind);
    Type(kBacktestLastNBox, c.lastN);
    Type(kBacktestFirstDayBox, c.firstDay);
    Type(kBacktestLastDayBox, c.lastDay);
    Run();
    // A span over the same vector, so ReplayPlans sees exactly the draws the window should have
    // read.
    const std::span<const ArchivedDraw> chosen(draws.data() + c.first, c.count);
    EXPECT_EQ(Table().Rows(), BacktestRows(ReplayPlans(chosen, kDefaultBet))) << c.lastN << c.firstDay;
  }

  // 号数, 期数, 倍数 and 单注金额 as typed.
  window->Get<ComboModel>(kBacktestNumbersChoice).Select(3);  // "3"
  window->Get<ComboModel>(kBacktestPeriodsChoice).Select(4);  // "5"
  Type(kBacktestFactorBox, "1.5");
  Type(kBacktestStakeBox, "2.5");
  ChooseRange(DrawRange::Kind::All);
  Run();
  // The four settings appear in the same order as kDefaultBet: numbers, periods, factor and stake.
  EXPECT_EQ(Table().Rows(), BacktestRows(ReplayPlans(draws, BetSettings{3, 5, 1.5, 2.5})));
}

TEST_F(BacktestWindowTest, CaptionsSortTheTableOneWayThenTheOther) {
  Run();
  auto column = [&](int index) {
    std::vector<double> values;
    for (const auto& row : Table().Rows()) values.push_back(TextToNumber(row[index]));
    return values;
  };
  constexpr int kFinalProfit = 8;
  // The first click on a caption sorts ascending and the second sorts descending.
  Table().ClickColumn(kFinalProfit);
  std::vector<double> profits = column(kFinalProfit);
  EXPECT_TRUE(std::is_sorted(profits.begin(), profits.end()));
  Table().ClickColumn(kFinalProfit);
  profits = column(kFinalProfit);
  EXPECT_TRUE(std::is_sorted(profits.rbegin(), profits.rend()));
  // The hit rate sorts as a number, not as text ("9.50%" below "10.00%").
  constexpr int kHitRate = 4;
  Table().ClickColumn(kHitRate);
  const std::vector<double> rates = column(kHitRate);
  EXPECT_TRUE(std::is_sorted(rates.begin(), rates.end()));
  // Sorting moves the table's rows, not the tick list.
  EXPECT_EQ(controller->ChartSeries().front().plan, Ticks().ItemText(0, 1));
}

TEST_F(BacktestWindowTest, BadInputSaysWhyAndLeavesTheTable) {
  // A successful replay comes first, so there is a table and a chart for the bad input to leave
  // untouched.
  Run();
  const auto table = Table().Rows();
  const auto series = controller->ChartSeries();
  struct Case {
    DrawRange::Kind kind;
    const char* box;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {DrawRange::Kind::LastN, kBacktestLastNBox, "abc", kRangeCountExpected},
      {DrawRange::Kind::LastN, kBacktestLastNBox, "0", kRangeCountExpected},
      {DrawRange::Kind::LastN, kBacktestLastNBox, "2.5", kRangeCountExpected},
      {DrawRange::Kind::LastN, kBacktestLastNBox, "1", kBacktestTooFew},
      {DrawRange::Kind::Days, kBacktestFirstDayBox, "2026-13-01", kRangeDateExpected},
      {DrawRange::Kind::Days, kBacktestFirstDayBox, "2026-01-05", kRangeDatesReversed},
      {DrawRange::Kind::Days, kBacktestFirstDayBox, "2025-06-01", kBacktestTooFew},  // to 2025-06-02: no draws
      {DrawRange::Kind::All, kBacktestFactorBox, "", kFactorMissing},
      {DrawRange::Kind::All, kBacktestFactorBox, "abc", kFactorExpected},
      {DrawRange::Kind::All, kBacktestFactorBox, "0.5", kFactorExpected},
      {DrawRange::Kind::All, kBacktestStakeBox, "", kStakeMissing},
      {DrawRange::Kind::All, kBacktestStakeBox, "0", kStakeExpected},
      {DrawRange::Kind::All, kBacktestStakeBox, "100元", kStakeExpected},
  };
  for (const Case& c : cases) {
    // Each case starts with valid text in every box and then spoils only the box it names. The day
    // range 2025-06-01 to 2025-06-02 holds no draws.
    Type(kBacktestLastNBox, "1000");
    Type(kBacktestFirstDayBox, "2025-06-01");
    Type(kBacktestLastDayBox, "2025-06-02");
    Type(kBacktestFactorBox, "2");
    Type(kBacktestStakeBox, "100");
    ChooseRange(c.kind);
    // For the reversed case the last day becomes 2026-01-04. The typed first day 2026-01-05 then
    // lies after it, rather than merely covering no draws.
    if (c.message == kRangeDatesReversed) Type(kBacktestLastDayBox, "2026-01-04");
    Type(c.box, c.text);
    Run();
    EXPECT_EQ(Message(), c.message) << c.text;
    EXPECT_EQ(Table().Rows(), table) << c.text;
    EXPECT_EQ(controller->ChartSeries().size(), series.size()) << c.text;
    EXPECT_TRUE(window->Get<ButtonModel>(kBacktestStartButton).Enabled()) << c.text;
  }
}

TEST_F(BacktestWindowTest, AnUnreadableArchiveSaysWhyAndLeavesTheTable) {
  Run();
  const auto table = Table().Rows();
  // 4096 bytes of 'x' replace the archive file, so the next replay's read fails.
  home.WriteFile("draws.db", std::string(4096, 'x'));
  Run();
  // The message must begin with kBacktestUnreadable and carry further text after it.
  EXPECT_EQ(Message().rfind(kBacktestUnreadable, 0), 0u) << Message();
  EXPECT_GT(Message().size(), std::string(kBacktestUnreadable).size());
  EXPECT_EQ(Table().Rows(), table);
}

TEST_F(BacktestWindowTest, AStopInTheMiddleKeepsTheOldTable) {
  Run();
  const auto table = Table().Rows();
  const auto series = controller->ChartSeries();

  // The next replay waits inside its read until the test has pressed "停止".
  std::mutex mutex;
  std::condition_variable changed;
  bool reading = false, go = false;
  // Runs on the replay thread. It reports that the read has begun and then blocks until the test
  // sets go.
  beforeRead = [&] {
    std::unique_lock lock(mutex);
    reading = true;
    changed.notify_all();
    changed.wait(lock, [&] { return go; });
  };
  // Finished, it would show another table: the last 100 draws.
  ChooseRange(DrawRange::Kind::LastN);
  Type(kBacktestLastNBox, "100");
  window->Get<ButtonModel>(kBacktestStartButton).Click();
  {
    std::unique_lock lock(mutex);
    // Waiting for reading makes sure the stop lands while the replay is mid-read, not before it
    // starts or after it ends.
    changed.wait(lock, [&] { return reading; });
  }
  EXPECT_TRUE(controller->Running());
  EXPECT_EQ(Message(), kBacktestRunning);
  EXPECT_FALSE(window->Get<ButtonModel>(kBacktestStartButton).Enabled());
  // "开始" again while it runs starts nothing.
  controller->Start();
  window->Get<ButtonModel>(kBacktestStopButton).Click();
  {
    std::lock_guard lock(mutex);
    go = true;
  }
  // Releasing the read lets the replay run to its end. Because it was stopped, the window must
  // show the old table and series.
  changed.notify_all();
  controller->WaitForReplay();
  EXPECT_EQ(Message(), kBacktestStopped);
  EXPECT_EQ(Table().Rows(), table);
  EXPECT_EQ(controller->ChartSeries().size(), series.size());
  EXPECT_TRUE(window->Get<ButtonModel>(kBacktestStartButton).Enabled());
  EXPECT_FALSE(window->Get<ButtonModel>(kBacktestStopButton).Enabled());
}

}  // namespace
}  // namespace pk
