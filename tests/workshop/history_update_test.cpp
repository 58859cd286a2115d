// The history update against the simulator, through the companion library the program
// loads: the staging table is brought up to the newest published period.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "companion_client/companion_library.h"
#include "app/program.h"
#include "widgets/recording_platform.h"
#include "widgets/ui_models.h"
#include "base/ini.h"
#include "base/numbers.h"
#include "base/web_sources.h"
#include "pk10sim/sim_server.h"
#include "store/draw_archive.h"
#include "store/draw_store.h"
#include "store/statements.h"
#include "store/store_files.h"
#include "presenters/extremes_window.h"
#include "support/staged_periods.h"

namespace pk {
namespace {

// With speed 0 the simulator's clock stays at this instant, so NewestPeriod is fixed for the whole
// test.
const DateTime kStart = MakeDateTime(2026, 3, 1, 10, 3, 10);

struct HistoryUpdateTest : testing::Test {
  // A random suffix gives each run its own folder, which TearDown removes.
  std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("pkcalc-update-" + std::to_string(std::random_device()()));
  RecordingPlatform platform;
  sim::SimServer server{sim::SimOptions{.seed = 9, .start = kStart, .speed = 0}};
  std::unique_ptr<Program> program;
  ExtremesWorkshop* workshop = nullptr;

  void SetUp() override {
    std::filesystem::create_directories(home);
    server.Start();
    const std::string ini = home.string() + "/UserDestop.ini";
    // The simulator must be started before its address is saved, and the program is built only
    // after the ini holds that address.
    SaveWebSources(IniFile(ini), WebSources::AllAt(server.BaseAddress()));
    program = std::make_unique<Program>(platform, home.string());
    program->companion().SetSourceFile(ini);
    // The program's clock is set to the simulator's, so the update's idea of the current day
    // matches the published draws.
    program->app.Clock.SetServerTime(server.Now());
    workshop = &program->extremesWorkshop();
    ASSERT_TRUE(workshop->Open());
  }
  void TearDown() override {
    program.reset();
    server.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }

  // The staging table cut to one draw of the given period.
  void StoreOnly(int64_t period) {
    ASSERT_EQ(workshop->staging()->Execute(ClearDraws()), 1);
    std::vector<std::string> draw = {std::to_string(period), "01", "02", "03", "04", "05",
                                     "06", "07", "08", "09", "10"};
    // Only the period of this draw matters; it is where the update starts counting from.
    ASSERT_EQ(workshop->staging()->Run(InsertFetchedDraw(draw)), StatementResult::Succeeded);
  }
  std::vector<int64_t> StoredPeriods() { return test::StagedPeriods(home.string()); }
  // Waiting for the jobs ensures the assertions see a finished update.
  void Update() {
    workshop->window().Get<ButtonModel>("按钮_演算极限更新").Click();
    workshop->WaitForJobs();
  }
  std::string LabelText(const char* name) { return workshop->window().Get<LabelModel>(name).Text(); }
  bool LockIsFree() {
    // The lock is tried from a fresh thread, so the answer does not depend on what the calling
    // thread holds.
    return std::async(std::launch::async, [&] {
             bool free = program->drawLock.try_lock();
             if (free) program->drawLock.unlock();
             return free;
           }).get();
  }
  // For example, first 5 and last 7 require exactly {5, 6, 7}; the size is checked first so the
  // loop never reads past the end.
  static void ExpectConsecutive(const std::vector<int64_t>& periods, int64_t first, int64_t last) {
    ASSERT_EQ(periods.size(), static_cast<size_t>(last - first + 1));
    for (size_t i = 0; i < periods.size(); ++i) ASSERT_EQ(periods[i], first + static_cast<int64_t>(i)) << i;
  }
};

TEST_F(HistoryUpdateTest, BringsTheStagingTableToTheNewestPeriodOverSeveralDays) {
  const int64_t newest = server.NewestPeriod();
  const int64_t last = newest - 400;  // about two and a quarter days back
  StoreOnly(last);
  Update();
  const std::vector<int64_t> periods = StoredPeriods();
  // The stored draw plus 400 fetched ones gives 401 periods.
  ASSERT_EQ(periods.size(), 401u);
  for (size_t i = 0; i < periods.size(); ++i) ASSERT_EQ(periods[i], last + static_cast<int64_t>(i));
  EXPECT_EQ(LabelText("透明标签_更新"), "已获取完毕！");
  EXPECT_EQ(LabelText("透明标签1"), "获取完毕，请演算极限！");
  EXPECT_FALSE(workshop->window().Get<TimerModel>("时钟_更新数据库").Running());

  // A second update finds nothing new.
  Update();
  // The second update adds nothing, so the count stays at 401.
  EXPECT_EQ(StoredPeriods().size(), 401u);
}

TEST_F(HistoryUpdateTest, TheArchiveKeepsEveryFetchedDrawOnceWithTheDayAsked) {
  // The archive is attached before the first update, so every fetched draw passes through it.
  program->archive = std::make_unique<DrawArchive>(DrawArchive::PathIn(home.string()));
  const int64_t newest = server.NewestPeriod();
  StoreOnly(newest - 400);
  Update();
  Update();
  const std::vector<ArchivedDraw> archived = program->archive->Read({});
  ASSERT_FALSE(archived.empty());
  // The archive may begin at or before the stored period, but it must end at the newest.
  EXPECT_LE(archived.front().period, newest - 400);
  EXPECT_EQ(archived.back().period, newest);
  // Across two updates each period appears exactly once: the count equals the span from first to
  // last.
  EXPECT_EQ(static_cast<int64_t>(archived.size()), archived.back().period - archived.front().period + 1);
  size_t dated = 0;
  for (const ArchivedDraw& draw : archived) {
    if (draw.day.empty()) continue;
    ++dated;
    EXPECT_TRUE(ParseDateText(draw.day)) << draw.day;
  }
  EXPECT_GT(dated, 300u);  // the earlier days are dated; the newest day's draws come undated
}

TEST_F(HistoryUpdateTest, StoppedWhileInsertingKeepsAConsecutivePrefixAndTheNextUpdateGoesOn) {
  const int64_t newest = server.NewestPeriod();
  const int64_t last = newest - 400;
  StoreOnly(last);
  // The hook stops the jobs right after the 150th insert, and it is cleared before the second
  // update so that one runs to the end.
  workshop->state().afterDrawInserted = [&](int64_t inserted) {
    if (inserted == 150) workshop->StopJobs();
  };
  Update();
  workshop->state().afterDrawInserted = nullptr;

  // The stored draw plus the 150 inserted ones covers last to last + 150.
  ExpectConsecutive(StoredPeriods(), last, last + 150);
  // A stop releases the lock, resets the label, timer and progress bar, and shows no message.
  EXPECT_TRUE(LockIsFree());
  EXPECT_EQ(LabelText("透明标签_更新"), "演算极限前，请先更新数据库！");
  EXPECT_FALSE(workshop->window().Get<TimerModel>("时钟_更新数据库").Running());
  EXPECT_EQ(workshop->window().Get<ProgressBarModel>("进度条_更新数据").Value(), 0);
  EXPECT_TRUE(platform.Messages().empty());

  Update();
  ExpectConsecutive(StoredPeriods(), last, newest);
  EXPECT_EQ(LabelText("透明标签_更新"), "已获取完毕！");
}

TEST_F(HistoryUpdateTest, ClicksWhileAnotherJobHoldsTheLockQueueTheirJobsAndReturn) {
  const int64_t newest = server.NewestPeriod();
  StoreOnly(newest - 60);
  ButtonModel& update = workshop->window().Get<ButtonModel>("按钮_演算极限更新");
  ButtonModel& start = workshop->window().Get<ButtonModel>("按钮_开始演算");
  {
    // While the test thread holds the lock, each click only queues its job; the label and caption
    // change at once.
    std::unique_lock<DrawLock> held(program->drawLock);
    update.Click();
    EXPECT_EQ(LabelText("透明标签_更新"), "正在获取数据...");
    workshop->window().Get<ButtonModel>("选择框_二码").SetChecked(true);
    start.Click();  // behind the waiting update
    EXPECT_EQ(start.Caption(), "演算中..");
    update.Click();  // a second update behind both
    // No queued job has run yet, so only the stored draw is there.
    EXPECT_EQ(StoredPeriods().size(), 1u);
  }
  workshop->WaitForJobs();

  // Whichever order the jobs took the lock in, the table ends at the newest period with no
  // draw twice, and the computation ran to its finish.
  const std::vector<int64_t> periods = StoredPeriods();
  ASSERT_FALSE(periods.empty());
  // The first period depends on which job ran first; the table must still run without a gap up to
  // the newest period.
  ExpectConsecutive(periods, periods.front(), newest);
  EXPECT_EQ(start.Caption(), "开始演算");
  EXPECT_TRUE(start.Enabled());
  EXPECT_EQ(LabelText("透明标签2"), "演算结束！");
  EXPECT_EQ(LabelText("透明标签_更新"), "已获取完毕！");
  EXPECT_TRUE(LockIsFree());
}

TEST_F(HistoryUpdateTest, NoDrawsInElevenDaysLeavesTheTableAndTellsTheUser) {
  StoreOnly(server.NewestPeriod() - 3);
  // The program's clock is put 20 days past kStart while the simulator stays at kStart, and the
  // update then finds no draws.
  program->app.Clock.SetServerTime(DateTime{kStart.seconds + 20 * 86400});
  Update();
  EXPECT_EQ(StoredPeriods().size(), 1u);
  ASSERT_FALSE(platform.Messages().empty());
  EXPECT_EQ(platform.Messages().back().text, "未找到开奖数据，请稍后再试！");
  EXPECT_EQ(LabelText("透明标签_更新"), "演算极限前，请先更新数据库！");
  EXPECT_TRUE(LockIsFree());
}

}  // namespace
}  // namespace pk
