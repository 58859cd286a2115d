/*
 * Writes the statistics state into the main window's omission controls. ShowChampionOmission puts
 * the two current-omission rows into the champion grid and colours each cell by its distance to
 * the stored extreme. FillExtremeLists rebuilds the eight combination lists and the grid's two
 * extreme rows. Both skip every extreme comparison when the extremes could not be read.
 */
#include "presenters/omission_view.h"

#include "base/numbers.h"
#include "presenters/sort_report_list.h"
#include "stats/combination_omission.h"
#include "store/table_keys.h"
#include "widgets/colour.h"

namespace pk {

namespace {

constexpr int kWarnWithin = 30;  // draws to the extreme at which a cell turns red
constexpr int kNumberExtremeRow = 2;
constexpr int kNumberCurrentRow = 3;
constexpr int kPositionExtremeRow = 7;
constexpr int kPositionCurrentRow = 8;
constexpr int kDistanceColumn = 3;

}  // namespace

// The numeral is picked by size - kMinCombinationSize, so size must be one of the eight sizes
// kNumerals covers.
std::string ExtremeListName(int size) {
  static constexpr const char* kNumerals[] = {"二", "三", "四", "五", "六", "七", "八", "九"};
  return std::string("极限") + kNumerals[size - kMinCombinationSize] + "码列表框";
}

OmissionView OmissionView::Of(UiWindow& main) {
  // std::ref lets each list reference sit in the array of reference_wrapper; the lists go in size
  // order, so index size - 2 finds each one.
  const auto list = [&](int size) { return std::ref(main.Get<ReportListModel>(ExtremeListName(size))); };
  return {main.Get<GridModel>(kChampionOmissionGrid),
          {list(2), list(3), list(4), list(5), list(6), list(7), list(8), list(9)}};
}

void ShowChampionOmission(const OmissionView& view, const StatsState& stats) {
  const auto& table = stats.ChampionOmissionTable;
  const bool comparable = !stats.ExtremesUnreadable;
  // row is the grid row written, while currentRow and extremeRow are rows of the table; grid
  // column j shows table column j - 1.
  const auto show = [&](int row, int currentRow, int extremeRow) {
    for (int j = 1; j <= 10; ++j) {
      const int32_t current = table[currentRow][j - 1];
      view.championGrid.SetCellText(row, j, NumberToText(current));
      // The difference is taken in 64 bits so no pair of int32 values can overflow. Example:
      // extreme 120 and current 95 give 25, red; current 85 gives 35, white; a current past its
      // extreme gives a negative difference, also red.
      const bool near = comparable && static_cast<int64_t>(table[extremeRow][j - 1]) - current <= kWarnWithin;
      view.championGrid.SetBackColour(row, j, near ? kRed : kWhite);
    }
  };
  show(kNumberCurrentRow, kCurrentNumberOmission, kNumberExtreme);
  show(kPositionCurrentRow, kCurrentPositionOmission, kPositionExtreme);
}

void FillExtremeLists(const OmissionView& view, const StatsState& stats) {
  const bool comparable = !stats.ExtremesUnreadable;
  for (int k = kMinCombinationSize; k <= kMaxCombinationSize; ++k) {
    ReportListModel& list = view.extremeLists[k - kMinCombinationSize];
    list.DeleteAll();
    if (!comparable) continue;  // rows without combinations or extremes would say nothing
    for (const CombinationRow& row : stats.CombinationTable[k - kMinCombinationSize]) {
      list.SetItemTexts(list.InsertItem(), {row.combination, row.extreme, CurrentText(row), DistanceText(row)});
    }
    SortReportList(list, kDistanceColumn, true, false, kSortNumericAlias);
  }

  const auto& table = stats.ChampionOmissionTable;
  // With unreadable extremes the grid's extreme cells are left empty, matching the emptied lists.
  const auto extremeText = [&](int32_t extreme) { return comparable ? NumberToText(extreme) : std::string(); };
  for (int j = 1; j <= 10; ++j) {
    view.championGrid.SetCellText(kNumberExtremeRow, j, extremeText(table[kNumberExtreme][j - 1]));
    view.championGrid.SetCellText(kPositionExtremeRow, j, extremeText(table[kPositionExtreme][j - 1]));
  }
}

}  // namespace pk
