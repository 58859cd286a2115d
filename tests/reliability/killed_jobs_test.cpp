// pkcalc-cli killed with SIGKILL in the middle of a history update and of an extremes
// computation: both store files still open with their passwords, hold every row committed
// before the kill, and the next run finishes the work correctly.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "widgets/recording_platform.h"
#include "base/ini.h"
#include "base/numbers.h"
#include "base/web_sources.h"
#include "pk10sim/sim_server.h"
#include "settings/settings_file.h"
#include "store/database_preparation.h"
#include "store/draw_store.h"
#include "store/staging_file.h"
#include "store/statements.h"
#include "store/store_files.h"
#include "support/temp_home.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Passed whole as the `--kinds` argument, so the killed runs and the reference run compute the
// same set of kinds.
const char* const kAllKinds = "二码,三码,四码,五码,六码,七码,八码,九码,走势五码,走势六码,走势七码,杀一码";
// These 15 tables are read after every kill, and `ReadStore` must return each of them or the size
// checks fail.
const char* const kExtremeTables[] = {"二码极限", "三码极限", "四码极限", "五码极限", "六码极限", "七码极限",
                                      "八码极限", "九码极限", "五码走势极限", "六码走势极限", "七码走势极限",
                                      "kill_one", "kill_one_4", "号码_位置遗漏", "九码位置极限"};

// Forks and execs `PKCALC_CLI` with `arguments` after the program path, sending its stdout and
// stderr to /dev/null. It returns at once with the child's pid, which `Finish` or `KillWhen` must
// then reap. If execv fails, the child exits with 127, which `Finish` reports as 127 rather than
// 0.
pid_t StartCli(const std::vector<std::string>& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv{const_cast<char*>(PKCALC_CLI)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(PKCALC_CLI, argv.data());
    _exit(127);
  }
  return child;
}

// Waits for the command and gives its exit status.
int Finish(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives -1, so a crash never passes an `ASSERT_EQ(..., 0)`.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Kills the command once `ready` says so or the time is up; false when it ended before.
bool KillWhen(pid_t child, std::chrono::milliseconds latest, const std::function<bool()>& ready) {
  // Checks `ready` first, then whether the child already exited, sleeping 100 microseconds between
  // polls. When the deadline passes, it sends SIGKILL anyway. With a `ready` that is always false,
  // it is a plain timer. It returns true only if SIGKILL is what ended the child; an exit in the
  // gap before the kill also gives false.
  const auto deadline = std::chrono::steady_clock::now() + latest;
  while (std::chrono::steady_clock::now() < deadline && !ready()) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return false;
    std::this_thread::sleep_for(100us);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

// Every table of a store, or nothing when the file does not open with its password.
std::map<std::string, TableSnapshot> ReadStore(const std::string& path, std::string_view password,
                                               const std::vector<std::string>& tables) {
  DrawStore store(path, password);
  std::map<std::string, TableSnapshot> read;
  // An unreadable store yields an empty map, and a table that fails to read is simply absent, so
  // callers check with `contains` or `size`.
  if (!store.IsReadable()) return read;
  for (const std::string& table : tables) {
    TableSnapshot rows;
    if (store.ReadTable(table, rows)) read[table] = std::move(rows);
  }
  return read;
}

std::vector<int64_t> Periods(const std::string& home) {
  // An empty result means the staging store did not open, and `ExpectConsecutiveFrom` then fails
  // on `ASSERT_FALSE(periods.empty())`.
  const auto read = ReadStore(DataFilePath(home, kStagingFileName), kStagingPassword, {"PK10date"});
  std::vector<int64_t> periods;
  if (!read.contains("PK10date")) return periods;
  const TableSnapshot& rows = read.at("PK10date");
  for (size_t r = 0; r < rows.RowCount(); ++r) periods.push_back(static_cast<int64_t>(TextToNumber(rows.Text(r, "期号"))));
  return periods;
}

// The staging table holds `first`, `first + 1`, ... with no gap and no repeat.
void ExpectConsecutiveFrom(const std::vector<int64_t>& periods, int64_t first, const char* when) {
  ASSERT_FALSE(periods.empty()) << when;
  // With first = 100, rows must read 100, 101, 102, ... in the order `ReadTable` returns them.
  for (size_t i = 0; i < periods.size(); ++i) ASSERT_EQ(periods[i], first + static_cast<int64_t>(i)) << when;
}

// A rollback journal or WAL file beside the store is taken as a sign that a write is under way, so
// using it as `ready` makes the kill land mid-write.
bool JournalOf(const std::string& file) { return fs::exists(file + "-journal") || fs::exists(file + "-wal"); }

TEST(KilledJobsTest, HistoryUpdateKilledAnywhereLeavesAPrefixAndTheNextRunCompletes) {
  test::TempHome home;
  sim::SimServer server{sim::SimOptions{.seed = 4, .start = MakeDateTime(2026, 3, 9, 20, 0, 0), .speed = 0}};
  server.Start();
  const int64_t newest = server.NewestPeriod();
  const int64_t last = newest - 1500;  // eight and a half days back: ten day pages
  ASSERT_TRUE(EnsureStagingFile(home.Path()));
  {
    DrawStore staging(DataFilePath(home.Path(), kStagingFileName), kStagingPassword);
    ASSERT_EQ(staging.Execute(ClearDraws()), 1);
    ASSERT_EQ(staging.Run(InsertFetchedDraw(std::vector<std::string>{std::to_string(last), "01", "02", "03", "04", "05", "06", "07", "08", "09",
                                             "10"})),
              StatementResult::Succeeded);
  }
  const std::vector<std::string> update = {"update-history", "--home", home.Path(), "--sources", server.BaseAddress()};
  const std::string stagingPath = DataFilePath(home.Path(), kStagingFileName);

  // Big pages keep the command fetching for a while: killed while fetching, then killed
  // while its inserts are under way.
  server.SetFailure("/lottery/draw/list/557", sim::FailMode::Huge);
  // The huge answers on the day list keep the command fetching past 1500 ms, so it must be the
  // kill that ends it.
  EXPECT_TRUE(KillWhen(StartCli(update), 1500ms, [] { return false; }));
  ExpectConsecutiveFrom(Periods(home.Path()), last, "killed while fetching");
  // The kill must not have damaged the extremes store: it still opens with its password and its
  // first table reads.
  EXPECT_TRUE(ReadStore(DataFilePath(home.Path(), kExtremesFileName), kExtremesPassword, {"二码极限"}).contains("二码极限"));

  server.ClearFailures();
  // The result is not checked, because the command may finish its inserts before a journal is ever
  // seen.
  KillWhen(StartCli(update), 60s, [&] { return JournalOf(stagingPath); });
  std::vector<int64_t> periods = Periods(home.Path());
  ExpectConsecutiveFrom(periods, last, "killed while inserting");
  // Either only the seeded row (1) or the seeded row plus the 1500 fetched ones (1501).
  EXPECT_TRUE(periods.size() == 1 || periods.size() == 1501u) << periods.size();  // one transaction: all or none

  // The third run starts from whatever the kill left and must finish with exit status 0, reaching
  // `newest`.
  ASSERT_EQ(Finish(StartCli(update)), 0);
  periods = Periods(home.Path());
  ExpectConsecutiveFrom(periods, last, "after the next run");
  EXPECT_EQ(periods.back(), newest);
  server.Stop();
}

TEST(KilledJobsTest, ExtremesComputationKilledAnywhereKeepsItsWritesAndTheNextRunIsRight) {
  test::TempHome killed, reference;
  // Both homes get identical files; `reference` is then computed without interruption to give the
  // expected values.
  for (const test::TempHome* home : {&killed, &reference}) {
    RecordingPlatform platform;
    PrepareDatabaseFile(home->Path(), BuiltInDataStamp(), IniFile(SettingsFilePath(home->Path())));
    ASSERT_TRUE(EnsureStagingFile(home->Path()));
    DrawStore staging(DataFilePath(home->Path(), kStagingFileName), kStagingPassword);
    ASSERT_EQ(staging.Execute(ClearDraws()), 1);
    // A long random history (the same in both folders) that passes many delivered extremes.
    std::mt19937 random(11);
    // All 60000 inserts go in one transaction, committed at the end.
    ASSERT_TRUE(staging.Begin());
    for (int period = 1; period <= 60000; ++period) {
      std::vector<std::string> draw = {std::to_string(period)};
      std::vector<int> cars = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
      std::shuffle(cars.begin(), cars.end(), random);
      // Pads cars 1 to 9 to two digits, so 7 becomes "07" while 10 stays "10".
      for (int car : cars) draw.push_back((car < 10 ? "0" : "") + std::to_string(car));
      ASSERT_EQ(staging.Run(InsertFetchedDraw(draw)), StatementResult::Succeeded);
    }
    ASSERT_TRUE(staging.Commit());
  }
  const std::vector<std::string> tables(std::begin(kExtremeTables), std::end(kExtremeTables));
  const std::string extremesPath = DataFilePath(killed.Path(), kExtremesFileName);
  // Snapshot before any computation touches the killed home; every table must be readable.
  const auto initial = ReadStore(extremesPath, kExtremesPassword, tables);
  ASSERT_EQ(initial.size(), tables.size());

  ASSERT_EQ(Finish(StartCli({"compute-extremes", "--home", reference.Path(), "--kinds", kAllKinds})), 0);
  const auto right = ReadStore(DataFilePath(reference.Path(), kExtremesFileName), kExtremesPassword, tables);
  ASSERT_EQ(right.size(), tables.size());

  // Each value is the one stored before or the one the whole computation writes.
  const auto expectBetween = [&](const char* when) {
    // Row counts must match the initial snapshot. Each cell must equal either its initial value or
    // the reference result, so a kill may leave old and new values mixed, but nothing else.
    const auto now = ReadStore(extremesPath, kExtremesPassword, tables);
    ASSERT_EQ(now.size(), tables.size()) << when;
    for (const std::string& table : tables) {
      const TableSnapshot& rows = now.at(table);
      ASSERT_EQ(rows.cells.size() > 0, true) << when << table;
      ASSERT_EQ(rows.RowCount(), initial.at(table).RowCount()) << when << table;
      for (size_t r = 0; r < rows.RowCount(); ++r)
        for (size_t c = 0; c < rows.columns.size(); ++c) {
          const std::string_view value = rows.Cell(r, c);
          ASSERT_TRUE(value == initial.at(table).Cell(r, c) || value == right.at(table).Cell(r, c))
              << when << " " << table << " row " << r << " column " << rows.columns[c] << ": " << value;
        }
    }
    const std::vector<int64_t> periods = Periods(killed.Path());
    // The staging table is either still untouched at 60000 draws or already trimmed to 9, never a
    // count in between.
    EXPECT_TRUE(periods.size() == 60000 || periods.size() == 9) << when << ": " << periods.size();
  };

  const std::vector<std::string> compute = {"compute-extremes", "--home", killed.Path(), "--kinds", kAllKinds};
  // 300 ms with no condition, early enough to kill the command while it reads.
  EXPECT_TRUE(KillWhen(StartCli(compute), 300ms, [] { return false; }));
  expectBetween("killed while reading");
  // These two kills are timed by the journal of the extremes store and then of the staging store.
  // Their results are ignored, because the command may end before the journal appears.
  KillWhen(StartCli(compute), 60s, [&] { return JournalOf(extremesPath); });
  expectBetween("killed while writing an extreme");
  KillWhen(StartCli(compute), 60s, [&] { return JournalOf(DataFilePath(killed.Path(), kStagingFileName)); });
  expectBetween("killed while trimming");

  // The last run must end cleanly from the state left by three kills. Cells and cell ends are then
  // compared exactly with the uninterrupted reference.
  ASSERT_EQ(Finish(StartCli(compute)), 0);
  const auto after = ReadStore(extremesPath, kExtremesPassword, tables);
  for (const std::string& table : tables) {
    EXPECT_EQ(after.at(table).cells, right.at(table).cells) << table;
    EXPECT_EQ(after.at(table).cellEnds, right.at(table).cellEnds) << table;
  }
}

}  // namespace
}  // namespace pk
