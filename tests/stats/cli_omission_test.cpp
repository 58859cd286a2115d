// pkcalc-cli omission over a data folder's draw archive, against the stored extreme and
// the settings' warning distance.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "stats/omission_series.h"
#include "support/stats_support.h"
#include "store/draw_archive.h"
#include "store/table_keys.h"
#include "support/cli_process.h"

namespace pk::test {
namespace {

// The archive and the store live in the fixture's home folder, which the command-line program
// reads through --home.
struct CliOmissionTest : StatsTest {
  std::vector<ArchivedDraw> draws;

  // 60 archived draws with champions 1, 2, 3, … in turn, and a store whose extreme of the
  // combination 37 is 9.
  void SetUp() override {
    for (int i = 0; i < 60; ++i) {
      ArchivedDraw draw;
      // Periods run from 800001 to 800060, with the champion cycling 1 to 10.
      draw.period = 800001 + i;
      const std::array<std::string, 10> order = Order({1 + i % 10});
      for (int p = 0; p < 10; ++p) draw.numbers[p] = static_cast<uint8_t>(std::stoi(order[p]));
      draws.push_back(draw);
    }
    // Written as an archive rather than added to the program, since the separate process reads
    // only the folder.
    DrawArchive(DrawArchive::PathIn(home.Path())).Add(draws);
    std::string script = "CREATE TABLE 二码极限 (号码组合 TEXT, 遗漏极限 TEXT);";
    for (const std::string& key : CombinationKeys(2))
      script += "INSERT INTO 二码极限 VALUES ('" + key + "','" + (key == "37" ? "9" : "99") + "');";
    WriteExtremesStore(home.Path(), script);
  }

  CliRun Run(const std::string& arguments) {
    // Stdout and stderr are captured separately, so JSON parsing sees only standard output.
    return RunCli(PKCALC_CLI, "omission --home '" + home.Path() + "' " + arguments, ErrorStream::Apart);
  }
};

TEST_F(CliOmissionTest, JsonGivesTheSeriesDroughtsAndHistogramOfTheLastDraws) {
  const CliRun run = Run("--what 3,7 --last 25 --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json out = nlohmann::json::parse(run.out);

  std::vector<FinishingOrder> orders;
  for (size_t d = draws.size() - 25; d < draws.size(); ++d) orders.push_back(draws[d].numbers);
  // The same 25 finishing orders, extreme 9 and distance 7 are computed in process, and the JSON
  // must match them value for value.
  const OmissionSeries series = ComputeOmissionSeries(orders, *ParseOmissionTarget("3,7"), 9, 7);

  EXPECT_EQ(out["what"], "组合37");
  EXPECT_EQ(out["draws"], 25);
  EXPECT_EQ(out["extreme"], 9);
  EXPECT_EQ(out["warningDistance"], 7);  // the default settings' two-code distance
  EXPECT_EQ(out["current"], series.current);
  ASSERT_EQ(out["series"].size(), 25u);
  // The last 25 of 60 draws start at index 35, which is period 800036, whose champion is 6.
  EXPECT_EQ(out["series"][0]["period"], 800036);
  for (size_t d = 0; d < 25; ++d) EXPECT_EQ(out["series"][d]["omission"], series.omission[d]) << d;
  // Champions 6 … 10, 1 … 10, 1 … 10 from period 800036: 3 and 7 alternate gaps of 3 and 5.
  ASSERT_EQ(out["droughts"].size(), series.droughts.size());
  // 800036 misses, and 800037 has champion 7, which hits 37: a drought of length 1.
  EXPECT_EQ(out["droughts"][0], (nlohmann::json{{"length", 1}, {"firstPeriod", 800036}, {"lastPeriod", 800036},
                                                {"hitPeriod", 800037}, {"open", false}}));
  EXPECT_EQ(out["droughts"].back()["open"], true);
  EXPECT_EQ(out["droughts"].back()["hitPeriod"], nullptr);
  // The five ended droughts are one of length 1 and two each of lengths 3 and 5.
  EXPECT_EQ(out["histogram"], (nlohmann::json{{{"length", 1}, {"count", 1}},
                                              {{"length", 3}, {"count", 2}},
                                              {{"length", 5}, {"count", 2}}}));
  // Within 7 of the extreme 9: the droughts of 2 or more.
  EXPECT_EQ(out["endedDroughts"], 5);
  // Only the droughts of lengths 3 and 5 reach 2, which is the extreme 9 minus the distance 7; the
  // length-1 drought does not.
  EXPECT_EQ(out["reachedWarning"], 4);
}

TEST_F(CliOmissionTest, TextNamesTheTargetAndTheExtremeAndRefusesWhatItCannotRead) {
  const CliRun text = Run("--what p1");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("位置1: 60 draws, periods 800001 to 800060"), std::string::npos) << text.out;
  // The store has no champion table: the extreme the grid shows then, 0.
  EXPECT_NE(text.out.find("stored extreme 0, warning distance 30"), std::string::npos) << text.out;

  // Each is refused with status 2: 0 is no number, 3 is repeated, there is no position 11, and all
  // ten numbers at once are refused too.
  for (const std::string what : {"0", "3,3", "p11", "1,2,3,4,5,6,7,8,9,10"}) {
    const CliRun refused = Run("--what '" + what + "'");
    EXPECT_EQ(refused.status, 2) << what;
    EXPECT_NE(refused.err.find("names no number"), std::string::npos) << refused.err;
  }
  // A folder with no archive is also exit status 2, with its own message.
  const CliRun noArchive = RunCli(PKCALC_CLI, "omission --home '" + home.Path() + "/elsewhere' --what 7", ErrorStream::Apart);
  EXPECT_EQ(noArchive.status, 2);
  EXPECT_NE(noArchive.err.find("no draw archive"), std::string::npos) << noArchive.err;
}

}  // namespace
}  // namespace pk::test
