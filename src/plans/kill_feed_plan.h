#pragma once
// The nine-code plan from the kill-number feed ("九码一"): the forecast service's kill
// codes of ten sources over the last hundred periods, with the hit and miss runs of each
// source, recommended when a source has missed four times or more in a row, or when all
// ten have hit for six periods or more.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/records.h"

namespace pk {

inline constexpr const char* kKillFeedPath = "//ajax/shahao/PK10/100/n1";

// The forecast's items (quotes and "KillNum" removed, split at "}},"); empty when the
// answer holds no forecast, fewer than 100 items, or an item of the 100 with fewer than
// ten kill codes: such an answer adds nothing.
std::vector<std::string> KillFeedItems(std::string_view body);

// The forecast as its grid shows it. Rows 1..99 are the judged periods, row 100 the
// coming one, rows 101..104 the runs of each source ("当前连对", "当前连错", "最大连对",
// "最大连错"). The cells stay texts: a run that never happened is an empty cell, not 0.
struct KillFeedForecast {
  static constexpr int kComingRow = 100;
  static constexpr int kFirstTrackerRow = 101;
  static constexpr int kRows = 104;
  static constexpr int kResultColumn = 12;  // how many sources hit

  // Grid row r (1..104) is rows[r - 1]: column 0 the period, 1 the champion's code, 2..11
  // the ten sources' kill codes, 12 the sources that hit ("全对" for all ten).
  std::vector<std::vector<std::string>> rows;
  std::vector<std::pair<int, int>> missedCells;  // (row, column) of a source that missed
  std::vector<int> allHitRows;                   // rows where all ten sources hit
};

// Reads the forecast from the feed at `feedAddress` and adds its recommendations. Nothing
// when the answer adds nothing: the grid keeps the texts of the last forecast read.
std::optional<KillFeedForecast> RunKillFeedPlan(Records& records, const std::string& feedAddress);

}  // namespace pk
