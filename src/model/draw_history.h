#pragma once
// Building and growing the draw history, and the results-box line of a draw.
#include <string>
#include <vector>

#include "model/records.h"

namespace pk {

// Empties the history, sets the draw count to 0 and empties the three trend hit tables.
void ResetHistory(Records& records);

// Builds the history from a flat list of texts, 13 per draw (an incomplete tail is
// dropped): completes every row, fills the hit tables and the champion gap series, and
// sets the newest period, champion and draw count.
void LoadDay(Records& records, const std::vector<std::string>& fields);

// Appends one draw (ten number texts and its period) and completes it.
void AppendDraw(Records& records, const std::array<std::string, 10>& numbers, const std::string& period);

// The index of the first draw a running count has not taken in yet, given how many it
// has: the draws from there to the newest are the ones appended since its last pass.
int FirstUncountedDraw(const DrawHistory& history, int32_t counted);

// "123456 | 03 07 01 10 05 02 09 04 06 08 | 03\r\n"
std::string ResultLine(const DrawRecord& row);

// Champion digit, previous position, hit tables and gap of the newest row (rows before it
// are already complete). Used by the loaders and the live feeds.
void CompleteNewestRow(Records& records);

// The hit value row of the trend tables for one champion digit.
void AppendTrendHits(TrendPlanData& trend, const std::string& championDigit);

// The number of cars strictly between two champions on the circle 1..10, the shorter way.
int32_t ChampionGap(int previous, int current);

// Re-derives the hit tables for the whole history (after the candidate lists changed).
void RebuildTrendHits(Records& records);

// Sets a family's candidate list (the trend table's column names) and re-derives its hits.
void SetTrendCandidates(Records& records, TrendFamily family, std::vector<std::string> candidates);

}  // namespace pk
