/*
 * Tests the champion omission pass on the shared StatsTest program: numbers count draws since they
 * were last champion, positions count draws since the next draw's champion stood there, and both
 * counts carry over between a Full pass and later Incremental passes. A Full pass writes to the
 * extremes store every count that passes the stored extreme. An Incremental pass writes none,
 * whatever the extremes. ShowChampionOmission colours the grid cells against those extremes.
 */
#include "stats/champion_omission.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/stats_support.h"

namespace pk::test {
namespace {

// Store rows for numbers 1 to 10: number 5 has a number extreme of 20 and number 10 a position
// extreme of 1, so only those two rows are meant to receive updates below.
constexpr const char* kChampionTableScript =
    "CREATE TABLE 号码_位置遗漏 (号码 TEXT, 号码遗漏 TEXT, 位置遗漏 TEXT);"
    "INSERT INTO 号码_位置遗漏 VALUES ('1','9','9'),('2','9','9'),('3','9','9'),('4','9','9'),('5','20','9'),"
    "('6','9','9'),('7','9','9'),('8','9','9'),('9','9','9'),('10','9','1');";

struct ChampionOmissionTest : StatsTest {
  // Each row is indexed by number or position minus one, so Numbers()[9] is number 10 and
  // Positions()[4] is position 5.
  std::array<int32_t, 10>& Numbers() { return program.stats.ChampionOmissionTable[kCurrentNumberOmission]; }
  std::array<int32_t, 10>& Positions() { return program.stats.ChampionOmissionTable[kCurrentPositionOmission]; }
  GridModel& Grid() { return Main().Get<GridModel>(kChampionOmissionGrid); }

  // Extremes far away, so that only what a test lowers can be passed.
  void SetUp() override {
    // At 1000 no count in these short histories passes an extreme, so no update statement appears
    // unless a test lowers one entry.
    program.stats.ChampionOmissionTable[kNumberExtreme].fill(1000);
    program.stats.ChampionOmissionTable[kPositionExtreme].fill(1000);
  }
};

TEST_F(ChampionOmissionTest, NumbersCountSinceTheirLastChampionshipAcrossPasses) {
  Numbers()[9] = 5;  // left by an earlier pass: counting continues from it
  AddChampion(7);
  for (int champion : {1, 2, 3, 4, 5, 6, 8, 9, 1, 2, 3, 4}) AddChampion(champion);
  // Number 1 was last champion at draw 10 of 14, so its count is 4; number 7 won the last draw, so
  // it reads 0.
  AddChampion(7);  // 12 draws after its previous win

  UpdateChampionOmission(program, PassMode::Full);
  EXPECT_EQ(Numbers()[6], 0);
  EXPECT_EQ(Numbers()[0], 4);
  EXPECT_EQ(Numbers()[9], 5 + 14);  // never champion: its starting value plus N
  // Row 3 of the grid holds number counts, with column n showing number n, so column 10 shows 5 +
  // 14 = 19.
  EXPECT_EQ(Grid().CellText(3, 7), "0");
  EXPECT_EQ(Grid().CellText(3, 10), "19");

  AddChampion(3);
  UpdateChampionOmission(program, PassMode::Incremental);
  EXPECT_EQ(Numbers()[6], 1);
  EXPECT_EQ(Numbers()[2], 0);
  EXPECT_EQ(Numbers()[9], 20);
}

TEST_F(ChampionOmissionTest, PositionsAreJudgedByTheNextDrawsChampion) {
  // After draw 2, position 3 resets to 0 and the others reach 1. After draw 3 (champion 1, at
  // position 2 of draw 2), position 2 resets, position 3 becomes 1 and the rest become 2.
  AddDraw(Order({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  AddDraw(Order({3, 1, 2}));  // 3 stood at position 3 of the draw before
  AddDraw(Order({1, 2, 3}));  // 1 stood at position 2 of the draw before
  UpdateChampionOmission(program, PassMode::Full);
  // Draws 1 and 2 were judged; the newest has no next draw and adds nothing.
  EXPECT_EQ(Positions(), (std::array<int32_t, 10>{2, 0, 1, 2, 2, 2, 2, 2, 2, 2}));
  // Row 8 holds position counts, with column p showing position p.
  EXPECT_EQ(Grid().CellText(8, 2), "0");
  EXPECT_EQ(Grid().CellText(8, 1), "2");

  AddDraw(Order({5}));  // 5 stood at position 5 of the draw before
  UpdateChampionOmission(program, PassMode::Incremental);
  EXPECT_EQ(Positions(), (std::array<int32_t, 10>{3, 1, 2, 3, 0, 3, 3, 3, 3, 3}));
}

// With one draw there is no earlier draw to judge, so positions keep their 4s while numbers still
// count: 2 wins and 1 misses once.
TEST_F(ChampionOmissionTest, IncrementalPassOnASingleDrawLeavesThePositionsAlone) {
  Positions().fill(4);
  AddChampion(2);
  UpdateChampionOmission(program, PassMode::Incremental);
  EXPECT_EQ(Numbers()[1], 0);
  EXPECT_EQ(Numbers()[0], 1);
  EXPECT_EQ(Positions(), (std::array<int32_t, 10>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
}

TEST_F(ChampionOmissionTest, FullPassWritesEveryValueAboveTheStoredExtremeAndIncrementalWritesNone) {
  OpenStore(kChampionTableScript);
  program.stats.ChampionOmissionTable[kNumberExtreme][4] = 20;
  // Number 5 passes its extreme of 20 at counts 21, 22, 23 and 24, and each of these gives its own
  // statement.
  for (int i = 0; i < 24; ++i) AddChampion(1 + i % 2);  // 5 misses 24 draws

  UpdateChampionOmission(program, PassMode::Full);
  EXPECT_EQ(Statements(), (std::vector<std::string>{
                              "update 号码_位置遗漏 set 号码遗漏='21' where 号码='5'",
                              "update 号码_位置遗漏 set 号码遗漏='22' where 号码='5'",
                              "update 号码_位置遗漏 set 号码遗漏='23' where 号码='5'",
                              "update 号码_位置遗漏 set 号码遗漏='24' where 号码='5'",
                          }));
  EXPECT_EQ(StoredText("号码_位置遗漏", "号码", "5", "号码遗漏"), "24");
  EXPECT_EQ(Status(), "极限值已更新,重新运行生效！");
  // The in-memory extreme waits for the next start.
  EXPECT_EQ(program.stats.ChampionOmissionTable[kNumberExtreme][4], 20);

  // Every position extreme is now 0, so any position count would pass, yet the statement count
  // stays at 4.
  program.stats.ChampionOmissionTable[kPositionExtreme].fill(0);
  AddChampion(1);
  UpdateChampionOmission(program, PassMode::Incremental);
  EXPECT_EQ(Numbers()[4], 25);
  EXPECT_EQ(Statements().size(), 4u);
}

TEST_F(ChampionOmissionTest, PositionExtremesAreWrittenUnderTheirPositionKey) {
  OpenStore(kChampionTableScript);
  program.stats.ChampionOmissionTable[kPositionExtreme][9] = 1;
  // Position 10 holds 10, which never wins: it misses in draws 1 and 2 and passes 1 at the second.
  for (int i = 0; i < 3; ++i) AddChampion(1);
  UpdateChampionOmission(program, PassMode::Full);
  EXPECT_EQ(Statements(), (std::vector<std::string>{"update 号码_位置遗漏 set 位置遗漏='2' where 号码='10'"}));
  EXPECT_EQ(StoredText("号码_位置遗漏", "号码", "10", "位置遗漏"), "2");
}

TEST_F(ChampionOmissionTest, ANewExtremeWithoutAReadableStoreIsSilent) {
  program.stats.ChampionOmissionTable[kNumberExtreme].fill(0);
  AddChampion(1);
  AddChampion(2);
  UpdateChampionOmission(program, PassMode::Full);  // no store at all
  EXPECT_EQ(Status(), "");

  // A file that is not a store: opening still returns something, and the pass tries its
  // statements.
  std::ofstream(DataFilePath(home.Path(), kExtremesFileName), std::ios::binary) << "not a store";
  program.store = DrawStore::OpenExtremes(home.Path(), &program.statements());
  UpdateChampionOmission(program, PassMode::Full);
  EXPECT_FALSE(Statements().empty());  // tried ...
  EXPECT_EQ(Status(), "");             // ... and failed without a word
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ChampionOmissionTest, CellsTurnRedWithinThirtyDrawsOfTheExtreme) {
  struct Case {
    int32_t extreme, current;
    Colour colour;
  };
  // Red when extreme minus current is at most 30: 60−30 = 30 is red, 61−30 = 31 is white, and a
  // current above its extreme (11 over 10) or 0 against 0 is red too.
  const Case cases[] = {{60, 30, kRed}, {61, 30, kWhite}, {10, 11, kRed}, {0, 0, kRed}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    program.stats.ChampionOmissionTable[kNumberExtreme][i] = cases[i].extreme;
    Numbers()[i] = cases[i].current;
    // Position cases run mirrored from position 10 downwards, so they land in columns 10 to 7 of
    // row 8.
    program.stats.ChampionOmissionTable[kPositionExtreme][9 - i] = cases[i].extreme;
    Positions()[9 - i] = cases[i].current;
  }
  ShowChampionOmission(program);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int column = static_cast<int>(i) + 1;
    EXPECT_EQ(Grid().BackColour(3, column), cases[i].colour) << i;
    EXPECT_EQ(Grid().CellText(3, column), NumberToText(cases[i].current)) << i;
    EXPECT_EQ(Grid().BackColour(8, 10 - static_cast<int>(i)), cases[i].colour) << i;
  }
}

}  // namespace
}  // namespace pk::test
