/*
 * Tests for omission series: how ParseOmissionTarget reads a number, a position "pN" or a
 * combination, and how ComputeOmissionSeries derives per-draw omissions, droughts, a histogram and
 * warning shares. Helpers build finishing orders from leading cars or champions, and Archived
 * reads them back out of a DrawHistory. Two tests then run full passes or the workshop on random
 * draws. They check that the series agrees with the omission grid, the extreme lists and the
 * workshop's computed extremes. The last test checks which stored extreme and warning distance
 * belong to a target.
 */
#include "stats/omission_series.h"

#include <gtest/gtest.h>

#include "stats/combination_omission.h"
#include "support/stats_support.h"
#include "store/table_keys.h"
#include "workshop/combination_extremes.h"

namespace pk::test {
namespace {

// Puts the given cars first and lets Order place the rest; for {4, 2} the comment further down
// reads 4, 2, 1, 3, and so on.
FinishingOrder DrawOf(std::vector<int> leading) {
  FinishingOrder draw;
  const std::array<std::string, 10> texts = Order(std::move(leading));
  for (int p = 0; p < 10; ++p) draw[p] = static_cast<uint8_t>(std::stoi(texts[p]));
  return draw;
}

std::vector<FinishingOrder> Champions(std::vector<int> champions) {
  std::vector<FinishingOrder> draws;
  for (int c : champions) draws.push_back(DrawOf({c}));
  return draws;
}

// value() throws if the text does not parse, so this is only for texts known to be valid.
OmissionTarget Target(std::string_view text) { return ParseOmissionTarget(text).value(); }

TEST(OmissionTargetTest, ParsesNumbersPositionsAndCombinations) {
  using Kind = OmissionTarget::Kind;
  struct Case {
    std::string text;
    std::optional<OmissionTarget> target;
    std::string key;
  };
  // One bit per car, so {3, 7} gives 8 | 128 = 136. The bitmask does not depend on the order the
  // cars are listed in.
  const auto combination = [](std::initializer_list<int> cars) {
    uint16_t codes = 0;
    for (int car : cars) codes |= static_cast<uint16_t>(1u << car);
    return OmissionTarget{Kind::Combination, 0, codes};
  };
  // A key lists the cars in ascending order with car 10 written as a trailing 0, which is why
  // 10,2,1 gives "120".
  const Case cases[] = {
      {"7", OmissionTarget{Kind::Number, 7, 0}, ""},
      {"10", OmissionTarget{Kind::Number, 10, 0}, ""},
      {"p3", OmissionTarget{Kind::Position, 3, 0}, ""},
      {"P10", OmissionTarget{Kind::Position, 10, 0}, ""},
      {"3,7", combination({3, 7}), "37"},
      {"10,2,1", combination({1, 2, 10}), "120"},
      {"120", combination({1, 2, 10}), "120"},  // a stored key
      {"1,2,3,4,5,6,7,8,9", combination({1, 2, 3, 4, 5, 6, 7, 8, 9}), "123456789"},
      {"0", std::nullopt, ""},
      {"11", std::nullopt, ""},  // a key naming car 1 twice
      {"3,3", std::nullopt, ""},
      {"3,", std::nullopt, ""},
      {"1,2,3,4,5,6,7,8,9,10", std::nullopt, ""},  // every car: always hits
      {"p0", std::nullopt, ""},
      {"p", std::nullopt, ""},
      {"x", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseOmissionTarget(c.text), c.target) << c.text;
    // Typed() is the text the input box shows, and it must parse back to the same target.
    if (c.target) EXPECT_EQ(ParseOmissionTarget(c.target->Typed()), c.target) << c.text;  // the box's text
    if (c.target && !c.key.empty()) {
      EXPECT_EQ(c.target->Key(), c.key) << c.text;
      EXPECT_EQ(CombinationOfKey(c.key), c.target) << c.key;
    }
  }
  // As a key, "10" means cars 1 and 10, while typed it parses as number 10.
  EXPECT_EQ(CombinationOfKey("10"), combination({1, 10}));  // a key, unlike the typed "10"
}

TEST(OmissionSeriesTest, DroughtsHistogramAndWarningShareOfACombination) {
  // Hits of 3,7 at draws 2, 3 and 7; the drought after draw 7 is still open.
  const std::vector<FinishingOrder> draws = Champions({1, 2, 3, 7, 4, 5, 6, 3, 1, 1});
  // The combination 3,7 hits when the champion is 3 or 7, which here is at draws 2, 3 and 7. The
  // omission counts the misses since the last hit and drops to 0 on each hit.
  const OmissionSeries series = ComputeOmissionSeries(draws, Target("3,7"), 5, 2);
  EXPECT_EQ(series.omission, (std::vector<int32_t>{1, 2, 0, 0, 1, 2, 3, 0, 1, 2}));
  ASSERT_EQ(series.droughts.size(), 4u);
  EXPECT_EQ(series.droughts[0].length, 2);
  EXPECT_EQ(series.droughts[0].first, 0u);
  EXPECT_EQ(series.droughts[0].hit, 2u);
  EXPECT_EQ(series.droughts[1].length, 0);  // a hit straight after a hit
  EXPECT_EQ(series.droughts[2].length, 3);
  EXPECT_EQ(series.droughts[3].length, 2);
  EXPECT_TRUE(series.droughts[3].open);
  EXPECT_EQ(series.droughts[3].first, 8u);
  // Indexed by drought length: the ended droughts of lengths 2, 0 and 3 give one count at each of
  // 0, 2 and 3.
  EXPECT_EQ(series.histogram, (std::vector<int32_t>{1, 0, 1, 1}));  // ended droughts only
  EXPECT_EQ(series.current, 2);
  EXPECT_EQ(series.longest, 3);
  // Extreme 5, warning distance 2: the droughts of 3 or more reached it.
  EXPECT_EQ(series.ended, 3);
  EXPECT_EQ(series.reachedWarning, 1);
  EXPECT_DOUBLE_EQ(series.WarningShare(), 1.0 / 3);
  EXPECT_EQ(LongestDroughts(series, 2)[0].length, 3);
  // The two droughts of length 2 start at draw 0 and draw 8, and the earlier one wins.
  EXPECT_EQ(LongestDroughts(series, 2)[1].first, 0u);  // of equal ones, the earlier first

  // Without a stored extreme there is nothing to reach, so the share is 0.
  EXPECT_DOUBLE_EQ(ComputeOmissionSeries(draws, Target("3,7"), std::nullopt, 2).WarningShare(), 0);
  EXPECT_TRUE(ComputeOmissionSeries({}, Target("3,7"), 5, 2).droughts.empty());
}

TEST(OmissionSeriesTest, APositionHitsWhenTheChampionStoodThereInTheDrawBefore) {
  // Car 4 stands at position 1 of draw 0 and is the champion of draw 1: position 1 hits.
  const std::vector<FinishingOrder> draws = {DrawOf({4, 9}), DrawOf({4, 2}), DrawOf({3, 2}), DrawOf({2})};
  // Draw 2's champion 3 stood at position 4 of draw 1 (4, 2, 1, 3, ...); draw 3's champion 2
  // at position 2 of draw 2 (3, 2, ...).
  const OmissionSeries first = ComputeOmissionSeries(draws, Target("p1"), std::nullopt, 30);
  // Draw 1's champion 4 stood at position 1 of draw 0, so p1 hits there. Draws 2 and 3 then miss
  // and count 1 and 2.
  EXPECT_EQ(first.omission, (std::vector<int32_t>{0, 0, 1, 2}));  // the first draw judges nothing
  const OmissionSeries second = ComputeOmissionSeries(draws, Target("p2"), std::nullopt, 30);
  // p2 misses at draws 1 and 2, then hits at draw 3, whose champion 2 stood second in draw 2.
  EXPECT_EQ(second.omission, (std::vector<int32_t>{0, 1, 2, 0}));
}

// The generated history's draws as the archive would hold them.
std::vector<FinishingOrder> Archived(const DrawHistory& history, size_t from = 0) {
  // History rows hold the cars of positions 1 to 10 as texts in columns 1 to 10; rows before from
  // are skipped.
  std::vector<FinishingOrder> draws;
  for (size_t d = from; d < history.size(); ++d) {
    FinishingOrder draw;
    for (int p = 1; p <= 10; ++p) draw[p - 1] = static_cast<uint8_t>(std::stoi(history[d][p]));
    draws.push_back(draw);
  }
  return draws;
}

TEST(OmissionSeriesPassTest, EndsWhereTheGridAndTheListsStandAfterAFullPass) {
  // Lengths below, at and above 100 cover both the full list window and a clipped one.
  for (int length : {1, 2, 37, 100, 260}) {
    SCOPED_TRACE(length);
    TempHome home;
    RecordingPlatform platform;
    Program program(platform, home.Path());
    for (int k = kMinCombinationSize; k <= kMaxCombinationSize; ++k) {
      const std::vector<std::string> keys = CombinationKeys(k);
      auto& table = program.stats.CombinationTable[k - kMinCombinationSize];
      // Every table row gets a real key and the extreme "500", so each list item names a
      // combination that CombinationOfKey can parse.
      for (size_t i = 0; i < table.size(); ++i) table[i] = {keys[i], "500", {}, {}};
    }
    std::mt19937 random(length);
    // Seeding with the length makes each run repeatable; the issue texts count up from 700000.
    for (int i = 0; i < length; ++i) AppendDraw(program, RandomOrder(random), std::to_string(700000 + i));

    UpdateChampionOmission(program, PassMode::Full);
    UpdateCombinationOmission(program, PassMode::Full);
    FillExtremeLists(program);

    const std::vector<FinishingOrder> all = Archived(program.history);
    GridModel& grid = program.ui().Window(kMainWindow).Get<GridModel>(kChampionOmissionGrid);
    for (int j = 1; j <= 10; ++j) {
      const std::string number = std::to_string(j), position = "p" + number;
      // Grid column 3 shows a number's current omission and column 8 a position's, each over all
      // draws.
      EXPECT_EQ(grid.CellText(3, j), std::to_string(ComputeOmissionSeries(all, Target(number), {}, 30).current));
      EXPECT_EQ(grid.CellText(8, j), std::to_string(ComputeOmissionSeries(all, Target(position), {}, 30).current));
    }
    // The lists count over the last 100 draws.
    const std::vector<FinishingOrder> window = Archived(program.history, std::max(0, length - 100));
    for (int k = kMinCombinationSize; k <= kMaxCombinationSize; ++k) {
      ReportListModel& list = program.ui().Window(kMainWindow).Get<ReportListModel>(ExtremeListName(k));
      for (int item = 0; item < list.ItemCount(); ++item) {
        const std::string key = list.ItemText(item, 0);
        ASSERT_EQ(list.ItemText(item, 2), std::to_string(ComputeOmissionSeries(window, CombinationOfKey(key).value(), {}, 0).current))
            << key;
      }
    }
  }
}

TEST_F(StatsTest, LongestDroughtOfACombinationIsTheExtremeTheWorkshopFinds) {
  std::mt19937 random(19);
  // With 3000 draws, every combination size sees many ended droughts to compare.
  for (int i = 0; i < 3000; ++i) AddDraw(RandomOrder(random));
  const std::vector<FinishingOrder> draws = Archived(program.history);
  WorkshopDraws snapshot;
  for (const FinishingOrder& draw : draws) snapshot.AppendNumbers(draw);

  for (int k = kMinCombinationSize; k <= kMaxCombinationSize; ++k) {
    std::vector<StoredExtreme> rows;
    for (const std::string& key : CombinationKeys(k)) rows.push_back({key, "-1"});  // any drought passes it
    const ExtremesOutcome outcome = ComputeCombinationExtremes(snapshot, rows, {});
    ASSERT_EQ(outcome.rows.size(), rows.size());
    for (const ExtremeRow& row : outcome.rows)
      ASSERT_EQ(ComputeOmissionSeries(draws, CombinationOfKey(row.key).value(), {}, 0).longest, row.new_value) << row.key;
  }
}

TEST_F(StatsTest, StoredExtremesAndWarningDistancesComeFromTheRecords) {
  program.stats.ChampionOmissionTable[kNumberExtreme][6] = 41;
  program.stats.ChampionOmissionTable[kPositionExtreme][2] = 52;
  program.stats.CombinationTable[0][0] = {"12", "17", {}, {}};
  // Number 7 reads index 6 of the number extremes, and p3 reads index 2 of the position extremes.
  EXPECT_EQ(StoredExtremeOf(program.stats, Target("7")), 41);
  EXPECT_EQ(StoredExtremeOf(program.stats, Target("p3")), 52);
  // "2,1" matches the stored row "12" through its sorted key.
  EXPECT_EQ(StoredExtremeOf(program.stats, Target("2,1")), 17);
  EXPECT_EQ(StoredExtremeOf(program.stats, Target("3,4")), std::nullopt);  // no row holds it
  program.stats.ExtremesUnreadable = true;
  // Once the store is marked unreadable, no stored extreme is reported at all.
  EXPECT_EQ(StoredExtremeOf(program.stats, Target("7")), std::nullopt);

  // Numbers and positions use a distance of 30. A combination of k cars uses distances[k - 2], so
  // two cars use [0] and nine cars use [7].
  EXPECT_EQ(WarningDistanceOf(program.distances, Target("7")), 30);
  EXPECT_EQ(WarningDistanceOf(program.distances, Target("p7")), 30);
  EXPECT_EQ(WarningDistanceOf(program.distances, Target("1,2")), program.distances[0]);
  EXPECT_EQ(WarningDistanceOf(program.distances, Target("123456789")), program.distances[7]);
}

}  // namespace
}  // namespace pk::test
