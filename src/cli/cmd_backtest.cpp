// pkcalc-cli backtest: every plan replayed over the draw archive of a data folder, printed
// as the window's table (tab-separated) or as JSON.
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/program.h"
#include "app/replay_sources.h"
#include "app/statistics_steps.h"
#include "backtest/replay.h"
#include "base/text.h"
#include "cli/commands.h"
#include "presenters/backtest_table.h"
#include "store/draw_archive_intake.h"
#include "widgets/recording_platform.h"

namespace pk::cli {

namespace {

// Options of the backtest subcommand, filled by CLI11 before the callback runs; last stays 0
// unless --last is given, and 0 means the whole archive.
struct BacktestOptions {
  std::string home = ".";
  int last = 0;
  bool json = false;
  // The bet settings passed unchanged to ReplayPlans; --k, --n, --factor and --stake write
  // straight into its fields.
  BetSettings bet;
};

// One object per plan in the order of result.plans; ordered_json keeps the keys in the order
// written here, so the JSON fields come out in this order.
nlohmann::ordered_json Json(const ReplayResult& result) {
  nlohmann::ordered_json plans = nlohmann::ordered_json::array();
  for (const PlanOutcome& plan : result.plans) {
    plans.push_back({{"family", plan.family},
                     {"name", plan.name},
                     {"issued", plan.issued},
                     {"hits", plan.hits},
                     {"misses", plan.misses},
                     {"hit_rate", plan.HitRate()},
                     {"longest_miss_run", plan.runs.MaxMisses},
                     {"current_miss_run", plan.runs.CurrentMisses},
                     {"bet_periods", plan.betPeriods},
                     {"staked", plan.staked},
                     {"final_profit", plan.finalProfit},
                     {"largest_drawdown", plan.largestDrawdown}});
  }
  return {{"draws", result.draws}, {"plans", plans}};
}

// Reads the archive first and only then builds a Program over the same folder, so the replay uses
// the extremes and settings that start-up would load.
void RunBacktest(const BacktestOptions& options) {
  std::vector<ArchivedDraw> draws;
  try {
    const auto archive = OpenDrawArchive(options.home);
    DrawRange range;
    // With --last absent the range stays default-constructed and Read is given that default.
    if (options.last > 0) range = {DrawRange::Kind::LastN, options.last, "", ""};
    draws = archive->Read(range);
  } catch (const StoreError& error) {
    // A StoreError from opening or reading the archive becomes a UsageError, its text after
    // kBacktestUnreadable.
    throw UsageError{std::string(kBacktestUnreadable) + error.what()};
  }
  // The count is checked on the draws actually read, so a --last smaller than kFewestReplayDraws
  // is refused here as well.
  if (draws.size() < kFewestReplayDraws) throw UsageError{kBacktestTooFew};
  // The stored trend records, the settings' distances and the companion library, as the
  // program holds them after start-up.
  RecordingPlatform platform;
  Program program(platform, options.home);
  OpenAndLoadExtremes(program);
  const ReplayResult result = ReplayPlans(draws, options.bet, ProgramReplaySources(program));
  if (options.json) {
    std::cout << Json(result).dump(1) << "\n";
    return;
  }
  std::cout << Join(BacktestCaptions(), "\t") << "\n";
  for (const auto& row : BacktestRows(result)) std::cout << Join(row, "\t") << "\n";
}

}  // namespace

// The options live in a shared_ptr held by the callback, so they outlive this function until CLI11
// parses and runs the subcommand.
void AddBacktestCommand(CLI::App& app) {
  auto options = std::make_shared<BacktestOptions>();
  CLI::App* command = app.add_subcommand("backtest", "Replay every plan over the draw archive of a data folder");
  command->add_option("--home", options->home, "data folder holding draws.db");
  command->add_option("--last", options->last, "only the newest N draws")->check(CLI::PositiveNumber);
  command->add_flag("--json", options->json, "print JSON instead of the table");
  // 0 is accepted and leaves the count of codes to each plan.
  command->add_option("--k", options->bet.numbers, "codes bought per period (号数); 0: the plan's own")
      ->check(CLI::Range(0, 10));
  command->add_option("--n", options->bet.periods, "losing periods before the multiplier starts again (期数)")
      ->check(CLI::Range(1, 1000));
  command->add_option("--factor", options->bet.factor, "growth of the multiplier after a losing period (倍数)")
      ->check(CLI::Range(1.0, 1000.0));
  command->add_option("--stake", options->bet.stake, "stake per code (单注金额)")->check(CLI::PositiveNumber);
  command->callback([options] { RunBacktest(*options); });
}

}  // namespace pk::cli
