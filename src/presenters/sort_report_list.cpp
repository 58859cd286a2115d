/*
 * Sorts a report list's rows by one column. The call is refused, with a message, unless the list
 * is in report style and the column and type are valid. The rows are copied and padded, one key is
 * built per row, and a selection sort picks row indexes into an order. Only rows whose source row
 * differs are rewritten.
 */
#include "presenters/sort_report_list.h"

#include <cstdint>
#include <limits>
#include <list>
#include <vector>

#include "base/gbk.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/time.h"

namespace pk {

namespace {

// Only the field for the chosen sort type is filled; the others keep their defaults and are never
// compared.
struct SortKey {
  double number = 0;
  int64_t seconds = 0;
  std::string text;
};

SortKey MakeKey(const std::string& cell, int type, bool caseSensitive) {
  SortKey key;
  if (type == kSortNumeric) {
    key.number = TextToNumber(cell);
  } else if (type == kSortDateTime) {
    const std::optional<DateTime> when = ParseDateTimeText(cell);
    // A cell that is not a date-time gets the lowest int64 value, so it comes first when ascending
    // and last when descending.
    key.seconds = when ? when->seconds : std::numeric_limits<int64_t>::min();
  } else {
    key.text = caseSensitive ? cell : ToUpperAscii(cell);
  }
  return key;
}

// <0, 0 or >0 as a is below, equal to or above b.
int CompareKeys(const SortKey& a, const SortKey& b, int type) {
  if (type == kSortNumeric) {
    // NumbersEqual is asked before <, so numbers it counts as equal are ties even if < would order
    // them.
    if (NumbersEqual(a.number, b.number)) return 0;
    return a.number < b.number ? -1 : 1;
  }
  if (type == kSortDateTime) return a.seconds < b.seconds ? -1 : a.seconds > b.seconds ? 1 : 0;
  return GbkCompare(a.text, b.text);
}

}  // namespace

std::string SortReportList(ReportListModel& list, int column, bool ascending, bool caseSensitive, int type) {
  if (!list.ReportStyle()) return kSortNotReportStyle;
  const int columns = list.ColumnCount();
  // The column must lie in 0 to columns − 1; a list with no columns refuses every column.
  if (column < 0 || column > columns - 1) return kSortBadColumn;
  if (type != kSortNumericAlias && type != kSortNumeric && type != kSortDateTime && type != kSortText) {
    return kSortBadType;
  }
  // Type 3 is accepted and then sorted exactly as type 6.
  if (type == kSortNumericAlias) type = kSortNumeric;

  std::vector<std::vector<std::string>> before = list.Rows();
  // resize pads short rows with empty cells and cuts longer ones, so before[row][column] always
  // exists and every written row has exactly columns cells.
  for (auto& row : before) row.resize(columns);

  struct Pending {
    SortKey key;
    int row;
  };
  std::list<Pending> pending;
  for (int row = 0; row < static_cast<int>(before.size()); ++row) {
    pending.push_back({MakeKey(before[row][column], type, caseSensitive), row});
  }

  std::vector<int> order;
  order.reserve(before.size());
  // Each pass scans every remaining key, so the sort takes n² comparisons. Because a key equal to
  // the choice replaces it, three equal rows 0, 1 and 2 come out as 2, 1, 0.
  while (pending.size() >= 2) {
    auto choice = pending.begin();
    for (auto candidate = std::next(choice); candidate != pending.end(); ++candidate) {
      const int comparison = CompareKeys(candidate->key, choice->key, type);
      if (ascending ? comparison <= 0 : comparison >= 0) choice = candidate;
    }
    order.push_back(choice->row);
    pending.erase(choice);
  }
  // The last remaining row needs no comparison.
  if (!pending.empty()) order.push_back(pending.front().row);

  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    // A row that keeps its own content is left untouched.
    if (order[row] != row) list.SetItemTexts(row, before[order[row]]);
  }
  return kSortDone;
}

}  // namespace pk
