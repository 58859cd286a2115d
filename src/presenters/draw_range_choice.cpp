/*
 * Reads the range choice and its text boxes into a DrawRange, or refuses with one of the header's
 * messages. ReadDrawRange looks only at the inputs the chosen kind uses: "全部" ignores every box
 * and "今天" sets only the first day.
 */
#include "presenters/draw_range_choice.h"

#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "base/time.h"

namespace pk {

std::vector<ComboItem> DrawRangeItems() {
  return {{"今天", static_cast<int>(DrawRange::Kind::Today)},
          {"最近N期", static_cast<int>(DrawRange::Kind::LastN)},
          {"日期范围", static_cast<int>(DrawRange::Kind::Days)},
          {"全部", static_cast<int>(DrawRange::Kind::All)}};
}

// Returns -1 for a kind that none of the items carries; the item list is rebuilt on each call.
int DrawRangeIndex(DrawRange::Kind kind) {
  const std::vector<ComboItem> items = DrawRangeItems();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].value == static_cast<int>(kind)) return static_cast<int>(i);
  return -1;
}

DrawRangeReading ReadDrawRange(DrawRange::Kind kind, std::string_view lastN, std::string_view firstDay,
                               std::string_view lastDay, const std::string& today) {
  DrawRange range;
  range.kind = kind;
  switch (kind) {
    case DrawRange::Kind::All:
      break;
    case DrawRange::Kind::Today:
      range.firstDay = today;
      break;
    case DrawRange::Kind::LastN: {
      const std::optional<double> count = TypedNumber(lastN);
      // "0", "-3" and "2.5" are all refused with the same message, while "1000" gives lastN 1000.
      if (!count || *count < 1 || *count != std::floor(*count)) return {std::nullopt, kRangeCountExpected};
      // More than the archive could hold is all of it.
      range.lastN = *count >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                               : static_cast<int>(*count);
      break;
    }
    case DrawRange::Kind::Days: {
      const std::optional<DateTime> first = ParseDateText(firstDay);
      const std::optional<DateTime> last = ParseDateText(lastDay);
      if (!first || !last) return {std::nullopt, kRangeDateExpected};
      // Equal days pass and ask for a single day.
      if (*first > *last) return {std::nullopt, kRangeDatesReversed};
      // The archive holds days as "YYYY-MM-DD": "2026-1-5" asks for "2026-01-05".
      range.firstDay = DateText(*first);
      range.lastDay = DateText(*last);
      break;
    }
  }
  return {range, {}};
}

}  // namespace pk
