/*
 * Fills the main window's kill-one-code plan grid from a KillFeedForecast. Prepare paints the
 * judged area white and sets the row count. Show then paints missed cells pink, writes the row
 * texts from grid row 1, colours all-hit result cells green, labels the four tracker rows and
 * turns the first column and the coming row blue. Show never clears a colour, so Prepare must run
 * first.
 */
#include "presenters/kill_feed_grid.h"

#include <array>

#include "widgets/colour.h"
#include "widgets/grid_model.h"
#include "widgets/ui_window.h"

namespace pk {

namespace {

using Forecast = KillFeedForecast;
constexpr std::array<const char*, 4> kTrackerLabels = {"当前连对", "当前连错", "最大连对", "最大连错"};

}  // namespace

KillFeedGridView::KillFeedGridView(UiWindow& mainWindow) : grid_(mainWindow.Get<GridModel>(kKillFeedGrid)) {}

void KillFeedGridView::Prepare() {
  grid_.SetBackColour(CellRange{1, 1, Forecast::kComingRow, Forecast::kResultColumn}, kWhite);
  // One extra row because grid row 0 is not a forecast row and the rows start at 1.
  grid_.SetRowCount(Forecast::kRows + 1);
}

void KillFeedGridView::Show(const KillFeedForecast& forecast) {
  for (const auto& [row, column] : forecast.missedCells) grid_.SetBackColour(row, column, kMissPink);
  for (int r = 1; r <= static_cast<int>(forecast.rows.size()); ++r) grid_.SetRowTexts(r, 0, forecast.rows[r - 1]);
  for (int row : forecast.allHitRows) grid_.SetBackColour(row, Forecast::kResultColumn, kAllHitGreen);
  // The labels are written after the row texts, so they win in column 0 wherever a forecast row
  // also covers a tracker row.
  for (int k = 0; k < 4; ++k) grid_.SetCellText(Forecast::kFirstTrackerRow + k, 0, kTrackerLabels[k]);
  grid_.SetTextColour(CellRange{1, 1, Forecast::kComingRow, 1}, kBlue);
  grid_.SetTextColour(CellRange{Forecast::kComingRow, 2, Forecast::kComingRow, Forecast::kResultColumn}, kBlue);
}

}  // namespace pk
