// pkcalc-cli as a terminal user meets it: its version, an unknown command, refused input,
// the help texts and a dump on standard output that nothing else is mixed into.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/version.h"
#include "plans/bet_plan.h"
#include "support/cli_process.h"
#include "support/temp_home.h"

namespace pk {
namespace {

using test::CliRun;

// Errors are captured apart from standard output, so a test can require the output to be empty, or
// to hold a dump alone.
CliRun Cli(const std::string& arguments) {
  return test::RunCli(PKCALC_CLI, arguments, test::ErrorStream::Apart);
}

TEST(CliUsage, VersionAndUnknownCommandAreAnswered) {
  const CliRun version = Cli("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "pkcalc-cli " + ProgramVersionText() + "\n");

  const CliRun unknown = Cli("frobnicate --x 1");
  EXPECT_EQ(unknown.status, 2);
  // The unknown command goes to the error stream with status 2, and the text also lists known
  // commands, betplan among them.
  EXPECT_NE(unknown.err.find("unknown command \"frobnicate\""), std::string::npos) << unknown.err;
  EXPECT_NE(unknown.err.find("betplan"), std::string::npos) << unknown.err;
  EXPECT_EQ(unknown.out, "");
}

TEST(CliUsage, EveryHelpTextShowsDefaultsAndAnExample) {
  for (const char* command : {"analyze", "extremes", "omission", "sky", "betplan", "update-history", "compute-extremes",
                              "countdown", "fetch-day", "auto", "demo"}) {
    const CliRun help = Cli(std::string(command) + " --help");
    EXPECT_EQ(help.status, 0) << command;
    // Each help text must carry an "Example:" line that starts with that same command.
    EXPECT_NE(help.out.find("Example:\n  pkcalc-cli " + std::string(command)), std::string::npos) << help.out;
  }
  const CliRun betplan = Cli("betplan --help");
  // Betplan's defaults are checked as text fragments of its help.
  for (const char* shown : {"]=1 ", "]=10 ", "TEXT=2 ", "TEXT=100 "}) EXPECT_NE(betplan.out.find(shown), std::string::npos) << shown;
}

TEST(CliUsage, ABetPlanFactorThatIsNoNumberIsRefusedWithStatusTwo) {
  const CliRun refused = Cli("betplan --factor abc");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, std::string("pkcalc-cli: ") + kFactorExpected + "\n");
  EXPECT_EQ(refused.out, "");
  // A numeric factor succeeds, so the refusal above comes from parsing the factor and not from
  // betplan as a whole.
  EXPECT_EQ(Cli("betplan --factor 1.5 --n 2").status, 0);
}

TEST(CliUsage, ADumpOnStandardOutputIsTheOnlyThingThere) {
  test::TempHome home;
  // A source address nothing listens on: the job finds no draws and says so.
  const CliRun run =
      Cli("compute-extremes --home '" + home.Path() + "' --sources http://127.0.0.1:9 --kinds 二码 --dump -");
  // "--dump -" sends the dump to standard output; the table and the message go to the error
  // stream, and the whole output must parse as JSON.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(nlohmann::json::accept(run.out)) << run.out;
  EXPECT_NE(run.err.find("号码组合\t原极限"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("message: "), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("透明标签"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace pk
