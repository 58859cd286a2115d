// pkcalc-cli's web commands against an in-process simulator.

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/sim_fixture.h"
#include "support/cli_process.h"

namespace pk {
namespace {

using test::CliRun;

CliRun Cli(const std::string& arguments) { return test::RunCli(PKCALC_CLI, arguments); }

// A missing or malformed dump makes nlohmann::json::parse throw, which fails the test.
nlohmann::json ReadDump(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// 10:03:10 waits for the 10:07:30 draw: 260 s plus 20 gives 280. 08:00:00 waits for the day's
// first draw at 09:07:30: 4050 plus 20 gives 4070; 23:58:00 waits 32970 s for the next day's, plus
// 20 gives 32990. Hour 25 is refused with status 2.
TEST(CliCountdown, PrintsTheCountdownForAServerTime) {
  EXPECT_EQ(Cli("countdown --time \"2014-03-01 10:03:10\"").out, "280\n");
  EXPECT_EQ(Cli("countdown --time \"2014-03-01 23:58:00\"").out, "32990\n");
  EXPECT_EQ(Cli("countdown --time \"2014-03-01 08:00:00\"").out, "4070\n");
  EXPECT_EQ(Cli("countdown --time \"2014-03-01 25:00:00\"").status, 2);
}

using CliWebE2eTest = test::SimFixture;

// The periods of a dump's draws, which must follow one another and match the simulator.
std::vector<int64_t> DumpedPeriods(const nlohmann::json& dump, const sim::SimServer& server) {
  std::vector<int64_t> periods;
  for (const auto& row : dump["records"]["draws"]) {
    // The row is indexed from zero, hence kPeriodColumn - 1; the first ten columns hold the car
    // numbers compared below.
    const int64_t period = std::stoll(row[kPeriodColumn - 1].get<std::string>());
    if (!periods.empty()) {
      // Each period must be exactly one more than the one before, so a gap or a repeat in the dump
      // fails here.
      EXPECT_EQ(period, periods.back() + 1);
    }
    const sim::Draw draw = server.Draws().At(period);
    for (int p = 0; p < 10; ++p) EXPECT_EQ(std::stoi(row[p].get<std::string>()), draw.numbers[p]) << period;
    periods.push_back(period);
  }
  return periods;
}

TEST_F(CliWebE2eTest, FetchDayAndAutoDumpWhatTheyLoaded) {
  program.reset();  // the command-line program works on a data folder of its own
  const std::string cliHome = home.Path() + "/cli";
  const std::string dump = home.Path() + "/dump.json";
  // Every run gets the same folder, simulator address and dump path, so each later run continues
  // the data folder and overwrites the same dump.
  const std::string common = " --home " + cliHome + " --sources " + server.BaseAddress() + " --dump " + dump;

  const CliRun fetched = Cli("fetch-day" + common);
  ASSERT_EQ(fetched.status, 0) << fetched.out;
  std::vector<int64_t> periods = DumpedPeriods(ReadDump(dump), server);
  ASSERT_EQ(periods.size(), 200u);
  EXPECT_EQ(periods.back(), server.NewestPeriod());

  // A draw every 2.5 seconds from 10:07:30 on; one countdown second is 1000 / 120 ms.
  server.SetClock(MakeDateTime(2026, 3, 1, 10, 7, 0), 120);
  // The command stops after two new draws; a tick of 8 ms is close to the sped-up countdown second
  // of 1000 / 120 ms, and the timeout bounds the run.
  const CliRun followed = Cli("auto --draws 2 --tick-ms 8 --timeout 120" + common);
  ASSERT_EQ(followed.status, 0) << followed.out;
  periods = DumpedPeriods(ReadDump(dump), server);
  // At least the 200 fetched plus the two asked for; more may arrive while the clock runs on, but
  // never past the simulator's newest.
  EXPECT_GE(periods.size(), 202u);
  EXPECT_LE(periods.back(), server.NewestPeriod());

  // Both sources of the day fetch are refused, the bulletin and the draw page, so there is nothing
  // left to fall back on.
  server.SetFailure("/bulletin/trax.html", sim::FailMode::Refuse);
  server.SetFailure("/pk10/kaijiang/", sim::FailMode::Refuse);
  const CliRun failed = Cli("fetch-day" + common);
  EXPECT_EQ(failed.status, 2);
  EXPECT_NE(failed.out.find("获取数据失败，请重新获取！"), std::string::npos) << failed.out;
}

TEST(CliDemo, FollowsTheSimulatorUntilTheDrawsAsked) {
  const CliRun demo = Cli("demo --draws 2 --speed 300");
  ASSERT_EQ(demo.status, 0) << demo.out;
  size_t draws = 0;
  // Each search starts one past the last hit, so every "开奖: " is counted once.
  for (size_t at = demo.out.find("开奖: "); at != std::string::npos; at = demo.out.find("开奖: ", at + 1)) ++draws;
  EXPECT_GE(draws, 3u) << demo.out;  // the day's newest and the new ones
  EXPECT_NE(demo.out.find("推荐框:"), std::string::npos);
  EXPECT_NE(demo.out.find("离开奖: "), std::string::npos);
}

}  // namespace
}  // namespace pk
