/*
 * Keeps the rows of recommendations and builds the alert text from them. Row 0 is kept for the hot
 * numbers, and AddRecommendation fills it only while its codes are empty. RecommendationRow
 * follows the row count only when a row is appended. AlertText reads every row from 1 onward.
 */
#include "stats/recommendations.h"

#include "base/gbk.h"

namespace pk {

namespace {

// Tabs between the codes and the remark of an alert line, so that remarks line up
// whatever the width of the codes.
std::string AlertTabs(const std::string& codes) {
  // The length decides how many tabs follow. Codes of length 4 get three tabs, 8 get two, and 12
  // get one, so remarks start near the same column.
  const size_t bytes = GbkLength(codes);
  if (bytes <= 5) return "\t\t\t";
  if (bytes <= 10) return "\t\t";
  return "\t";
}

}  // namespace

void ResetRecommendations(StatsState& stats) {
  // A single row whose codes are empty, so the next AddRecommendation takes row 0 instead of
  // appending.
  stats.Recommendations.assign(1, RecommendationRowTexts{});
  stats.RecommendationRow = 1;
}

void AddRecommendation(StatsState& stats, std::string codes, std::string extreme, std::string current,
                       std::string distance, std::string remark) {
  RecommendationRowTexts row{std::move(codes), std::move(extreme), std::move(current), std::move(distance),
                             std::move(remark)};
  if (stats.Recommendations.empty()) stats.Recommendations.resize(1);
  // While row 0 has no codes, the new row replaces it, and RecommendationRow stays as it was.
  if (stats.Recommendations.front()[0].empty()) {
    stats.Recommendations.front() = std::move(row);
    return;
  }
  stats.Recommendations.push_back(std::move(row));
  // After the push, the count equals the number of rows. For example, a third row gives 3.
  stats.RecommendationRow = static_cast<int32_t>(stats.Recommendations.size());
}

std::string AlertText(const DrawHistory& history, const std::vector<RecommendationRowTexts>& rows) {
  std::string alert = "结果：";
  if (!history.empty()) alert += history.back()[kChampionColumn];
  // Each line is the codes, tabs sized by AlertTabs, then column 4, the remark. Starting r at 1
  // leaves out the hot-number row.
  for (size_t r = 1; r < rows.size(); ++r) alert += "\r\n" + rows[r][0] + AlertTabs(rows[r][0]) + rows[r][4];
  return alert;
}

}  // namespace pk
