/*
 * Tests the kill-forecast plan against a local page server that serves a generated forecast
 * answer. The generated page gives a known champion code, kill code and hit flag for every period
 * and source, so the grid texts, colours, run counts and recommendations can be checked by
 * arithmetic. The fixture points every web source at the server and reads back the recommendations
 * added by a run. Later tests check that a refresh on a worker repeats the same grid, that an
 * unusable or missing feed adds nothing while still resetting backgrounds, and that the item
 * reader requires a full set.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "support/acquire_fixture.h"
#include "widgets/colour.h"
#include "support/page_server.h"
#include "app/plan_steps.h"
#include "plans/kill_feed_plan.h"
#include "presenters/kill_feed_grid.h"

namespace pk {
namespace {

// The forecast service's answer: 99 judged periods from 200001 on and the coming one.
// Source s kills the code (s + i) % 10 in period i; hit(i, s) says whether it succeeded.
std::string KillFeedPage(const std::function<bool(int period, int source)>& hit, int judged = 99, int sources = 10) {
  std::string json = "{";
  for (int i = 0; i <= judged; ++i) {
    const bool coming = i == judged;
    // The result of period index i starts with champion "0" followed by i % 9 + 1, and the coming
    // period's result is left empty.
    json += "\"" + std::to_string(200001 + i) + "\":{\"LotteryResult\":\"" + (coming ? "" : "0" + std::to_string(i % 9 + 1) + ",10,01") +
            "\",\"KillNum\":{";
    for (int s = 1; s <= sources; ++s) {
      json += (s > 1 ? "," : "") + std::string("\"") + std::to_string(s) + "\":{\"Num\":\"" + std::to_string((s + i) % 10) +
              "\",\"Check\":" + (!coming && hit(i, s) ? "1" : "0") + "}";
    }
    // Every entry except the coming one is followed by a comma, which keeps the JSON object well
    // formed.
    json += "}}" + std::string(coming ? "" : ",");
  }
  return json + "}";
}

struct KillFeedPlanTest : test::ProgramFixture {
  test::PageServer server;
  KillFeedPlanTest() { program.sources = WebSources::AllAt(server.Base()); }

  GridModel& Grid() { return Main().Get<GridModel>(kKillFeedGrid); }
  void Serve(const std::string& page) { server.Set(kKillFeedPath, {page}); }
  std::vector<RecommendationRowTexts> Added() {
    const auto& rows = program.stats.Recommendations;
    // A leading row whose first text is empty is skipped, so a recommendation list reset to one
    // empty row counts as nothing added.
    return {rows.begin() + (rows.front()[0].empty() ? 1 : 0), rows.end()};
  }
};

TEST_F(KillFeedPlanTest, FillsTheGridWithRunsAndRecommendsLongMisses) {
  // Source 3 misses the last four periods, source 5 the last six; everyone else hits
  // except in period 10, where all ten miss.
  Serve(KillFeedPage([](int i, int s) {
    if (i == 10) return false;
    if (s == 3) return i < 95;
    if (s == 5) return i < 93;
    return i != 10;
  }));
  RunKillFeedPlan(program);

  GridModel& grid = Grid();
  // The 105 rows are a header row, 100 period rows (row r holds period 200000 + r) and four
  // statistics rows. Column c holds source c - 1, and column 12 holds the hit count.
  ASSERT_EQ(grid.RowCount(), 105);
  EXPECT_EQ(grid.CellText(1, 0), "200001");
  EXPECT_EQ(grid.CellText(1, 1), "1");      // champion code of the result
  EXPECT_EQ(grid.CellText(1, 2), "1");      // source 1's kill code
  EXPECT_EQ(grid.CellText(1, 12), "全对");
  EXPECT_EQ(grid.BackColour(1, 12), kAllHitGreen);
  EXPECT_EQ(grid.CellText(11, 12), "");     // nobody hit: the count stays empty
  EXPECT_EQ(grid.BackColour(11, 2), kMissPink);
  // Row 99 is period index 98, where sources 3 and 5 both miss, so 8 of 10 hit.
  EXPECT_EQ(grid.CellText(99, 12), "8");
  EXPECT_EQ(grid.BackColour(99, 4), kMissPink);
  EXPECT_EQ(grid.CellText(100, 0), "200100");
  EXPECT_EQ(grid.CellText(100, 4), "2");    // source 3's coming kill: (3 + 99) % 10
  EXPECT_EQ(grid.TextColour(100, 4), kBlue);
  EXPECT_EQ(grid.TextColour(50, 1), kBlue);

  const std::vector<std::string> labels = {"当前连对", "当前连错", "最大连对", "最大连错"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(grid.CellText(101 + k, 0), labels[k]);
  // Source 1 hits in indices 11 to 98, a run of 88, and its only miss is the one at index 10.
  EXPECT_EQ(grid.CellText(101, 2), "88");   // source 1: hits since period 10
  EXPECT_EQ(grid.CellText(102, 2), "0");
  EXPECT_EQ(grid.CellText(103, 2), "88");
  EXPECT_EQ(grid.CellText(104, 2), "1");
  EXPECT_EQ(grid.CellText(102, 4), "4");
  // Source 3 misses indices 95 to 98, which is 4, and source 5 misses 93 to 98, which is 6; these
  // are columns 4 and 6.
  EXPECT_EQ(grid.CellText(102, 6), "6");

  const std::vector<RecommendationRowTexts> expected = {
      {"去：2", "", "4", "", "九码一（三)2期计划"},
      {"去：4", "", "6", "", "九码一（五)0期计划"},
  };
  EXPECT_EQ(Added(), expected);
}

TEST_F(KillFeedPlanTest, SixAllHitPeriodsRecommendTheFamilyAndARefreshRepeatsIt) {
  Serve(KillFeedPage([](int i, int) { return i >= 93; }));  // all hit in the last six periods
  RunKillFeedPlan(program);
  const RecommendationRowTexts family = {"九码一全对", "8", "6", "", "3期计划"};
  ASSERT_EQ(Added(), std::vector<RecommendationRowTexts>{family});
  // Source 1 missed indices 0 to 92, which makes 93 the maximum miss run, and then hit the last
  // six.
  EXPECT_EQ(Grid().CellText(104, 2), "93");  // the misses before
  EXPECT_EQ(Grid().CellText(103, 2), "6");

  const auto texts = [this] {
    std::vector<std::string> all;
    for (int r = 0; r < Grid().RowCount(); ++r)
      for (int c = 0; c < Grid().ColumnCount(); ++c) all.push_back(Grid().CellText(r, c));
    return all;
  };
  const std::vector<std::string> first = texts();
  RefreshKillFeedPlan(program);  // the button's run: on a worker, under the draw lock
  program.workers.WaitIdle();
  EXPECT_EQ(texts(), first);
  EXPECT_EQ(Added(), (std::vector<RecommendationRowTexts>{family, family}));
}

TEST_F(KillFeedPlanTest, AnUnusableFeedAddsNothingAndKeepsTheLastTexts) {
  Serve(KillFeedPage([](int i, int s) { return !(s == 1 && i > 90); }));
  RunKillFeedPlan(program);
  ASSERT_EQ(Grid().BackColour(95, 2), kMissPink);
  // The list is reset to one empty row, so Added() counts only what later runs add.
  program.stats.Recommendations.assign(1, {});
  const std::vector<std::string> before = {Grid().CellText(95, 0), Grid().CellText(102, 2)};

  const std::vector<std::pair<const char*, std::string>> feeds = {
      {"no forecast", "{\"error\":\"busy\"}"},
      {"99 items", KillFeedPage([](int, int) { return false; }, 98)},
      {"nine sources", KillFeedPage([](int, int) { return false; }, 99, 9)},
      {"garbage", std::string("\x01\xff KillNum }},\x80")},
  };
  for (const auto& [what, page] : feeds) {
    Serve(page);
    RunKillFeedPlan(program);
    EXPECT_EQ(Added().size(), 0u) << what;
    EXPECT_EQ(Grid().CellText(95, 0), before[0]) << what;
    EXPECT_EQ(Grid().CellText(102, 2), before[1]) << what;
    // Row 95 is period index 94, which source 1 missed in the first run.
    EXPECT_EQ(Grid().BackColour(95, 2), kWhite) << what;  // backgrounds are reset all the same
  }
  server.Remove(kKillFeedPath);  // 404
  RunKillFeedPlan(program);
  EXPECT_EQ(Added().size(), 0u);
}

TEST(KillFeedItems, NeedsAHundredItemsOfTenSources) {
  EXPECT_EQ(KillFeedItems(KillFeedPage([](int, int) { return true; })).size(), 100u);
  // Judged 98 gives 99 items, one short of the hundred required, so nothing is returned.
  EXPECT_TRUE(KillFeedItems(KillFeedPage([](int, int) { return true; }, 98)).empty());
  EXPECT_TRUE(KillFeedItems("").empty());
}

}  // namespace
}  // namespace pk
