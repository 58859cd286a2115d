#include "presenters/attribute_groups_view.h"

#include <algorithm>

#include "widgets/colour.h"

namespace pk {

namespace {

constexpr int kColumns = 10;

// Writes the non-empty cells of a table row into a grid row; the first word of each
// pair is green, the second yellow.
void WriteGridRow(GridModel& grid, int gridRow, const std::array<std::string, 10>& cells) {
  for (int c = 0; c < kColumns; ++c) {
    if (cells[c].empty()) continue;
    grid.SetCellText(gridRow, c, cells[c]);
    if (c >= 2) grid.SetBackColour(gridRow, c, c % 2 == 0 ? kGreen : kYellow);
  }
}

}  // namespace

AttributeGroupsView AttributeGroupsView::Of(UiWindow& main) { return {main.Get<GridModel>("高级表格_走势二")}; }

void ShowAttributeGroups(const AttributeGroupsView& view, const StatsState& stats, PassMode mode, int newRows) {
  GridModel& grid = view.grid;
  const auto& table = stats.AttributeTable;
  const int rows = static_cast<int>(table.size());

  if (mode == PassMode::Full) {
    grid.SetRowCount(1);
    grid.SetRowCount(rows + 1);
    for (int i = 0; i < rows; ++i) WriteGridRow(grid, rows - i, table[i]);
    return;
  }

  for (int i = std::max(0, rows - newRows); i < rows; ++i) {
    grid.InsertRow(1);
    WriteGridRow(grid, 1, table[i]);
  }
}

}  // namespace pk
