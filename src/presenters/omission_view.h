#pragma once
// The champion omission grid and the eight extreme lists of the main window.
#include <array>
#include <functional>
#include <string>

#include "model/records.h"
#include "widgets/ui_models.h"
#include "widgets/ui_window.h"

namespace pk {

inline constexpr const char* kChampionOmissionGrid = "高级表格_一码遗漏";

// "极限二码列表框" .. "极限九码列表框" for sizes 2..9.
std::string ExtremeListName(int size);

struct OmissionView {
  GridModel& championGrid;
  std::array<std::reference_wrapper<ReportListModel>, kCombinationSizes> extremeLists;  // index size - 2

  static OmissionView Of(UiWindow& main);
};

// The two current rows into the grid, red where the extreme is 30 or fewer draws away.
void ShowChampionOmission(const OmissionView& view, const StatsState& stats);

// The eight extreme lists, each sorted by distance to the extreme, and the extreme rows
// of the champion omission grid.
void FillExtremeLists(const OmissionView& view, const StatsState& stats);

}  // namespace pk
