#pragma once
// The attribute trend grid "高级表格_走势二", newest draw on top.
#include "model/records.h"
#include "widgets/ui_models.h"
#include "widgets/ui_window.h"

namespace pk {

struct AttributeGroupsView {
  GridModel& grid;

  static AttributeGroupsView Of(UiWindow& main);
};

// Full mode redraws the grid from the table; incremental mode inserts the table's last
// newRows rows above row 1, the newest ending on top.
void ShowAttributeGroups(const AttributeGroupsView& view, const StatsState& stats, PassMode mode, int newRows);

}  // namespace pk
