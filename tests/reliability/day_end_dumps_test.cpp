// The long run compares the counters with a full pass at each day's end: pkcalc-cli auto
// leaves one dump per day once the server clock has passed the day's last draw (23:57:30).
#include <gtest/gtest.h>

#include <set>

#include "cli/day_end_dumps.h"
#include "support/stats_support.h"

namespace pk::test {
namespace {

std::set<std::string> DumpNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

struct ClockStep {
  const char* serverTime;
  std::set<std::string> dumps;  // the folder's files after the settled tick at that time
};

struct DayEndCase {
  const char* name;
  std::vector<ClockStep> steps;
};

TEST(DayEndDumps, OneDumpPerDayOnceTheClockPassedItsLastDraw) {
  const std::vector<DayEndCase> cases = {
      {"a day followed to its end",
       {{"2026-03-02 10:00:00", {}},
        {"2026-03-02 23:52:50", {}},
        {"2026-03-02 23:57:50", {"2026-03-02.json"}},
        {"2026-03-03 00:02:50", {"2026-03-02.json"}},
        {"2026-03-03 09:07:50", {"2026-03-02.json"}},
        {"2026-03-03 23:57:30", {"2026-03-02.json", "2026-03-03.json"}}}},
      {"started after the day's last draw",
       {{"2026-03-02 23:59:00", {}}, {"2026-03-03 09:07:50", {}}, {"2026-03-03 23:57:50", {"2026-03-03.json"}}}},
      {"sources silent across two nights",
       {{"2026-03-02 20:00:00", {}}, {"2026-03-04 11:00:00", {"2026-03-03.json"}}, {"2026-03-04 12:00:00", {"2026-03-03.json"}}}},
  };
  for (const DayEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempHome home;
    RecordingPlatform platform;
    Program program(platform, home.Path());
    const std::filesystem::path folder = std::filesystem::path(home.Path()) / "day-ends";
    cli::DayEndDumps dumps(folder.string());
    for (const ClockStep& step : c.steps) {
      program.app.Clock.SetServerTime(*ParseDateTimeText(step.serverTime));
      dumps.AfterSettledTick(program);
      EXPECT_EQ(DumpNames(folder), step.dumps) << step.serverTime;
    }
  }
}

}  // namespace
}  // namespace pk::test
