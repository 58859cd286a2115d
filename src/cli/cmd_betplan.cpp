// pkcalc-cli betplan: the bet plan generator of the main window, printing the rows of
// "模式框" under its captions.
#include <iostream>
#include <memory>

#include "base/text.h"
#include "cli/commands.h"
#include "plans/bet_plan.h"
#include "presenters/bet_plan_view.h"

namespace pk::cli {

namespace {

struct BetPlanOptions {
  int numbers = 1;
  int periods = 10;
  std::string factor = "2";
  std::string stake = "100";
};

void RunBetPlan(const BetPlanOptions& options) {
  const BetPlan plan = ComputeBetPlan(options.numbers, options.periods, options.factor, options.stake);
  // A refusal of the generator is the user's to see.
  if (!plan.refusal.empty()) throw UsageError{plan.refusal};
  std::cout << Join(BetPlanCaptions(), "\t") << "\n";
  for (const BetPlanRow& row : plan.rows) std::cout << Join(BetPlanTexts(row), "\t") << "\n";
}

}  // namespace

void AddBetPlanCommand(CLI::App& app) {
  auto options = std::make_shared<BetPlanOptions>();
  CLI::App* command = app.add_subcommand("betplan", "Stakes, totals and profits of a multiplier plan, one row per period");
  command->add_option("--k", options->numbers, "numbers bought per period (号数)")->check(CLI::Range(1, 9));
  command->add_option("--n", options->periods, "periods the plan may run (期数)")->check(CLI::Range(1, 20));
  command->add_option("--factor", options->factor, "growth factor of the multiplier after a losing period (倍数)");
  command->add_option("--stake", options->stake, "stake per number and period (单注金额)");
  command->callback([options] { RunBetPlan(*options); });
}

}  // namespace pk::cli
