#pragma once
// The grid of the ten kill formulas ("高级表格_九码二"): one row per draw with its
// predicted period, the champion that judged it, the ten codes and the family's result,
// then the four statistics rows of each formula's runs.
#include <array>
#include <string>

#include "model/records.h"
#include "plans/kill_formulas.h"
#include "plans/plan_tracker.h"

namespace pk {

class GridModel;
class UiWindow;

inline constexpr const char* kKillFormulaGrid = "高级表格_九码二";

// The "结果" text of a family of ten plans: "全对" when all ten hit, empty when none did
// or the row is not judged yet, otherwise the count.
std::string FamilyResultText(int hits);

// The four statistics rows of a kill-number plan grid from `firstRow` on: the labels in
// column 0 and each plan's counter in columns 2 to 11.
void WriteTrackerRows(GridModel& grid, int firstRow, const std::array<PlanTracker, 10>& trackers);

class KillGridView {
 public:
  explicit KillGridView(UiWindow& mainWindow);

  // Writes the rows the update names, then the statistics rows.
  void Show(const DrawHistory& history, const KillFormulaState& state, const KillFormulaUpdate& update);

 private:
  void WriteDataRow(const DrawHistory& history, const KillFormulaState& state, int row, bool newest);

  GridModel& grid_;
};

}  // namespace pk
