// pkcalc-cli backtest over a data folder's draw archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "app/replay_sources.h"
#include "app/statistics_steps.h"
#include "backtest/replay.h"
#include "presenters/backtest_table.h"
#include "store/draw_archive.h"
#include "support/cli_process.h"
#include "support/random_draws.h"
#include "support/temp_home.h"
#include "widgets/recording_platform.h"

namespace pk {
namespace {

// The command's table is checked against a replay built in this process from the same archive and
// data folder, so the test follows ReplayPlans itself rather than fixed numbers; only the
// formatting and the option handling are the command's own.
TEST(CliBacktest, PrintsTheTableOrJsonOfTheReplay) {
  test::TempHome home;
  const std::vector<ArchivedDraw> draws = test::RandomDraws(120, 500000, 33);
  // The archive is written before the command starts, because the command reads its draws from the
  // --home folder.
  DrawArchive(DrawArchive::PathIn(home.Path())).Add(draws);

  const test::CliRun table = test::RunCli(PKCALC_CLI, "backtest --home " + home.Path(), test::ErrorStream::Apart);
  ASSERT_EQ(table.status, 0) << table.err;
  // Every family, with the data folder's trend records and the companion library.
  RecordingPlatform platform;
  Program program(platform, home.Path());
  // Loaded before the sources are taken from the program, so the expected replay sees the same
  // trend records and extremes as the command.
  OpenAndLoadExtremes(program);
  const ReplaySources sources = ProgramReplaySources(program);
  const ReplayResult expected = ReplayPlans(draws, BetSettings{}, sources);
  std::vector<std::string> names;
  for (const PlanOutcome& plan : expected.plans) names.push_back(plan.name);
  // Each family name must appear among the plans, so a family dropped from the replay fails here
  // even though the table would still match itself.
  for (const char* name : {"公式10", "天空-AB", "天空-热连", "天空九码", "五码走势", "六码走势", "七码走势"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  // Expected text: the captions joined by tabs on one line, then one tab-joined line per row, each
  // ending in "\n"; captions A and B give "A\tB\n".
  std::string lines = "";
  for (const std::string& caption : BacktestCaptions()) lines += (lines.empty() ? "" : "\t") + caption;
  lines += "\n";
  for (const auto& row : BacktestRows(expected)) {
    std::string line;
    for (const std::string& text : row) line += (line.empty() ? "" : "\t") + text;
    lines += line + "\n";
  }
  EXPECT_EQ(table.out, lines);

  const test::CliRun json =
      test::RunCli(PKCALC_CLI, "backtest --home " + home.Path() + " --last 30 --json --stake 2", test::ErrorStream::Apart);
  ASSERT_EQ(json.status, 0) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  // Only the archive's last 30 draws are replayed, with the settings paired with --stake 2; the
  // plans are compared by position, so their order must match the JSON array's.
  const ReplayResult last = ReplayPlans(std::span(draws).last(30), BetSettings{0, 10, 2, 2}, sources);
  EXPECT_EQ(parsed["draws"], 30);
  ASSERT_EQ(parsed["plans"].size(), last.plans.size());
  for (size_t p = 0; p < last.plans.size(); ++p) {
    EXPECT_EQ(parsed["plans"][p]["hits"], last.plans[p].hits);
    // Compared as doubles, which tolerates the last-bit rounding of printing and parsing the
    // profit again.
    EXPECT_DOUBLE_EQ(parsed["plans"][p]["final_profit"].get<double>(), last.plans[p].finalProfit);
  }
}

TEST(CliBacktest, RefusesTooFewDrawsAndAnUnreadableArchive) {
  test::TempHome home;
  // A single draw is too few for a replay; the command exits with status 2 and the known message.
  DrawArchive(DrawArchive::PathIn(home.Path())).Add(test::RandomDraws(1, 500000, 33));
  const test::CliRun tooFew = test::RunCli(PKCALC_CLI, "backtest --home " + home.Path());
  EXPECT_EQ(tooFew.status, 2);
  EXPECT_NE(tooFew.out.find(kBacktestTooFew), std::string::npos) << tooFew.out;

  test::TempHome other;
  { std::ofstream(DrawArchive::PathIn(other.Path())) << std::string(4096, 'x'); }
  const test::CliRun unreadable = test::RunCli(PKCALC_CLI, "backtest --home " + other.Path());
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_NE(unreadable.out.find(kBacktestUnreadable), std::string::npos) << unreadable.out;
}

}  // namespace
}  // namespace pk
