#pragma once
// The choice of which archived draws a window works on: today's, the last N, a date
// range or all of them, as the user typed it, read into a DrawRange or refused with the
// message that says why.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/draw_archive.h"
#include "widgets/combo_model.h"

namespace pk {

inline constexpr const char* kRangeCountExpected = "最近期数必须是大于0的整数，例如 1000!";
inline constexpr const char* kRangeDateExpected = "日期必须写成 年-月-日，例如 2026-12-13!";
inline constexpr const char* kRangeDatesReversed = "开始日期不能晚于结束日期!";

// "今天", "最近N期", "日期范围", "全部", each with its DrawRange::Kind as value.
std::vector<ComboItem> DrawRangeItems();
// The index among those items of the one that chooses `kind`.
int DrawRangeIndex(DrawRange::Kind kind);

struct DrawRangeReading {
  std::optional<DrawRange> range;
  std::string refusal;  // set when there is no range
};

// The last N: a whole number above 0 (a larger one than the archive holds means all).
// Dates: "YYYY-MM-DD" (month and day may have one digit), the first not after the last.
// Today is the operator's day, "YYYY-MM-DD".
DrawRangeReading ReadDrawRange(DrawRange::Kind kind, std::string_view lastN, std::string_view firstDay,
                               std::string_view lastDay, const std::string& today);

}  // namespace pk
