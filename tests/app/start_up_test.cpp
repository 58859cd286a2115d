// Start-up against the in-process simulator: the order and effects of every step, the
// store prepared and opened on the calling thread and loaded by a worker, and the
// refusal of a second instance.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "app/analysis_pass.h"
#include "model/draw_history.h"
#include "presenters/main_window_behaviour.h"
#include "app/program.h"
#include "widgets/recording_platform.h"
#include "app/start_up.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/version.h"
#include "base/ini.h"
#include "base/web_sources.h"
#include "pk10sim/sim_server.h"
#include "settings/settings_file.h"
#include "presenters/omission_view.h"
#include "app/statistics_steps.h"
#include "stats/extremes_loading.h"
#include "store/draw_store.h"
#include "store/statement_log.h"
#include "store/store_files.h"
#include "base/page_fetcher.h"
#include "support/silent_server.h"
#include "support/temp_home.h"

namespace pk {
namespace {

// Start time of the simulator, which runs at speed 0; the first test measures the date box and the
// server clock against it.
const DateTime kServerNow = MakeDateTime(2026, 3, 1, 10, 3, 10);

struct StartUpTest : testing::Test {
  test::TempHome home;
  RecordingPlatform platform;
  sim::SimServer server{sim::SimOptions{.seed = 3, .start = kServerNow, .speed = 0}};
  std::unique_ptr<Program> program;

  std::string Ini() const { return SettingsFilePath(home.Path()); }
  std::string Store() const { return DataFilePath(home.Path(), kExtremesFileName); }

  void SetUp() override {
    server.Start();
    // Points every web source at the simulator and saves them to the settings file before any
    // Program exists, so the Program built later reads these addresses. Tests that need a
    // different source overwrite the file before MakeProgram.
    SaveWebSources(IniFile(Ini()), WebSources::AllAt(server.BaseAddress()));
  }
  // Construction waits for each test, so the settings file, store file and process list can be
  // prepared first.
  void MakeProgram() { program = std::make_unique<Program>(platform, home.Path()); }
  // Workers are waited for before the Program is destroyed, so no loading or fetching task
  // outlives the state it writes. The server stops only after that.
  void TearDown() override {
    if (program) program->workers.WaitIdle();
    program.reset();
    server.Stop();
  }
  UiWindow& Main() { return program->ui().Window(kMainWindow); }
};

TEST_F(StartUpTest, EveryStepTakesEffectAndTheExtremesLoadOnAWorkerAfterTheCallReturned) {
  MakeProgram();
  // Exactly one process carries the program's own name, so start-up does not take the
  // second-instance path.
  platform.SetProcessNames({OwnExecutableName(), "bash"});
  const int designedHeight = Main().Model().Height();
  {
    // Held here, the lock keeps the loading worker waiting: start-up must not wait for it.
    std::lock_guard lock(program->drawLock);
    RunStartUp(*program);
    // Still empty here: RunStartUp returned without the extremes loaded.
    EXPECT_TRUE(program->stats.CombinationTable[0][0].combination.empty());
    EXPECT_NE(program->store, nullptr);  // opened on this thread
  }
  program->workers.WaitIdle();
  EXPECT_FALSE(program->stats.CombinationTable[0][0].combination.empty());
  // Once the worker finishes, the table is filled and the status bar does not show the
  // unreadable-extremes text.
  EXPECT_NE(Main().Get<StatusBarModel>("状态条1").PartText(0), kExtremesUnreadableText);

  EXPECT_EQ(program->app.ProgramVersion, ProgramVersionText());
  EXPECT_EQ(Main().Model().Caption(), std::string(kMainWindowTitle) + ProgramVersionText());
  // The date box takes the simulator's date, and the clock agrees with the start time to the
  // minute.
  EXPECT_EQ(Main().Get<EditModel>("日期框").Text(), "2026-03-01");
  EXPECT_EQ(program->app.Clock.ServerTime()->seconds / 60, kServerNow.seconds / 60);
  EXPECT_FALSE(program->app.Tips.empty());  // the first read took the bulletin's texts
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(home.Path()) / "log"));
  EXPECT_TRUE(std::filesystem::exists(Store()));
  EXPECT_FALSE(std::filesystem::exists(DataFilePath(home.Path(), "date.zip")));
  // The carried store is in place, no temporary archive is left beside it, and its stamp was
  // written to the settings file.
  EXPECT_EQ(IniFile(Ini()).Read("Date", "Last_Update"), "2015-04-05 16:24:11");

  EXPECT_EQ(program->app.OsName, "？");
  EXPECT_EQ(Main().Model().Height(), designedHeight);
  const auto cars = Main().Get<AnimationModel>("动画框1").Objects();
  ASSERT_EQ(cars.size(), 10u);
  EXPECT_EQ(cars[9].picture, 9);
  // The expected positions are 29 apart from x 4, so the tenth car, picture 9, sits at 9*29+4 =
  // 265.
  EXPECT_EQ(cars[9].x, 9 * 29 + 4);
  EXPECT_EQ(Main().Get<ButtonModel>("按钮_获取数据").FocusRequests(), 1);
  const TrayIconModel& tray = Main().Get<TrayIconModel>(kTrayIcon);
  EXPECT_TRUE(tray.Present());
  EXPECT_EQ(tray.Icon(), kProgramIcon);
  EXPECT_EQ(tray.Tip(), "岚驰PK10演算工具");
  // A clean start raises no message and asks nothing to end.
  EXPECT_EQ(Main().Get<TimerModel>(kTipTimer).Period(), 10000);
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(platform.EndRequests(), 0);
  // Loaded hidden.
  EXPECT_FALSE(program->ui().Window("SettingsWindow").Model().Visible());
  EXPECT_FALSE(program->ui().Window("LogWindow").Model().Visible());
}

TEST_F(StartUpTest, AHangingBulletinHoldsNothingBackAndTheDateArrivesWhenTheReadsEnd) {
  using namespace std::chrono_literals;
  // A server that never answers is used only for the bulletin, with the page fetch timeout cut to
  // 2 s so the reads give up within the test.
  test::SilentServer hanging;
  WebSources sources = WebSources::AllAt(server.BaseAddress());
  sources.onlineBulletin = hanging.Base() + "/pkcalc/notice.html";
  SaveWebSources(IniFile(Ini()), sources);
  SetPageFetcherTimeout(2s);
  MakeProgram();
  platform.SetProcessNames({OwnExecutableName()});
  const auto started = std::chrono::steady_clock::now();
  RunStartUp(*program);
  // Start-up must return in under 1.5 s, below the 2 s timeout, which shows it does not wait on
  // the bulletin read.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
  EXPECT_GT(program->workers.Running(), 0);  // the reads go on behind the window
  EXPECT_TRUE(Main().Get<TrayIconModel>(kTrayIcon).Present());
  EXPECT_EQ(Main().Get<TimerModel>(kTipTimer).Period(), 10000);
  ShowNextTip(*program);  // the tip timer may fire meanwhile

  // A date the user writes meanwhile is not replaced when the reads give up.
  Main().Get<EditModel>("日期框").SetText("2026-02-27");
  program->workers.WaitIdle();
  // The timeout is process-wide, so it is set to 18 s again before other tests run.
  SetPageFetcherTimeout(18s);
  EXPECT_EQ(Main().Get<EditModel>("日期框").Text(), "2026-02-27");
  // The bulletin gave up, so no tips were taken and no message was raised for it.
  EXPECT_TRUE(program->app.Tips.empty());
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(StartUpTest, AnOlderStoreInPlaceIsReplacedByTheCarriedOne) {
  // This stamp is one second older than the one the carried store brings (16:24:11), so start-up
  // replaces the junk file written next.
  IniFile(Ini()).Write("Date", "Last_Update", "2015-04-05 16:24:10");
  { std::ofstream(Store()) << "not a store"; }
  MakeProgram();
  RunStartUp(*program);
  program->workers.WaitIdle();
  EXPECT_GT(std::filesystem::file_size(Store()), 1000u);
  EXPECT_FALSE(program->stats.CombinationTable[0][0].combination.empty());
  EXPECT_EQ(IniFile(Ini()).Read("Date", "Last_Update"), "2015-04-05 16:24:11");
  // The settings file moves to the carried stamp, while app.LastUpdate holds the value the
  // settings file had before start-up.
  EXPECT_EQ(program->app.LastUpdate, MakeDateTime(2015, 4, 5, 16, 24, 10));
}

// A non-empty folder at the store path keeps the replacement from removing it. Start-up must
// report this by message and leave the folder's contents alone.
TEST_F(StartUpTest, AnOlderStoreThatCannotBeReplacedIsSaidOnce) {
  // A folder with something in it cannot be deleted in place of the file.
  std::filesystem::create_directories(Store());
  { std::ofstream(Store() + "/inside") << "kept"; }
  MakeProgram();
  RunStartUp(*program);
  program->workers.WaitIdle();
  ASSERT_FALSE(platform.Messages().empty());
  EXPECT_EQ(platform.Messages()[0].text, "请用管理员权限登录！");
  EXPECT_TRUE(std::filesystem::exists(Store() + "/inside"));
}

TEST_F(StartUpTest, ASecondInstanceIsToldAndNothingElseHappens) {
  MakeProgram();
  // Two entries carry the program's own name, which counts as a second instance.
  platform.SetProcessNames({OwnExecutableName(), "bash", OwnExecutableName()});
  RunStartUp(*program);
  program->workers.WaitIdle();

  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "软件已运行，请勿重复运行！");
  EXPECT_EQ(platform.Messages()[0].title, "重复运行");
  EXPECT_EQ(platform.EndRequests(), 1);
  // Nothing after the check ran: no date, no log folder, no store file or handle, no tray icon,
  // and a stopped tip timer.
  EXPECT_EQ(Main().Get<EditModel>("日期框").Text(), "");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home.Path()) / "log"));
  EXPECT_FALSE(std::filesystem::exists(Store()));
  EXPECT_EQ(program->store, nullptr);
  EXPECT_FALSE(Main().Get<TrayIconModel>(kTrayIcon).Present());
  EXPECT_EQ(Main().Get<TimerModel>(kTipTimer).Period(), 0);
}

// Random bytes in a date.dat whose stamp keeps it in place.
struct DamagedStoreTest : StartUpTest {
  std::string damaged;
  void SetUp() override {
    StartUpTest::SetUp();
    // This stamp is newer than the carried store's 2015 one. The 8192 bytes come from a seeded
    // generator, so each run writes the same damage.
    IniFile(Ini()).Write("Date", "Last_Update", "2026-01-01 00:00:00");
    std::mt19937 random(7);
    for (int i = 0; i < 8192; ++i) damaged.push_back(static_cast<char>(random()));
    std::ofstream(Store(), std::ios::binary) << damaged;
  }
  // Reads the whole file as raw bytes, so binary content compares exactly with damaged.
  std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A day of draws through the full pass, as a day fetch would bring them.
  void RunDay() {
    // 150 shuffled orders from a fixed seed, numbered 700001 to 700150, are appended before one
    // full pass.
    std::mt19937 random(11);
    std::array<std::string, 10> order = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
    for (int i = 0; i < 150; ++i) {
      std::shuffle(order.begin(), order.end(), random);
      AppendDraw(*program, order, std::to_string(700001 + i));
    }
    // Held around the pass because the start-up loader also waits on drawLock, so the pass and the
    // loader do not overlap.
    std::lock_guard lock(program->drawLock);
    RunFull(*program);
  }
};

// No answer is queued here, unlike the accepted case, which queues Yes before start-up.
TEST_F(DamagedStoreTest, DeclinedRestoreNamesTheFileAndNothingIsMeasuredAgainstTheMissingExtremes) {
  MakeProgram();
  RunStartUp(*program);
  program->workers.WaitIdle();

  ASSERT_EQ(platform.Messages().size(), 1u);
  const auto question = platform.Messages()[0];
  EXPECT_EQ(question.title, "极限数据库");
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_NE(question.text.find(Store()), std::string::npos);
  EXPECT_NE(question.text.find("自己演算"), std::string::npos);
  EXPECT_TRUE(program->stats.ExtremesUnreadable);
  EXPECT_EQ(FileText(Store()), damaged);  // left as it was

  RunDay();
  // With the extremes unreadable, nothing may draw on them: no recommendation remark, stored
  // update statement, red omission cell, extreme cell, extremes list item or log file text.
  for (const auto& row : program->stats.Recommendations) EXPECT_EQ(row[4].find("码遗漏"), std::string::npos) << row[4];
  for (const std::string& statement : program->statements().Texts()) EXPECT_EQ(statement.find("update"), std::string::npos) << statement;
  GridModel& grid = Main().Get<GridModel>(kChampionOmissionGrid);
  for (int row : {3, 8}) {
    // Rows 3 and 8 of the champion omission grid are checked across all ten columns.
    for (int j = 1; j <= 10; ++j) EXPECT_NE(grid.BackColour(row, j), kRed) << row << "," << j;
  }
  EXPECT_EQ(grid.CellText(2, 1), "");  // no extreme to show
  EXPECT_EQ(Main().Get<ReportListModel>("极限二码列表框").ItemCount(), 0);
  const std::filesystem::path log = std::filesystem::path(home.Path()) / "log";
  for (const auto& file : std::filesystem::directory_iterator(log))
    EXPECT_EQ(FileText(file.path().string()).find("码遗漏"), std::string::npos);
}

TEST_F(DamagedStoreTest, AcceptedRestorePutsTheDeliveredStoreInPlaceAndKeepsTheDamagedOneAside) {
  // Yes answers the restore question, so the delivered store replaces the damaged one.
  platform.QueueAnswer(MessageAnswer::Yes);
  MakeProgram();
  RunStartUp(*program);
  program->workers.WaitIdle();

  EXPECT_EQ(platform.Messages().size(), 1u);
  // The damaged bytes survive unchanged under the .bad suffix.
  EXPECT_EQ(FileText(Store() + ".bad"), damaged);
  ASSERT_NE(program->store, nullptr);
  EXPECT_TRUE(program->store->IsReadable());
  EXPECT_FALSE(program->stats.ExtremesUnreadable);
  EXPECT_FALSE(program->stats.CombinationTable[0][0].combination.empty());
  // The stamp returns to the one the carried store brings.
  EXPECT_EQ(IniFile(Ini()).Read("Date", "Last_Update"), "2015-04-05 16:24:11");
}

// Only exact name matches count, and a second identical entry is needed. Differences of case,
// extension or trailing space do not match, and an empty list has no second instance.
TEST(SecondInstance, CountsExactNamesIncludingItself) {
  EXPECT_FALSE(HasSecondInstance({"pkcalc", "bash"}, "pkcalc"));
  EXPECT_TRUE(HasSecondInstance({"pkcalc", "bash", "pkcalc"}, "pkcalc"));
  EXPECT_FALSE(HasSecondInstance({"pkcalc", "PKCALC", "pkcalc.exe", "pkcalc "}, "pkcalc"));
  EXPECT_FALSE(HasSecondInstance({}, "pkcalc"));
}

// Versions 5.0 to 6.1 each map to a name, and 4.10 also gives Windows 2000. Versions 6.2, 10.0 and
// 0.0 give the unknown mark.
TEST(OsName, VersionNumbersNameTheKnownSystemsOnly) {
  struct Case {
    int major, minor;
    const char* name;
  };
  const Case cases[] = {{5, 0, "Windows 2000"}, {5, 1, "WinXP"}, {5, 2, "Windows Server 2003"},
                        {6, 0, "Vista"},        {6, 1, "Win7"},  {6, 2, "？"},
                        {10, 0, "？"},          {4, 10, "Windows 2000"},   {0, 0, "？"}};
  for (const Case& c : cases) EXPECT_EQ(OsNameOfVersion(c.major, c.minor), c.name) << c.major << "." << c.minor;
}

}  // namespace
}  // namespace pk
