/*
 * Fills the recommendation box from prepared row texts and sets the tray icon's flash timer from
 * how many rows there are. It also routes the box's column clicks to a sort of the box's own rows.
 */
#include "presenters/recommendation_view.h"

#include "presenters/main_window_controls.h"
#include "presenters/sort_report_list.h"

namespace pk {

namespace {

constexpr int kTrayFlashPeriodMs = 600;

}  // namespace

RecommendationView RecommendationView::Of(UiWindow& main) {
  return {main.Get<ReportListModel>(kRecommendationBox), main.Get<TimerModel>(kTrayFlashTimer),
          main.Get<TrayIconModel>(kTrayIcon)};
}

void ShowRecommendations(const RecommendationView& view, const std::vector<RecommendationRowTexts>& rows) {
  view.box.DeleteAll();
  for (const RecommendationRowTexts& row : rows) view.box.SetItemTexts(view.box.InsertItem(), {row.begin(), row.end()});
  // One row or none stops the timer with period 0 and puts back the program's icon; two or more
  // rows flash every 600 ms.
  if (rows.size() < 2) {
    view.trayFlashing.SetPeriod(0);
    view.trayIcon.SetIcon(kProgramIcon);
  } else {
    view.trayFlashing.SetPeriod(kTrayFlashPeriodMs);
  }
}

void SortRecommendationBox(ReportListModel& box, int column) {
  // Fewer than two rows have no order to change.
  if (box.ItemCount() < 2) return;
  // Codes and remarks sort as text, the three counts as numbers.
  const int type = (column == 1 || column == 2 || column == 3) ? kSortNumericAlias : kSortText;
  SortReportList(box, column, true, false, type);
}

void SetUpRecommendationBox(UiWindow& main) {
  ReportListModel& box = main.Get<ReportListModel>(kRecommendationBox);
  box.OnColumnClick([&box](int column) { SortRecommendationBox(box, column); });
}

}  // namespace pk
