/*
 * Shows the hundred-period hot-number statistics on the main window's bar chart and hot-number
 * grid. For numbers 1 to 10 it plots column 1 of that number's count row as a bar. It then writes
 * the word and colour that ClassifyHotCount picks into grid row 1, column n.
 */
#include "presenters/hot_numbers_view.h"

#include <string>

#include "stats/hot_numbers.h"
#include "widgets/colour.h"

namespace pk {

namespace {

// Pads to two digits: 7 gives "07", 10 gives "10".
std::string TwoDigitText(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

const char* ClassWord(HotClass c) {
  switch (c) {
    case HotClass::Hot: return "热";
    case HotClass::Warm: return "温";
    case HotClass::Cold: return "冷";
  }
  return "";
}

Colour ClassColour(HotClass c) {
  switch (c) {
    case HotClass::Hot: return kRed;
    case HotClass::Warm: return kOrange;
    case HotClass::Cold: return kBlue;
  }
  return kBlack;
}

}  // namespace

HotNumbersView HotNumbersView::Of(UiWindow& main) {
  return {main.Get<ChartModel>("柱状图控件1"), main.Get<GridModel>("高级表格_热码")};
}

void ShowHotNumbers(const HotNumbersView& view, const HotNumberStats& hot) {
  for (int n = 1; n <= 10; ++n) {
    const int count = hot.counts[n - 1][1];
    view.chart.SetPoint(n - 1, TwoDigitText(n), count);
    const HotClass c = ClassifyHotCount(count);
    view.grid.SetCellText(1, n, ClassWord(c));
    view.grid.SetTextColour(1, n, ClassColour(c));
  }
  // Column 0 of the row holds the hot digits, and columns 1 to 10 hold the numbers' classes.
  view.grid.SetCellText(1, 0, hot.hotDigits);
}

}  // namespace pk
