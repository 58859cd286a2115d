/*
 * Tests DrawArchive, a draws.db file of draws keyed by period, and the intake helpers that turn
 * texts into ArchivedDraw values and take in the staging table. Draw builds a draw whose ten
 * numbers are 1 to 10 rotated by shift, and Periods reduces a read to its periods for comparison.
 * The tests cover adding duplicates and invalid draws, the range kinds of Read, refusing a file
 * that is not an archive, the first opening over a staging file, and parsing period and number
 * texts.
 */
#include "store/draw_archive.h"
#include "store/draw_archive_intake.h"

#include <gtest/gtest.h>

#include <fstream>

#include "store/staging_file.h"
#include "support/temp_home.h"

namespace pk {
namespace {

// With shift 1 the numbers are 2, 3, ..., 10, 1, and with shift 0 they are 1 to 10; the ten are
// distinct and within 1..10 in either case.
ArchivedDraw Draw(int64_t period, std::string day = {}, int shift = 0) {
  ArchivedDraw draw{period, std::move(day), {}};
  for (int i = 0; i < 10; ++i) draw.numbers[i] = static_cast<uint8_t>((i + shift) % 10 + 1);
  return draw;
}

std::vector<int64_t> Periods(const std::vector<ArchivedDraw>& draws) {
  std::vector<int64_t> periods;
  for (const auto& d : draws) periods.push_back(d.period);
  return periods;
}

TEST(DrawArchive, HoldsEachPeriodOnceAndKeepsWhatItHolds) {
  test::TempHome folder;
  const std::string path = DrawArchive::PathIn(folder.Path());
  EXPECT_EQ(path, folder.File("draws.db"));
  {
    DrawArchive archive(path);
    const std::vector<ArchivedDraw> first = {Draw(12, "", 1), Draw(10), Draw(11)};
    // Add returns how many draws it stored; the input need not be ordered, since Read returns
    // periods in ascending order.
    EXPECT_EQ(archive.Add(first), 3);
    // Period 12 again with other numbers and a day: numbers kept, the missing day filled in.
    const std::vector<ArchivedDraw> again = {Draw(12, "2026-12-01", 5), Draw(13, "2026-12-01")};
    // Only period 13 is new, so Add counts 1 even though it also fills in the day of period 12.
    EXPECT_EQ(archive.Add(again), 1);
  }
  DrawArchive reopened(path);  // committed draws survive the connection
  EXPECT_EQ(reopened.Count(), 4);
  const auto all = reopened.Read({});
  EXPECT_EQ(Periods(all), (std::vector<int64_t>{10, 11, 12, 13}));
  // all[2] is period 12 after sorting, and its numbers are those of the first add with shift 1,
  // not shift 5.
  EXPECT_EQ(all[2].numbers, Draw(12, "", 1).numbers);
  EXPECT_EQ(all[2].day, "2026-12-01");
}

TEST(DrawArchive, SkipsWhatIsNoDraw) {
  test::TempHome folder;
  DrawArchive archive(DrawArchive::PathIn(folder.Path()));
  ArchivedDraw repeated = Draw(5);
  repeated.numbers[9] = repeated.numbers[0];
  ArchivedDraw outOfRange = Draw(6);
  outOfRange.numbers[3] = 11;
  const std::vector<ArchivedDraw> draws = {repeated, outOfRange, Draw(0), Draw(-3), Draw(7)};
  // A repeated number, a number outside 1..10, and a period of zero or below each make a draw be
  // skipped; only period 7 is stored.
  EXPECT_EQ(archive.Add(draws), 1);
  EXPECT_EQ(Periods(archive.Read({})), (std::vector<int64_t>{7}));
}

TEST(DrawArchive, ReadsEachKindOfRangeOldestFirst) {
  test::TempHome folder;
  DrawArchive archive(DrawArchive::PathIn(folder.Path()));
  const std::vector<ArchivedDraw> draws = {Draw(1, "2026-11-29"), Draw(2, "2026-11-30"), Draw(3, "2026-11-30"),
                                           Draw(4, "2026-12-01"), Draw(5)};
  ASSERT_EQ(archive.Add(draws), 5);
  struct Case {
    DrawRange range;
    std::vector<int64_t> periods;
  };
  // LastN gives the newest n in ascending order, all of them when n exceeds the count, and none
  // for 0. Today matches one day, and Days spans the first day to the second inclusive. Draw 5 has
  // no day, so only All and LastN return it.
  const Case cases[] = {
      {{DrawRange::Kind::All, 0, "", ""}, {1, 2, 3, 4, 5}},
      {{DrawRange::Kind::LastN, 2, "", ""}, {4, 5}},
      {{DrawRange::Kind::LastN, 99, "", ""}, {1, 2, 3, 4, 5}},
      {{DrawRange::Kind::LastN, 0, "", ""}, {}},
      {{DrawRange::Kind::Today, 0, "2026-11-30", ""}, {2, 3}},
      {{DrawRange::Kind::Days, 0, "2026-11-30", "2026-12-01"}, {2, 3, 4}},
      {{DrawRange::Kind::Days, 0, "2026-12-02", "2026-12-09"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Periods(archive.Read(c.range)), c.periods) << int(c.range.kind);
}

TEST(DrawArchive, AFileThatIsNoArchiveIsRefused) {
  test::TempHome folder;
  // Both a file of 4096 'x' bytes and a path inside a folder that does not exist make the
  // constructor throw StoreError.
  folder.WriteFile("draws.db", std::string(4096, 'x'));
  EXPECT_THROW(DrawArchive(folder.File("draws.db")), StoreError);
  EXPECT_THROW(DrawArchive(folder.File("missing-folder/draws.db")), StoreError);
}

TEST(DrawArchive, ANewArchiveTakesInTheStagingTableOnce) {
  test::TempHome folder;
  // The first OpenDrawArchive in a folder with a fresh staging file copies its rows, periods
  // 472538 to 472546.
  ASSERT_TRUE(EnsureStagingFile(folder.Path()));
  {
    auto archive = OpenDrawArchive(folder.Path());
    const auto draws = archive->Read({});
    ASSERT_EQ(draws.size(), kFreshStagingRows.size());
    EXPECT_EQ(draws.front().period, 472538);
    EXPECT_EQ(draws.back().period, 472546);
    ASSERT_TRUE(ArchiveDrawTexts(archive.get(), "472547", {"3", "1", "2", "4", "5", "6", "7", "8", "9", "10"}));
  }
  // Reopening gives ten, the nine staged draws plus 472547, so the staging rows are not taken in a
  // second time.
  EXPECT_EQ(OpenDrawArchive(folder.Path())->Count(), 10);
}

TEST(DrawArchive, DrawTextsMustMakeAWholeDraw) {
  const std::array<std::string, 10> whole = {"03", "1", "2", "4", "5", "6", "7", "8", "9", "10"};
  // A period wrapped in newlines still parses, "03" reads as 3, and the day is passed through
  // unchanged.
  auto draw = ArchivedFromTexts("\n472547\n", whole, "2026-12-01");
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->period, 472547);
  EXPECT_EQ(draw->numbers[0], 3);
  EXPECT_EQ(draw->day, "2026-12-01");
  auto twice = whole;
  twice[1] = "3";
  auto fraction = whole;
  fraction[0] = "3.5";
  // An empty period, a fractional period, a repeated number and a fractional number each give no
  // draw, and a null archive makes ArchiveDrawTexts return false.
  EXPECT_FALSE(ArchivedFromTexts("", whole));
  EXPECT_FALSE(ArchivedFromTexts("12.5", whole));
  EXPECT_FALSE(ArchivedFromTexts("1", twice));
  EXPECT_FALSE(ArchivedFromTexts("1", fraction));
  EXPECT_FALSE(ArchiveDrawTexts(nullptr, "1", whole));
}

}  // namespace
}  // namespace pk
