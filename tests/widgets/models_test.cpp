// Behaviour of the small models that callers rely on beyond plain storage.
#include <gtest/gtest.h>

#include "widgets/ui_models.h"

namespace pk {
namespace {

TEST(ModelsTest, RadiosOfAGroupUncheckEachOtherAndClicksRunHandlers) {
  ButtonModel a("a", ControlKind::Radio, "冠军");
  ButtonModel b("b", ControlKind::Radio, "期号");
  // Grouping ties the two radios so that checking one unchecks the other.
  ButtonModel::Group({&a, &b});
  int clicks = 0;
  b.OnClick([&] { ++clicks; });

  a.SetChecked(true);
  // Clicking radio b checks it, unchecks a and runs b's handler once.
  b.Click();
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_EQ(clicks, 1);

  // A disabled control ignores the click.
  b.SetEnabled(false);
  // Radio a still takes clicks and unchecks b, while b's own click then does nothing, so the
  // handler count stays 1.
  a.Click();
  b.Click();
  EXPECT_TRUE(a.Checked());
  EXPECT_FALSE(b.Checked());
  EXPECT_EQ(clicks, 1);

  ButtonModel box("c", ControlKind::CheckBox);
  // A check box flips its state on each click without any group.
  box.Click();
  EXPECT_TRUE(box.Checked());
  box.Click();
  EXPECT_FALSE(box.Checked());
}

TEST(ModelsTest, StoppedTimerDoesNotTick) {
  TimerModel timer("时钟_倒计时");
  int ticks = 0;
  timer.OnTick([&] {
    ++ticks;
    if (ticks == 2) timer.SetPeriod(0);  // a handler may stop its own timer
  });
  // A new timer has period 0: Tick returns false and runs no handler.
  EXPECT_FALSE(timer.Tick());
  timer.SetPeriod(1000);
  EXPECT_TRUE(timer.Tick());
  EXPECT_TRUE(timer.Tick());
  // The second tick's handler set the period to 0, so this tick is refused and the count stays at
  // 2.
  EXPECT_FALSE(timer.Tick());
  EXPECT_EQ(ticks, 2);
}

TEST(ModelsTest, ComboValueIsMissingWithoutAChoice) {
  ComboModel combo("号数");
  combo.SetItems({{"1", 1}, {"2", 2}});
  EXPECT_FALSE(combo.SelectedValue().has_value());
  // Index 1 is the second item, whose value is 2; the out-of-range index 5 leaves no value.
  combo.Select(1);
  EXPECT_EQ(combo.SelectedValue(), 2);
  combo.Select(5);
  EXPECT_FALSE(combo.SelectedValue().has_value());
}

TEST(ModelsTest, ReportListInsertReturnsIndexAndIgnoresWritesOutside) {
  ReportListModel list("推荐框", {{"号码组", 105, Align::Left}, {"备注", 165, Align::Left}});
  EXPECT_EQ(list.InsertItem(), 0);
  EXPECT_EQ(list.InsertItem(), 1);
  // Inserting at 0 pushes the earlier items down, so the text set next at index 1 lands on what
  // was item 0.
  EXPECT_EQ(list.InsertItem(0), 0);
  list.SetItemText(1, 1, "二码遗漏");
  // The list has two columns, 0 and 1, so column 2 and item 9 do not exist and both writes are
  // dropped.
  list.SetItemText(1, 2, "no such column");
  list.SetItemText(9, 0, "no such item");
  EXPECT_EQ(list.ItemCount(), 3);
  EXPECT_EQ(list.Rows(), (std::vector<std::vector<std::string>>{{"", ""}, {"", "二码遗漏"}, {"", ""}}));
  EXPECT_EQ(list.ItemText(9, 0), "");

  int clicked = -1;
  list.OnColumnClick([&](int column) { clicked = column; });
  list.ClickColumn(1);
  EXPECT_EQ(clicked, 1);
  list.DeleteAll();
  EXPECT_EQ(list.ItemCount(), 0);
}

TEST(ModelsTest, EditAppendKeepsTextAndAsksToScroll) {
  EditModel edit("开奖结果框");
  edit.Append("1 | a\r\n");
  edit.Append("2 | b\r\n");
  EXPECT_EQ(edit.Text(), "1 | a\r\n2 | b\r\n");
  // Each Append counts one scroll request, so two appends give 2.
  EXPECT_EQ(edit.ScrollToEndRequests(), 2);
}

TEST(ModelsTest, StatusBarAndChartGrowToTheIndexWritten) {
  StatusBarModel bar("状态条1", 2);
  // Writing part 3 of a two-part bar grows it to four parts, the new ones empty; index -1 is
  // ignored.
  bar.SetPartText(3, "x");
  EXPECT_EQ(bar.Parts(), (std::vector<std::string>{"", "", "", "x"}));
  bar.SetPartText(-1, "ignored");
  EXPECT_EQ(bar.PartCount(), 4);

  ChartModel chart("曲线图控件_奖号", ControlKind::CurveChart, "奖号走势");
  // Setting index 2 grows the chart to three points, and this one has an empty label.
  chart.SetValue(2, 7);
  EXPECT_EQ(chart.PointCount(), 3);
  EXPECT_EQ(chart.Points()[2], (ChartPoint{"", 7}));
}

}  // namespace
}  // namespace pk
