#pragma once
// The recommendation box "推荐框" and the tray icon's flashing while it recommends.
#include <vector>

#include "model/records.h"
#include "widgets/ui_models.h"
#include "widgets/ui_window.h"

namespace pk {

inline constexpr const char* kRecommendationBox = "推荐框";

struct RecommendationView {
  ReportListModel& box;
  TimerModel& trayFlashing;
  TrayIconModel& trayIcon;

  static RecommendationView Of(UiWindow& main);
};

// Fills the box; with a row past the hot-number row the tray icon flashes, otherwise it
// stops and shows the program's icon.
void ShowRecommendations(const RecommendationView& view, const std::vector<RecommendationRowTexts>& rows);

// The column click of the box: sorts the box's rows (not the table) by that column.
void SortRecommendationBox(ReportListModel& box, int column);

// Routes the column clicks of the box to SortRecommendationBox.
void SetUpRecommendationBox(UiWindow& main);

}  // namespace pk
