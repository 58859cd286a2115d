#pragma once
// The recommendations of a pass: reset at its start, rows added by the modules, and the
// alert text built from them near its end.
#include <string>

#include "model/records.h"

namespace pk {

// One empty row, count 1.
void ResetRecommendations(StatsState& stats);

// Appends one row (codes or buy text, stored extreme, current, distance, remark). The
// first row belongs to the hot numbers; while its codes are empty the row goes there.
void AddRecommendation(StatsState& stats, std::string codes, std::string extreme, std::string current,
                       std::string distance, std::string remark);

// "结果：" and the newest champion, then a line per recommendation after the hot-number
// row (which is shown but never alerted).
std::string AlertText(const DrawHistory& history, const std::vector<RecommendationRowTexts>& rows);

}  // namespace pk
