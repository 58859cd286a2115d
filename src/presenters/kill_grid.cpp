#include "presenters/kill_grid.h"

#include <vector>

#include "base/numbers.h"
#include "widgets/colour.h"
#include "widgets/grid_model.h"
#include "widgets/ui_window.h"

namespace pk {

namespace {

constexpr int kResultColumn = 12;
constexpr int kStatisticsRows = 4;

}  // namespace

std::string FamilyResultText(int hits) {
  if (hits == 10) return kAllHit;
  return hits > 0 ? NumberToText(hits) : std::string();
}

void WriteTrackerRows(GridModel& grid, int firstRow, const std::array<PlanTracker, 10>& trackers) {
  struct Counter {
    const char* label;
    int32_t PlanTracker::*field;
  };
  static constexpr Counter kCounters[] = {{"当前连对", &PlanTracker::CurrentHits},
                                          {"当前连错", &PlanTracker::CurrentMisses},
                                          {"最大连对", &PlanTracker::MaxHits},
                                          {"最大连错", &PlanTracker::MaxMisses}};
  int row = firstRow;
  for (const Counter& counter : kCounters) {
    std::vector<std::string> texts{counter.label, ""};
    for (const PlanTracker& tracker : trackers) texts.push_back(NumberToText(tracker.*counter.field));
    texts.push_back("");
    grid.SetRowTexts(row++, 0, texts);
  }
}

KillGridView::KillGridView(UiWindow& mainWindow) : grid_(mainWindow.Get<GridModel>(kKillFormulaGrid)) {}

// Grid row i (1-based) from kill table row i; the newest row has no champion yet and its
// codes show in blue.
void KillGridView::WriteDataRow(const DrawHistory& history, const KillFormulaState& state, int i, bool newest) {
  const KillRow& row = state.KillTable[i - 1];
  const int drawCount = static_cast<int>(state.KillTable.size());
  std::vector<std::string> texts{NumberToText(row.predictedPeriod),
                                 i < drawCount ? history[i][kChampionDigitColumn] : ""};
  for (const std::string& code : row.codes) texts.push_back(code);
  texts.push_back(FamilyResultText(row.hits));
  grid_.SetRowTexts(i, 0, texts);
  if (i < drawCount) grid_.SetTextColour(i, 1, kBlue);
  for (int k = 0; k < 10; ++k) {
    if (row.outcomes[k] == KillOutcome::Miss) grid_.SetBackColour(i, 2 + k, kMissPink);
  }
  if (row.hits == 10) grid_.SetBackColour(i, kResultColumn, kAllHitGreen);
}

void KillGridView::Show(const DrawHistory& history, const KillFormulaState& state, const KillFormulaUpdate& update) {
  const int drawCount = update.drawCount;
  // A full run rewrites every row on a cleared grid, so no colour of an earlier history
  // stays behind on a cell that now means something else.
  if (update.full) grid_.SetRowCount(1);
  grid_.SetRowCount(drawCount + 1 + kStatisticsRows);
  for (int i = update.firstChangedRow; i <= drawCount; ++i) {
    const bool newest = i == drawCount;
    WriteDataRow(history, state, i, newest);
    // A full run leaves the older codes in the grid's own colour; an incremental one
    // turns the row that was the newest back to black.
    if (newest || !update.full) {
      for (int k = 0; k < 10; ++k) grid_.SetTextColour(i, 2 + k, newest ? kBlue : kBlack);
    }
  }
  WriteTrackerRows(grid_, drawCount + 1, state.Trackers);
  if (!update.full) grid_.EnsureRowVisible(drawCount + kStatisticsRows);
}

}  // namespace pk
