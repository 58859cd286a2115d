/*
 * Tests the ten kill formulas and how their outcomes reach the 九码二 grid. KillCodes(history, j)
 * gives one code per formula for draw j, tested here on rows built directly by Row, malformed
 * cells included. The fixture's Run chooses a full or incremental pass, lets UpdateKillFormulas
 * fill program.kills (the kill table and one tracker per formula), then has KillGridView show that
 * update. A code hits when the next champion's code differs from it.
 */
#include "plans/kill_formulas.h"

#include <gmock/gmock.h>

#include "plans/plan_tracker.h"
#include "presenters/kill_grid.h"
#include "plans_fixture.h"

namespace pk::test {
namespace {

using testing::ElementsAre;

constexpr const char* kGrid = "高级表格_九码二";

// Builds a history row without the loader: the numbers at positions 1 to 10, the champion digit as
// the last character of the first number (empty if that number is empty), and the period.
DrawRecord Row(const std::array<std::string, 10>& numbers, const std::string& period) {
  DrawRecord row;
  for (int p = 1; p <= 10; ++p) row[p] = numbers[p - 1];
  row[kChampionDigitColumn] = numbers[0].empty() ? "" : numbers[0].substr(numbers[0].size() - 1);
  row[kPeriodColumn] = period;
  return row;
}

TEST(KillCodes, OneDrawGivesEveryFormulaThatNeedsNoEarlierDraw) {
  // 03 07 01 10 05 02 09 04 06 08, period 100.
  const DrawHistory history = {Row(Order({3, 7, 1, 10, 5, 2, 9, 4, 6, 8}), "100")};
  EXPECT_THAT(KillCodes(history, 0), ElementsAre("6",   // 7 - 1
                                                 "4",   // |3 - 7|
                                                 "1",   // period 101
                                                 "",    // needs draw j - 10
                                                 "",    // needs draw j - 1
                                                 "1",   // 7 + 3 = 10, 10 - 9 = 1
                                                 "2",   // x = 01 at position 3, y = 03 at position 1
                                                 "1",   // "01" in column 3
                                                 "4",   // "04" in column 8
                                                 "3"));  // |3 - 0|
}

TEST(KillCodes, EarlierDrawsAndSpecialValues) {
  struct Case {
    const char* what;
    std::vector<std::array<std::string, 10>> draws;  // periods 1000, 1001, ...
    int formula;                                     // 1..10, of the newest draw
    std::string code;
  };
  const std::vector<Case> cases = {
      {"previous champion 10", {Order({10}), Order({4})}, 5, "5"},
      {"previous champion 5 gives car 10", {Order({5}), Order({4})}, 5, "0"},
      {"previous champion 1", {Order({1}), Order({4})}, 5, "6"},
      {"champion 1 at its own position", {Order({1, 2, 3})}, 7, "0"},
      {"champion 10 and a period ending in 0", {Order({10})}, 10, "10"},
      {"sum of two largest is 19", {Order({10, 9, 1})}, 6, "0"},
      {"one-character numbers", {{"3", "7", "1", "10", "5", "2", "9", "4", "6", "8"}}, 8, ""},
      {"one-character numbers", {{"3", "7", "1", "10", "5", "2", "9", "4", "6", "8"}}, 9, ""},
  };
  // Periods count up from 1000 and the newest draw is the one tested; Order fills the cars after
  // the given ones in ascending order, so Order({10}) is 10 01 02 ... 09.
  for (const Case& c : cases) {
    DrawHistory history;
    for (size_t i = 0; i < c.draws.size(); ++i) history.push_back(Row(c.draws[i], std::to_string(1000 + i)));
    EXPECT_EQ(KillCodes(history, history.size() - 1)[c.formula - 1], c.code) << c.what << ", formula " << c.formula;
  }
}

TEST(KillCodes, MalformedCellsNeverIndexOutsideTheRow) {
  const std::vector<std::array<std::string, 10>> rows = {
      {"", "", "", "", "", "", "", "", "", ""},
      {"99", "07", "01", "10", "05", "02", "09", "04", "06", "08"},
      {"-3", "x", "01", "10", "05", "02", "09", "04", "06", "08"},
      {"999999999999", "07", "01", "10", "05", "02", "09", "04", "06", "08"},
  };
  // Formulas 8 and 9 (indices 7 and 8) must stay empty for an empty, out-of-range, negative,
  // non-numeric or over-long champion cell.
  for (const auto& numbers : rows) {
    const DrawHistory history = {Row(numbers, "")};
    const auto codes = KillCodes(history, 0);
    EXPECT_EQ(codes[7], "") << numbers[0];
    EXPECT_EQ(codes[8], "") << numbers[0];
  }
  // Formula 7 reads the number at the champion's position as a position: 55 is none.
  const DrawHistory history = {Row({"03", "07", "55", "10", "05", "02", "09", "04", "06", "08"}, "7")};
  EXPECT_EQ(KillCodes(history, 0)[6], "");
}

struct KillFormulasTest : PlansTest {
  void Run(bool full) {
    // FullRun is an int flag read by UpdateKillFormulas, and the update is built before the view
    // shows it.
    program.kills.FullRun = full ? 1 : 0;
    const KillFormulaUpdate update = UpdateKillFormulas(program.history, program.kills);
    KillGridView(Main()).Show(program.history, program.kills, update);
  }
};

TEST_F(KillFormulasTest, FourthFormulaWaitsForTenEarlierDraws) {
  // Twelve draws with champions 1 to 10, then 1 and 2. Formula 4 uses draw j − 10, so only rows 10
  // and 11 get a code.
  LoadChampions({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2});
  Run(true);
  const auto& table = program.kills.KillTable;
  ASSERT_EQ(table.size(), 12u);
  for (int j = 0; j < 10; ++j) EXPECT_EQ(table[j].codes[3], "") << j;
  EXPECT_EQ(table[10].codes[3], "1");  // the champion of the first draw
  EXPECT_EQ(table[11].codes[3], "2");
}

TEST_F(KillFormulasTest, FullRunFillsTheGridWithOutcomesAndRuns) {
  // Draw 1 kills by formula 2 the code |3 - 7| = 4; draw 2's champion is 4: a miss.
  LoadOrders({Order({3, 7, 1}), Order({4, 7, 1}), Order({10, 2, 5})}, 99);
  Run(true);

  // Row 0 is the header, rows 1 to 3 the draws and rows 4 to 7 the run counts. A draw row shows
  // the period its codes are for (one after the draw's own, 99 → 100) and that period's champion
  // in blue in column 1. Columns 2 to 11 hold the ten codes and column 12 the hit count.
  GridModel& grid = Grid(kGrid);
  ASSERT_EQ(grid.RowCount(), 3 + 5);
  const auto& table = program.kills.KillTable;
  EXPECT_EQ(grid.CellText(1, 0), "100");
  EXPECT_EQ(grid.CellText(1, 1), "4");
  EXPECT_EQ(grid.TextColour(1, 1), kBlue);
  EXPECT_EQ(grid.CellText(1, 3), "4");
  EXPECT_EQ(table[0].outcomes[1], KillOutcome::Miss);
  // A miss shows as a pink background with the default text colour, while a hit cell has no
  // background.
  EXPECT_EQ(grid.BackColour(1, 3), kMissPink);
  EXPECT_EQ(grid.TextColour(1, 3), std::nullopt);

  int hits = 0;
  for (int k = 0; k < 10; ++k) {
    const bool hit = table[0].outcomes[k] == KillOutcome::Hit;
    hits += hit;
    EXPECT_EQ(grid.BackColour(1, 2 + k).has_value(), !hit) << k;
  }
  EXPECT_EQ(grid.CellText(1, 12), std::to_string(hits));

  // The newest row: kill codes for the coming draw in blue, no champion, no result.
  EXPECT_EQ(grid.CellText(3, 0), "102");
  EXPECT_EQ(grid.CellText(3, 1), "");
  EXPECT_EQ(grid.CellText(3, 12), "");
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(grid.TextColour(3, 2 + k), kBlue) << k;
    EXPECT_EQ(table[2].outcomes[k], KillOutcome::Pending);
  }

  const std::vector<std::string> labels = {"当前连对", "当前连错", "最大连对", "最大连错"};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(grid.CellText(4 + s, 0), labels[s]);
  // Trackers[1] is formula 2, shown in column 3 of the current-misses and longest-misses rows.
  const PlanTracker& second = program.kills.Trackers[1];
  EXPECT_EQ(grid.CellText(5, 3), std::to_string(second.CurrentMisses));
  EXPECT_EQ(grid.CellText(7, 3), std::to_string(second.MaxMisses));
}

TEST_F(KillFormulasTest, AllTenHitShowsAllRightInGreen) {
  const auto first = Order({3, 7, 1, 10, 5, 2, 9, 4, 6, 8});
  // Codes of the first draw: 6 4 1 - - 1 2 1 4 3; champion 5 is none of them.
  LoadOrders({first, Order({5})}, 99);
  Run(true);
  GridModel& grid = Grid(kGrid);
  EXPECT_EQ(grid.CellText(1, 12), "全对");
  EXPECT_EQ(grid.BackColour(1, 12), kAllHitGreen);
  // With two draws the count rows start at row 3, so row 3 is 当前连对, with one hit for each plan.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(grid.CellText(3, 2 + k), "1") << "当前连对 of plan " << k + 1;
}

TEST_F(KillFormulasTest, TwoCharacterAndEmptyCodesAlwaysHit) {
  // Champion 10 with period 100: formula 10 kills "10"; the next champion 10 has code "0".
  // Formula 4 is empty: an empty code is never a champion code.
  LoadOrders({Order({10}), Order({10})}, 100);
  Run(true);
  EXPECT_EQ(program.kills.KillTable[0].codes[9], "10");
  EXPECT_EQ(program.kills.KillTable[0].outcomes[9], KillOutcome::Hit);
  EXPECT_EQ(program.kills.KillTable[0].outcomes[3], KillOutcome::Hit);
}

TEST_F(KillFormulasTest, IncrementalRunRewritesTheLastRowsAsAFullRunWould) {
  std::vector<int> champions = {3, 8, 1, 10, 5, 5, 2, 7, 9, 4, 6, 1, 3, 10};
  // Twelve draws go through a full run, then the last two are appended one at a time with an
  // incremental run after each; the result must match a fresh full run over all fourteen.
  LoadChampions(std::vector<int>(champions.begin(), champions.end() - 2));
  Run(true);
  for (const int champion : {champions[12], champions[13]}) {
    Append(Order({champion}));
    Run(false);
  }
  GridModel& grid = Grid(kGrid);
  const int drawCount = static_cast<int>(champions.size());
  const auto incremental = GridTexts(kGrid);
  EXPECT_EQ(grid.Snapshot().visible_row_request, drawCount + 4);
  // The row that was the newest is judged now: its codes turn black, its champion shows.
  EXPECT_EQ(grid.TextColour(drawCount - 1, 2), kBlack);
  EXPECT_EQ(grid.TextColour(drawCount, 2), kBlue);
  EXPECT_EQ(grid.TextColour(drawCount - 1, 1), kBlue);

  Run(true);
  EXPECT_EQ(incremental, GridTexts(kGrid));
}

TEST_F(KillFormulasTest, IncrementalRunAfterSeveralNewDrawsLeavesNoRowPending) {
  LoadChampions({3, 8, 1, 10, 5, 5, 2, 7});
  Run(true);
  // All three draws are appended before the single incremental run, which must judge every row
  // that became complete, not only the last one.
  for (const int champion : {9, 4, 6}) Append(Order({champion}));
  Run(false);
  EXPECT_EQ(Grid(kGrid).TextColour(8, 2), kBlack);  // the newest row of the last pass
  EXPECT_EQ(Grid(kGrid).TextColour(8, 1), kBlue);
  const auto incremental = GridTexts(kGrid);
  Run(true);
  EXPECT_EQ(incremental, GridTexts(kGrid));
}

TEST_F(KillFormulasTest, FullRunClearsColoursOfAnEarlierHistory) {
  LoadOrders({Order({3, 7, 1}), Order({4, 7, 1})}, 99);
  Run(true);
  ASSERT_EQ(Grid(kGrid).BackColour(1, 3), kMissPink);
  // The second history differs only in draw 2's champion, 5, which formula 2's code 4 does not
  // name, so the earlier pink must be cleared.
  LoadOrders({Order({3, 7, 1}), Order({5, 7, 1})}, 99);
  Run(true);
  EXPECT_EQ(Grid(kGrid).BackColour(1, 3), std::nullopt);
}

}  // namespace
}  // namespace pk::test
