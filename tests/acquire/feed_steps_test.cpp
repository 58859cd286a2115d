// Automatic mode's steps bring no draw, one draw (the JSON answer) or several (the
// bulletin page's catch-up). Whatever the split, the running counts and the plans must end
// as if the same history had been followed one draw at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "app/draw_arrivals.h"
#include "app/live_feed_job.h"
#include "app/analysis_pass.h"
#include "presenters/log_window.h"
#include "support/stats_support.h"
#include "store/table_keys.h"

namespace pk::test {
namespace {

// The day answer of the companion library: ten numbers, an empty field, the period, an
// empty field, per draw.
std::string DayAnswer(const std::vector<FeedDraw>& draws) {
  std::string answer;
  for (const FeedDraw& draw : draws) {
    for (const std::string& number : draw.numbers) answer += number + " ";
    answer += " " + draw.period + "  ";
  }
  return answer;
}

std::vector<FeedDraw> RandomDraws(std::mt19937& random, size_t count) {
  std::vector<FeedDraw> draws;
  for (size_t i = 0; i < count; ++i) draws.push_back({RandomOrder(random), std::to_string(700001 + i)});
  return draws;
}

// What the steps must leave as one-by-one arrival leaves it.
struct Outcome {
  std::array<int32_t, 10> numberOmission, positionOmission;
  std::vector<std::vector<std::string>> combinationLists;  // the eight extreme lists, in turn
  std::vector<std::vector<std::string>> killFormulaGrid;   // period rows and the four statistics rows
  std::vector<int32_t> hotCounts;
  bool operator==(const Outcome&) const = default;
};

struct FollowedProgram {
  TempHome home;
  RecordingPlatform platform;
  Program program{platform, home.Path()};

  // Extremes near the counts, so that recommendations and extreme writes happen.
  FollowedProgram(const std::vector<FeedDraw>& day, unsigned seed) {
    program.sources = {};  // no web source answers: the kill feed grid stays as it is
    std::mt19937 random(seed);
    for (int k = kMinCombinationSize; k <= kMaxCombinationSize; ++k) {
      const std::vector<std::string> keys = CombinationKeys(k);
      auto& table = program.stats.CombinationTable[k - kMinCombinationSize];
      for (size_t i = 0; i < table.size(); ++i) table[i] = {keys[i], std::to_string(random() % 25), "", ""};
    }
    for (int row : {kNumberExtreme, kPositionExtreme})
      for (int32_t& extreme : program.stats.ChampionOmissionTable[row]) extreme = static_cast<int32_t>(random() % 40);
    std::lock_guard lock(program.drawLock);
    EXPECT_TRUE(LoadDayAnswer(program, DayAnswer(day)));
    RunFull(program);
  }

  void Step(const std::vector<FeedDraw>& draws) {
    std::lock_guard lock(program.drawLock);
    DeliverFeedStep(program, draws);
  }

  UiWindow& Main() { return program.ui().Window(kMainWindow); }
  std::vector<std::vector<std::string>> GridRows(const char* name) {
    GridModel& grid = Main().Get<GridModel>(name);
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
      std::vector<std::string>& row = rows.emplace_back();
      for (int c = 0; c < grid.ColumnCount(); ++c) row.push_back(grid.CellText(r, c));
    }
    return rows;
  }

  Outcome Take() {
    Outcome outcome;
    outcome.numberOmission = program.stats.ChampionOmissionTable[kCurrentNumberOmission];
    outcome.positionOmission = program.stats.ChampionOmissionTable[kCurrentPositionOmission];
    for (int k = kMinCombinationSize; k <= kMaxCombinationSize; ++k) {
      const std::string numeral[] = {"二", "三", "四", "五", "六", "七", "八", "九"};
      for (auto& row : Main().Get<ReportListModel>("极限" + numeral[k - 2] + "码列表框").Rows())
        outcome.combinationLists.push_back(row);
    }
    outcome.killFormulaGrid = GridRows("高级表格_九码二");
    for (const auto& [number, count] : program.stats.HotNumbers.counts) outcome.hotCounts.push_back(count);
    return outcome;
  }

  // Every judged row of a sky grid carries the champion of the draw of its own period.
  void ExpectSkyRowsJudgedByTheirOwnDraw(const char* grid) {
    std::map<std::string, std::string> digitOf;
    for (const DrawRecord& draw : program.history) digitOf[draw[kPeriodColumn]] = draw[kChampionDigitColumn];
    for (const auto& row : GridRows(grid)) {
      if (row.size() < 3 || row[2].empty() || !digitOf.count(row[0])) continue;
      EXPECT_EQ(row[2], digitOf[row[0]]) << grid << " period " << row[0];
    }
  }

  // The log holds each period's rows once, in one block.
  void ExpectEachPeriodLoggedOnce() {
    std::vector<std::string> blocks;
    for (const auto& row : program.ui().Window(kLogWindow).Get<ReportListModel>(kLogList).Rows())
      if (blocks.empty() || blocks.back() != row[0]) blocks.push_back(row[0]);
    std::set<std::string> distinct(blocks.begin(), blocks.end());
    EXPECT_EQ(distinct.size(), blocks.size());
  }
};

TEST(FeedSteps, AnySplitOfTheNewDrawsEndsAsOneDrawAtATime) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::vector<FeedDraw> draws = RandomDraws(random, 40 + random() % 100);
    const size_t tail = 8 + random() % 12;
    const std::vector<FeedDraw> day(draws.begin(), draws.end() - static_cast<std::ptrdiff_t>(tail));

    FollowedProgram oneByOne(day, seed);
    for (size_t i = draws.size() - tail; i < draws.size(); ++i) oneByOne.Step({draws[i]});

    FollowedProgram stepped(day, seed);
    std::string split;
    for (size_t next = draws.size() - tail; next < draws.size();) {
      const size_t size = std::min<size_t>(random() % 6, draws.size() - next);
      split += std::to_string(size) + " ";
      const size_t logged = stepped.program.ui().Window(kLogWindow).Get<ReportListModel>(kLogList).ItemCount();
      const auto skyRows = stepped.GridRows("高级表格_天空杀一码").size();
      stepped.Step({draws.begin() + next, draws.begin() + next + size});
      next += size;
      if (size == 0) {
        // Nothing new: nothing counted again, logged again or issued again.
        EXPECT_EQ(stepped.program.ui().Window(kLogWindow).Get<ReportListModel>(kLogList).ItemCount(), logged);
        EXPECT_EQ(stepped.GridRows("高级表格_天空杀一码").size(), skyRows);
      }
    }
    SCOPED_TRACE("steps " + split);
    EXPECT_EQ(stepped.Take(), oneByOne.Take());
    stepped.Step({});  // a step that finds nothing changes none of it
    EXPECT_EQ(stepped.Take(), oneByOne.Take());
    for (FollowedProgram* run : {&stepped, &oneByOne}) {
      run->ExpectSkyRowsJudgedByTheirOwnDraw("高级表格_天空杀一码");
      run->ExpectSkyRowsJudgedByTheirOwnDraw("高级表格_天空AB跳");
      run->ExpectEachPeriodLoggedOnce();
    }
  }
}

}  // namespace
}  // namespace pk::test
