#pragma once
// The hundred-period hot numbers: the bar chart and the hot/warm/cold row.
#include "model/records.h"
#include "widgets/ui_models.h"
#include "widgets/ui_window.h"

namespace pk {

struct HotNumbersView {
  ChartModel& chart;
  GridModel& grid;

  static HotNumbersView Of(UiWindow& main);
};

// A bar per number captioned "01".."10", and the class word of each number in its colour
// with the hot digits in the first cell.
void ShowHotNumbers(const HotNumbersView& view, const HotNumberStats& hot);

}  // namespace pk
