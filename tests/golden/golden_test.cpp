// What the user sees and what the program writes, byte for byte, for fixed histories:
// the JSON dump of every window control with the statements run, and the day log. The
// recorded copies live in data/; a change to them is a change the user sees, so it is
// made on purpose only: PKCALC_GOLDEN_RECORD=1 writes them anew.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "support/sim_fixture.h"
#include "widgets/ui_dump.h"
#include "pk10sim/draw_stream.h"
#include "store/statement_log.h"
#include "support/cli_process.h"
#include "support/temp_home.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(PKCALC_TEST_DATA) / "data";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "same lines, different bytes";
    if (lineA != lineB || moreA != moreB) {
      return "line " + std::to_string(line) + "\n  recorded: " + (moreA ? lineA : "<end>") +
             "\n  now:      " + (moreB ? lineB : "<end>");
    }
  }
}

// The computer's clock is the one input a run cannot fix from outside: its date and
// time stamps (log record times, the day log's name) are compared as placeholders.
std::string WithoutComputerClock(std::string text) {
  const std::time_t now = std::time(nullptr);
  for (const std::time_t moment : {now - 86400, now}) {
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&moment));
    text = std::regex_replace(text, std::regex(std::string(date) + " \\d\\d:\\d\\d:\\d\\d"), "<computer clock>");
    text = std::regex_replace(text, std::regex(date), "<computer date>");
  }
  return text;
}

// Compares `actual` with the recorded file, or records it.
void ExpectGolden(const std::string& name, const std::string& rawActual) {
  const std::string actual = WithoutComputerClock(rawActual);
  const fs::path path = kData / name;
  if (std::getenv("PKCALC_GOLDEN_RECORD")) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(path)) << path << " was never recorded";
  const std::string expected = ReadBytes(path);
  EXPECT_TRUE(expected == actual) << name << ": " << FirstDifference(expected, actual);
}

// Every day log file of a data folder, by name, as one text (the bytes as written).
std::string DayLogs(const std::string& home) {
  std::vector<fs::path> files;
  if (fs::exists(fs::path(home) / "log")) {
    for (const auto& entry : fs::directory_iterator(fs::path(home) / "log")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::string all;
  for (const fs::path& file : files) all += "== " + file.filename().string() + "\n" + ReadBytes(file);
  return all;
}

// `count` draws of the simulator's stream from period `first`, as a draw file. With
// `skyTail`, the champions of the last draws step one and two cars up the circle in
// turn (champion gaps 0, 1, 0, 1, ...), the pattern the sky jump plans answer.
void WriteDraws(const std::string& path, uint64_t seed, int64_t first, int count, int skyTail) {
  const sim::DrawStream stream(seed);
  std::ofstream out(path);
  int champion = 1;
  for (int64_t period = first; period < first + count; ++period) {
    std::array<int, 10> numbers = stream.At(period).numbers;
    const int64_t tailIndex = period - (first + count - skyTail);
    if (tailIndex >= 0) {
      if (tailIndex > 0) champion = (champion - 1 + (tailIndex % 2 == 1 ? 1 : 2)) % 10 + 1;
      std::swap(numbers[0], *std::find(numbers.begin(), numbers.end(), champion));
    }
    out << period;
    for (int number : numbers) out << (number < 10 ? " 0" : " ") << number;
    out << "\n";
  }
}

struct DrawFileCase {
  const char* name;
  uint64_t seed;
  int count;
  const char* then;  // the analyze command's --then
  int skyTail = 0;
};

// Full passes, incremental passes in steps of every size, and long histories whose sky
// plans fire.
const DrawFileCase kDrawFileCases[] = {
    {"full_pass", 11, 400, "0"},
    {"incremental_steps", 11, 400, "1,3,0,2,5"},
    {"one_at_a_time", 23, 260, "12"},
    {"long_full", 37, 900, "0"},
    {"long_incremental", 37, 900, "4,4,1,0,9"},
    {"sky_full", 41, 300, "0", 44},
    {"sky_incremental", 41, 300, "3,1,0,2,6", 44},
};

TEST(GoldenTest, DrawFilesThroughTheAnalysisPass) {
  for (const DrawFileCase& scenario : kDrawFileCases) {
    SCOPED_TRACE(scenario.name);
    test::TempHome home;
    const std::string draws = home.Path() + "/draws.txt";
    WriteDraws(draws, scenario.seed, 1000000 + 179 * 30, scenario.count, scenario.skyTail);
    const test::CliRun run =
        test::RunCli(PKCALC_CLI,
                     "analyze --home " + home.Path() + "/home --draws " + draws + " --then " + scenario.then +
                         " --dump -",
                     test::ErrorStream::Apart);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectGolden(std::string(scenario.name) + "/dump.json", run.out);
    ExpectGolden(std::string(scenario.name) + "/day_log.txt", DayLogs(home.Path() + "/home"));
  }
}

using GoldenWebTest = test::SimFixture;

// The day fetch from the simulator, then live draws through the countdown's feed steps.
TEST_F(GoldenWebTest, DayFetchAndLiveDraws) {
  DayFetch();
  const auto dump = [&] {
    nlohmann::ordered_json state;
    state["windows"] = DumpWindowsJson(program->ui());
    state["statements"] = program->statements().Texts();
    state["alert_text"] = program->app.AlertText;
    return state.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  };
  ExpectGolden("web/after_day_fetch.json", dump());
  At(10, 7, 40);
  FeedStep();
  At(10, 17, 40);  // two draws in one step
  FeedStep();
  FeedStep();  // nothing new
  At(10, 22, 40);
  FeedStep();
  ExpectGolden("web/after_live_draws.json", dump());
  ExpectGolden("web/day_log.txt", DayLogs(home.Path()));
}

}  // namespace
}  // namespace pk
