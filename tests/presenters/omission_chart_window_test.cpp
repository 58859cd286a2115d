// The omission chart window over a small draw archive: what it computes and shows, and
// what it says about input it cannot draw.
#include "presenters/draw_range_choice.h"
#include "presenters/omission_chart_window.h"

#include <gtest/gtest.h>

#include "support/stats_support.h"
#include "widgets/ui_models.h"
#include "widgets/ui_registry.h"

namespace pk::test {
namespace {

// 60 archived draws, periods 800001.., champions 1, 2, 3, … in turn; the first 30 on
// 2026-12-12, the rest on 2026-12-13 ("today").
struct OmissionChartWindowTest : testing::Test {
  // A temporary home directory that holds the draw archive file.
  TempHome home;
  UiRegistry registry;
  Records records;
  std::vector<ArchivedDraw> draws;
  // Held by pointer so it can be built in SetUp after the archive is written.
  std::unique_ptr<OmissionChartWindow> chart;

  void SetUp() override {
    for (int i = 0; i < 60; ++i) {
      ArchivedDraw draw;
      draw.period = 800001 + i;
      draw.day = i < 30 ? "2026-12-12" : "2026-12-13";
      // Order gets the single champion 1 + i % 10 and returns ten strings, stored as the draw's
      // numbers in place order.
      const std::array<std::string, 10> order = Order({1 + i % 10});
      for (int p = 0; p < 10; ++p) draw.numbers[p] = static_cast<uint8_t>(std::stoi(order[p]));
      draws.push_back(draw);
    }
    // The archive file is written before the window is made, because the window is given the
    // archive only by its path.
    DrawArchive(DrawArchive::PathIn(home.Path())).Add(draws);
    // One combination row for "37" with "10", which the 3,7 test later shows as extreme 10. Entry
    // 6 of the number extremes is 12, which the number 7 test shows as extreme 12.
    records.stats.CombinationTable[0].push_back({"37", "10", {}, {}});
    records.stats.ChampionOmissionTable[kNumberExtreme][6] = 12;
    // The fixed clock, 10 o'clock on 2026-12-13, makes "today" the day of the last thirty draws.
    chart = std::make_unique<OmissionChartWindow>(registry, records, DrawArchive::PathIn(home.Path()),
                                                  [] { return MakeDateTime(2026, 12, 13, 10); });
  }

  UiWindow& Window() { return registry.Window(kOmissionChartWindow); }
  std::string Text(const char* label) { return Window().Get<LabelModel>(label).Text(); }
  // Selects the range combo entry through DrawRangeIndex, not by a fixed position.
  void Choose(DrawRange::Kind range) { Window().Get<ComboModel>(kOmissionRangeCombo).Select(DrawRangeIndex(range)); }
  void Type(const char* box, const std::string& text) { Window().Get<EditModel>(box).SetText(text); }
  // Clicks draw and then calls WaitForChart, so no check reads the result before the chart work is
  // done.
  void DrawAndWait() {
    Window().Get<ButtonModel>(kOmissionDrawButton).Click();
    chart->WaitForChart();
  }
};

// The window exists in the registry only after Open.
TEST_F(OmissionChartWindowTest, RegistersItsWindowOnlyWhenFirstOpened) {
  EXPECT_FALSE(registry.HasWindow(kOmissionChartWindow));
  chart->Open();
  chart->WaitForChart();
  ASSERT_TRUE(registry.HasWindow(kOmissionChartWindow));
  EXPECT_TRUE(Window().Model().Visible());
  EXPECT_EQ(Window().Model().Caption(), "遗漏走势");
  // The first opening draws number 1 over the whole archive.
  ASSERT_NE(chart->Chart(), nullptr);
  // With no target given, Open draws number 1 over all 60 draws.
  EXPECT_EQ(chart->Chart()->target.Caption(), "号码1");
  EXPECT_EQ(chart->Chart()->draws.size(), 60u);
}

TEST_F(OmissionChartWindowTest, ShowsTheSeriesDroughtsAndHistogramOfTheTargetOpenedOn) {
  int changes = 0;
  // Counts the change callbacks to prove at least one fired.
  chart->OnChartChanged([&changes] { ++changes; });
  // The typed target is put in order, so "7,3" is shown as "3,7".
  chart->Open(*ParseOmissionTarget("7,3"));
  chart->WaitForChart();
  EXPECT_EQ(Window().Get<EditModel>(kOmissionTargetEdit).Text(), "3,7");
  const std::shared_ptr<const OmissionChart> shown = chart->Chart();
  ASSERT_NE(shown, nullptr);
  EXPECT_GE(changes, 1);

  // Hits at draws 2, 6, 12, 16, …: droughts of 2, then alternately 3 and 5; 3 draws open at the end.
  const OmissionSeries expected = ComputeOmissionSeries(FinishingOrdersOf(draws), *ParseOmissionTarget("3,7"), 10, 7);
  EXPECT_EQ(shown->series.omission, expected.omission);
  // The histogram is indexed by drought length: one of 2, six of 3 and five of 5, twelve finished
  // in all.
  EXPECT_EQ(shown->series.histogram, (std::vector<int32_t>{0, 0, 1, 6, 0, 5}));
  EXPECT_EQ(shown->series.extreme, 10);
  EXPECT_EQ(shown->series.warningDistance, 7);  // the two-code distance of the default settings

  // The longest first, the earlier first among equals; the open one has no hit.
  const ReportListModel& list = Window().Get<ReportListModel>(kOmissionDroughtList);
  ASSERT_EQ(list.ItemCount(), static_cast<int>(expected.droughts.size()));
  EXPECT_EQ(list.ItemTexts(0), (std::vector<std::string>{"5", "800008", "800012", "800013"}));
  EXPECT_EQ(list.ItemTexts(1), (std::vector<std::string>{"5", "800018", "800022", "800023"}));
  EXPECT_EQ(list.ItemTexts(5), (std::vector<std::string>{"3", "800004", "800006", "800007"}));
  EXPECT_EQ(list.ItemTexts(list.ItemCount() - 1)[0], "2");
  bool open = false;
  // Column 3 of the open drought reads "未出"; the loop only needs one item to have it.
  for (int item = 0; item < list.ItemCount(); ++item) open |= list.ItemText(item, 3) == "未出";
  EXPECT_TRUE(open);

  EXPECT_EQ(Text(kOmissionMessageLabel), "");
  // Worked numbers: 60 draws, current drought 3, longest 5, extreme 10, distance 7. Of the 12
  // finished droughts, 11 (the six of 3 and the five of 5) reach the warning, and 11/12 gives
  // 91.67%.
  EXPECT_EQ(Text(kOmissionSummaryLabel),
            "组合37：60 期（800001 至 800060）\n"
            "当前遗漏 3，最长遗漏 5\n"
            "遗漏极限 10，预警距离 7\n"
            "已结束的遗漏 12 次，达到预警 11 次（91.67%）");
}

TEST_F(OmissionChartWindowTest, RangesSelectTheDrawsOfTodayTheLastNAndADateRange) {
  chart->Open(*ParseOmissionTarget("7"));
  chart->WaitForChart();
  // For the single number 7 the summary shows extreme 12, taken from the records, and warning
  // distance 30.
  EXPECT_NE(Text(kOmissionSummaryLabel).find("遗漏极限 12，预警距离 30"), std::string::npos);

  struct Case {
    DrawRange::Kind range;
    std::string count, firstDay, lastDay;
    int64_t firstPeriod, lastPeriod;
  };
  // Today gives 800031 to 800060 from the fixed clock. The last 25 start at 800036. " 1000 " is
  // trimmed and, being more than the archive holds, gives all 60. Date ranges include both ends.
  const Case cases[] = {
      {DrawRange::Kind::Today, "", "", "", 800031, 800060},
      {DrawRange::Kind::LastN, "25", "", "", 800036, 800060},
      {DrawRange::Kind::LastN, " 1000 ", "", "", 800001, 800060},
      {DrawRange::Kind::Days, "", "2026-12-01", "2026-12-12", 800001, 800030},
      {DrawRange::Kind::Days, "", "2026-12-13", "2026-12-13", 800031, 800060},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count + c.firstDay);
    Choose(c.range);
    Type(kOmissionCountEdit, c.count);
    Type(kOmissionFirstDayEdit, c.firstDay);
    Type(kOmissionLastDayEdit, c.lastDay);
    DrawAndWait();
    // On failure, the message label is printed to show why there is no chart.
    ASSERT_NE(chart->Chart(), nullptr) << Text(kOmissionMessageLabel);
    EXPECT_EQ(chart->Chart()->draws.front().period, c.firstPeriod);
    EXPECT_EQ(chart->Chart()->draws.back().period, c.lastPeriod);
  }
}

TEST_F(OmissionChartWindowTest, BadInputClearsTheChartAndSaysWhy) {
  struct Case {
    std::string target;
    DrawRange::Kind range;
    std::string count, firstDay, lastDay;
    std::string message;
  };
  // Refused targets are empty, a repeated number, p11 and all ten numbers. Refused counts are
  // zero, a fraction and text. Refused dates are month 13, an empty last day, reversed days, and a
  // range with no draws in it.
  const Case cases[] = {
      {"", DrawRange::Kind::All, "", "", "", kOmissionBadTarget},
      {"3,3", DrawRange::Kind::All, "", "", "", kOmissionBadTarget},
      {"p11", DrawRange::Kind::All, "", "", "", kOmissionBadTarget},
      {"1,2,3,4,5,6,7,8,9,10", DrawRange::Kind::All, "", "", "", kOmissionBadTarget},
      {"7", DrawRange::Kind::LastN, "0", "", "", kRangeCountExpected},
      {"7", DrawRange::Kind::LastN, "2.5", "", "", kRangeCountExpected},
      {"7", DrawRange::Kind::LastN, "abc", "", "", kRangeCountExpected},
      {"7", DrawRange::Kind::Days, "", "2026-13-01", "2026-12-13", kRangeDateExpected},
      {"7", DrawRange::Kind::Days, "", "2026-12-13", "", kRangeDateExpected},
      {"7", DrawRange::Kind::Days, "", "2026-12-13", "2026-12-12", kRangeDatesReversed},
      {"7", DrawRange::Kind::Days, "", "2025-01-01", "2025-01-31", kOmissionEmptyRange},
  };
  chart->Open();
  chart->WaitForChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + "/" + c.count + "/" + c.firstDay + "/" + c.lastDay);
    DrawAndWait();  // a good chart first, so that the failure has one to clear
    ASSERT_NE(chart->Chart(), nullptr);
    Type(kOmissionTargetEdit, c.target);
    Choose(c.range);
    Type(kOmissionCountEdit, c.count);
    Type(kOmissionFirstDayEdit, c.firstDay);
    Type(kOmissionLastDayEdit, c.lastDay);
    DrawAndWait();
    EXPECT_EQ(Text(kOmissionMessageLabel), c.message);
    EXPECT_EQ(chart->Chart(), nullptr);
    EXPECT_EQ(Window().Get<ReportListModel>(kOmissionDroughtList).ItemCount(), 0);
    EXPECT_EQ(Text(kOmissionSummaryLabel), "");
    // Resets the target and the range so the next round's first draw succeeds again.
    Type(kOmissionTargetEdit, "7");
    Choose(DrawRange::Kind::All);
  }
}

TEST_F(OmissionChartWindowTest, AMissingOrUnreadableArchiveIsNamed) {
  // A path inside a directory that does not exist.
  const std::string missing = home.File("elsewhere/draws.db");
  OmissionChartWindow nowhere(registry, records, missing, [] { return MakeDateTime(2026, 12, 13); });
  nowhere.Open();
  nowhere.WaitForChart();
  // The message is the constant followed directly by the path.
  EXPECT_EQ(Text(kOmissionMessageLabel), kOmissionNoArchive + missing);
  EXPECT_FALSE(std::filesystem::exists(missing));  // looking created none

  // A separate registry, so that the second window's label is read from a window of its own.
  UiRegistry other;
  // A 4096-byte file of 'x' stands where an archive should be.
  home.WriteFile("garbage.db", std::string(4096, 'x'));
  OmissionChartWindow garbage(other, records, home.File("garbage.db"), [] { return MakeDateTime(2026, 12, 13); });
  garbage.Open();
  garbage.WaitForChart();
  // rfind at position 0 checks only that the message begins with the constant and the path; more
  // text may follow.
  EXPECT_EQ(other.Window(kOmissionChartWindow).Get<LabelModel>(kOmissionMessageLabel).Text().rfind(
                kOmissionUnreadableArchive + home.File("garbage.db"), 0),
            0u);
  EXPECT_EQ(garbage.Chart(), nullptr);
}

TEST(OmissionTargetOfRowTest, NamesTheGridCellsNumberOrPositionAndTheRowsCombination) {
  // Prints "none" when no target comes back.
  const auto typed = [](const std::optional<OmissionTarget>& target) {
    return target ? target->Typed() : std::string("none");
  };
  // The first argument is the grid row and the second the column. Rows 1 and 3 name numbers, row 8
  // names a position, and column 0, row 0 and row 4 give nothing.
  EXPECT_EQ(typed(OmissionTargetOfGridCell(3, 7)), "7");    // current omission of number 7
  EXPECT_EQ(typed(OmissionTargetOfGridCell(1, 10)), "10");  // its heading
  EXPECT_EQ(typed(OmissionTargetOfGridCell(8, 2)), "p2");   // current omission of position 2
  EXPECT_EQ(typed(OmissionTargetOfGridCell(3, 0)), "none"); // the row captions
  EXPECT_EQ(typed(OmissionTargetOfGridCell(0, 4)), "none"); // the titles and the spacer
  EXPECT_EQ(typed(OmissionTargetOfGridCell(4, 4)), "none");

  // Expected targets are written in Typed() form. The prefixed plan texts keep only their numbers,
  // and the text with no numbers, all ten digits or nothing at all gives none.
  const std::pair<std::string, std::string> codes[] = {
      {"37", "3,7"},       {"120", "1,2,10"}, {"10", "1,10"},        {"买：1234567", "1,2,3,4,5,6,7"},
      {"去：3,7", "3,7"},  {"九码一全对", "none"}, {"1234567890", "none"}, {"", "none"},
  };
  for (const auto& [row, target] : codes) EXPECT_EQ(typed(OmissionTargetOfCodes(row)), target) << row;
}

}  // namespace
}  // namespace pk::test
