#pragma once
// Every grid ("高级表格") as a QTableView over a GridTableModel: texts, colours,
// alignment, merged cells, column widths, the current cell and the scroll requests.
#include <QTableView>
#include <functional>
#include <vector>

#include "widgets/grid_model.h"
#include "qt_controls/control_adapter.h"
#include "qt_controls/grid_table_model.h"

class QMenu;

namespace pk {

class GridAdapter : public ControlAdapter {
 public:
  explicit GridAdapter(GridModel& grid);

  QTableView* view() const { return view_; }
  GridTableModel* tableModel() const { return table_; }
  // Lets the user edit and tick cells as the interaction allows.
  void SetInteraction(GridInteraction interaction);

  // Adds a part to the grid's right-click menu: each part adds its items for the grid
  // cell under the pointer (-1, -1 off the cells), in the order the parts were added.
  using MenuPart = std::function<void(QMenu& menu, int row, int column)>;
  void ExtendMenu(MenuPart part);

  // The height that shows every row of the grid without scrolling.
  int FullHeight() const;
  // The width that shows every column without scrolling.
  int FullWidth() const;

 protected:
  void Update() override;

 private:
  void ApplySpans();
  void ApplyColumnWidths();
  void ApplyCurrentCell();

  GridModel& grid_;
  QTableView* view_;
  GridTableModel* table_;
  std::vector<CellRange> applied_spans_;
  int applied_span_rows_ = -1;
  std::vector<std::optional<int>> applied_widths_;
  int applied_visible_request_ = -1;
  bool applying_ = false;
  std::vector<MenuPart> menu_parts_;
};

// Grids whose header row is merged show it inside the table; the others use it as the
// table's header, which stays in sight while the rows scroll.
bool GridShowsHeaderInTable(const GridSnapshot& snapshot);

}  // namespace pk
