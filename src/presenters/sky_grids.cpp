/*
 * Fills the two sky grids from a plans update, writing the drawn numbers and a result into rows
 * that were already shown and have now been judged, then adding rows from update.firstNew onward.
 * The nine grid appends new rows at the bottom and scrolls each into view. The jump grid inserts
 * each new row at its record's position, greys judged rows across all five columns and scrolls to
 * the newest row only when asked. Record i always sits in grid row i + 1, under the header.
 */
#include "presenters/sky_grids.h"

#include "widgets/colour.h"
#include "widgets/grid_model.h"
#include "widgets/ui_window.h"

namespace pk {

namespace {

// SetRowTexts starts at kPeriodCell, so its texts line up with these columns in this order; in the
// jump grid the two empty strings leave drawn and result blank until the row is judged.
enum SkyColumn : int { kPeriodCell = 0, kCodesCell = 1, kDrawnCell = 2, kResultCell = 3, kRemarkCell = 4 };

// Grid row of record i: row 0 is the header.
int GridRow(size_t i) { return static_cast<int>(i) + 1; }

// Long remarks are read as a hint over the grid: the current cell's text.
void ShowCurrentCellAsHint(GridModel& grid) {
  grid.OnCurrentCell([&grid](int row, int column) {
    // The header row gets no hint.
    if (row > 0) grid.SetToolTip(grid.CellText(row, column));
  });
}

}  // namespace

SkyGridsView::SkyGridsView(UiWindow& mainWindow)
    : nineGrid_(mainWindow.Get<GridModel>(kSkyNineGrid)), jumpGrid_(mainWindow.Get<GridModel>(kSkyJumpGrid)) {}

void SkyGridsView::Show(const PlanState& plans, const SkyPlansUpdate& update) {
  ShowCurrentCellAsHint(jumpGrid_);
  ShowNine(plans.SkyNineRows, update.nine);
  ShowJump(plans.SkyJumpRows, update.jump);
}

void SkyGridsView::ShowNine(const std::vector<SkyIssuedRow>& rows, const SkyGridUpdate& update) {
  // judged holds record indexes whose grid rows already exist; each must also be a valid index
  // into rows.
  for (int i : update.judged) {
    const int row = GridRow(i);
    nineGrid_.SetCellText(row, kDrawnCell, rows[i].drawn);
    nineGrid_.SetCellText(row, kResultCell, rows[i].hit ? "对" : "错");
    // Only a miss gets the pink background; a hit keeps the grid's own colour.
    if (!rows[i].hit) nineGrid_.SetBackColour(row, kResultCell, kMissPink);
  }
  // When firstNew is already rows.size() nothing is added; with firstNew 5 and 7 records, records
  // 5 and 6 become the next two rows.
  for (size_t i = update.firstNew; i < rows.size(); ++i) {
    const int row = nineGrid_.AppendRow();
    nineGrid_.SetRowTexts(row, kPeriodCell, {rows[i].period, rows[i].codes});
    nineGrid_.EnsureRowVisible(row);
  }
}

void SkyGridsView::ShowJump(const std::vector<SkyIssuedRow>& rows, const SkyGridUpdate& update) {
  for (int i : update.judged) {
    const int row = GridRow(i);
    jumpGrid_.SetCellText(row, kDrawnCell, rows[i].drawn);
    if (rows[i].hit) {
      jumpGrid_.SetCellText(row, kResultCell, "中");
    } else {
      jumpGrid_.SetCellText(row, kResultCell, "挂");
      jumpGrid_.SetTextColour(row, kResultCell, kRed);
    }
    jumpGrid_.SetBackColour(CellRange{row, kPeriodCell, row, kRemarkCell}, kJudgedGrey);
  }
  for (size_t i = update.firstNew; i < rows.size(); ++i) {
    // Record 5 is inserted at grid row 6, whatever the grid's current length.
    const int row = jumpGrid_.InsertRow(GridRow(i));
    jumpGrid_.SetRowTexts(row, kPeriodCell, {rows[i].period, rows[i].codes, "", "", rows[i].remark});
  }
  // With a header at row 0, rows.size() is the grid row of the last record: 7 records put it at
  // row 7.
  if (update.showNewest) jumpGrid_.EnsureRowVisible(static_cast<int>(rows.size()));
}

}  // namespace pk
