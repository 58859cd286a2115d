#include "stats/combination_omission.h"

#include <algorithm>
#include <string>

#include "model/draw_history.h"
#include "base/numbers.h"
#include "base/text.h"
#include "stats/recommendations.h"
#include "store/table_keys.h"

namespace pk {

namespace {

constexpr int kFullWindow = 100;  // draws a full pass counts over

// "二" .. "九" for sizes 2..9: the names of the remarks and lists.
const char* SizeNumeral(int size) {
  static constexpr const char* kNumerals[] = {"二", "三", "四", "五", "六", "七", "八", "九"};
  return kNumerals[size - kMinCombinationSize];
}

std::string RemarkText(int size) { return std::string(SizeNumeral(size)) + "码遗漏"; }

bool Holds(const std::string& combination, const std::string& championDigit) {
  return !championDigit.empty() && Contains(combination, championDigit);
}

// distance <= limit, equality within the number tolerance.
bool AtMost(double distance, double limit) { return distance < limit || NumbersEqual(distance, limit); }

}  // namespace

std::string CurrentText(const CombinationRow& row) { return row.current ? NumberToText(*row.current) : ""; }
std::string DistanceText(const CombinationRow& row) { return row.distance ? NumberToText(*row.distance) : ""; }

ExtremeChanges UpdateCombinationOmission(const DrawHistory& history, StatsState& stats,
                                         const AlertDistances& distances, PassMode mode) {
  ExtremeChanges changes;
  const int n = static_cast<int>(history.size());
  if (n == 0) return changes;
  // Draws counted, as indices into the history: in full mode the window (from the first
  // draw of a shorter history), in incremental mode the draws appended since the last pass.
  int first = FirstUncountedDraw(history, stats.CombinationCounted);
  if (mode == PassMode::Full) {
    first = std::max(0, n - kFullWindow);
    stats.ComboWindowStart = first + 1;
  }
  stats.CombinationCounted = n;

  auto& tables = stats.CombinationTable;
  // Without a readable store the rows hold no combinations and no extremes: the counts go
  // on, but nothing is measured against them.
  const bool comparable = !stats.ExtremesUnreadable;
  size_t longest = 0;
  for (const auto& table : tables) longest = std::max(longest, table.size());

  for (size_t i = 0; i < longest; ++i) {
    for (int k = kMinCombinationSize; k <= kMaxCombinationSize; ++k) {
      auto& table = tables[k - kMinCombinationSize];
      if (i >= table.size()) continue;
      CombinationRow& row = table[i];
      for (int d = first; d < n; ++d)
        row.current = Holds(row.combination, history[d][kChampionDigitColumn]) ? 0 : row.current.value_or(0) + 1;
    }
    for (int k = kMinCombinationSize; k <= kMaxCombinationSize && comparable; ++k) {
      auto& table = tables[k - kMinCombinationSize];
      if (i >= table.size()) continue;
      CombinationRow& row = table[i];
      const double distance = TextToNumber(row.extreme) - row.current.value_or(0);
      row.distance = distance;
      if (!AtMost(distance, distances[k - kMinCombinationSize])) continue;
      AddRecommendation(stats, row.combination, row.extreme, CurrentText(row), DistanceText(row), RemarkText(k));
      if (distance < 0 && !NumbersEqual(distance, 0)) {
        changes.push_back(ExtremeChange{CombinationTableName(k), std::string(kOmissionExtremeColumn), std::string(kCombinationKeyColumn), row.combination,
                           CurrentText(row)});
      }
    }
  }
  return changes;
}

}  // namespace pk
