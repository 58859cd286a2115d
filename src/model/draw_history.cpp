/*
 * Grows the draw history row by row and derives each row's extra columns and series. LoadDay and
 * AppendDraw push a row and then call CompleteNewestRow, which fills the champion digit and
 * previous position, adds one gap to ChampionGapSeries and one row to each trend hit table; it
 * reads the row before as already complete, so rows must be completed one at a time in history
 * order. RebuildTrendHits regenerates only the hit tables, for when candidate lists change.
 */
#include "model/draw_history.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace pk {

namespace {

int NumberOf(const std::string& text) { return static_cast<int>(TextToNumber(text)); }

// Column 13: the last character of the position (1..10) at which this row's champion
// stood in the previous row; empty when it stood nowhere (a malformed row).
std::string PreviousPosition(const DrawRecord& previous, const DrawRecord& row) {
  // The champion is compared with each position as a number, so "03" and "3" match.
  const double champion = TextToNumber(row[kChampionColumn]);
  for (int k = 1; k <= 10; ++k) {
    if (NumbersEqual(champion, TextToNumber(previous[k]))) return LastChar(NumberToText(k));
  }
  return "";
}

}  // namespace

// Examples: 3 then 8 gives 4; 2 then 9 gives 6 the direct way, so the wrap 2 + 9 - 9 = 2 is taken
// (cars 10 and 1); equal champions give -1, returned as 0.
int32_t ChampionGap(int previous, int current) {
  int d;
  if (previous > current) {
    d = previous - current - 1;
    if (d > 4) d = current + 9 - previous;
  } else {
    d = current - previous - 1;
    if (d > 4) d = previous + 9 - current;
  }
  return d < 0 ? 0 : d;
}

void AppendTrendHits(TrendPlanData& trend, const std::string& championDigit) {
  for (int f = 0; f < 3; ++f) {
    TrendHitTable& table = trend.HitTables[f];
    const auto& candidates = trend.Candidates[f];
    for (int i = 0; i < table.columns; ++i) {
      // A column beyond the candidate list, or an empty digit, counts as a miss, so each row adds
      // exactly columns cells per family.
      const bool hit = i < static_cast<int>(candidates.size()) && !championDigit.empty() &&
                       Contains(candidates[i], championDigit);
      table.cells.push_back(hit ? 1 : 2);
    }
  }
}

void CompleteNewestRow(Records& records) {
  DrawHistory& history = records.history;
  // back() needs a non-empty history. The first row gets no previous position and no gap, so the
  // gap series holds one entry fewer than the rows.
  DrawRecord& row = history.back();
  row[kChampionDigitColumn] = LastChar(row[kChampionColumn]);
  if (history.size() >= 2) {
    const DrawRecord& previous = history[history.size() - 2];
    row[kPrevPositionColumn] = PreviousPosition(previous, row);
    records.plans.ChampionGapSeries.push_back(
        ChampionGap(NumberOf(previous[kChampionColumn]), NumberOf(row[kChampionColumn])));
  }
  AppendTrendHits(records.trend, row[kChampionDigitColumn]);
}

void ResetHistory(Records& records) {
  records.history.clear();
  records.stats.DrawCount = 0;
  for (auto& table : records.trend.HitTables) table.cells.clear();
}

void LoadDay(Records& records, const std::vector<std::string>& fields) {
  ResetHistory(records);
  records.plans.ChampionGapSeries.clear();
  // An incomplete tail is cut: 30 fields give 2 rows. With no rows, LatestChampion and
  // LatestPeriod keep their old values.
  const size_t rows = fields.size() / 13;
  records.history.reserve(rows);
  for (size_t r = 0; r < rows; ++r) {
    DrawRecord row;
    for (int c = 0; c < 13; ++c) row.cells[c] = fields[r * 13 + c];
    records.history.push_back(std::move(row));
    CompleteNewestRow(records);
  }
  if (rows == 0) return;
  const DrawRecord& newest = records.history.back();
  records.stats.LatestChampion.Set(newest[kChampionColumn]);
  records.stats.LatestPeriod = newest[kPeriodColumn];
  records.stats.DrawCount = static_cast<int32_t>(rows);
}

void AppendDraw(Records& records, const std::array<std::string, 10>& numbers, const std::string& period) {
  DrawRecord row;
  for (int c = 1; c <= 10; ++c) row[c] = numbers[c - 1];
  row[kPeriodColumn] = period;
  records.history.push_back(std::move(row));
  records.stats.DrawCount = static_cast<int32_t>(records.history.size());
  CompleteNewestRow(records);
  records.stats.LatestChampion.Set(records.history.back()[kChampionColumn]);
  records.stats.LatestPeriod = period;
}

std::string ResultLine(const DrawRecord& row) {
  std::string line = row[kPeriodColumn] + " | ";
  for (int c = 1; c <= 10; ++c) {
    line += row[c];
    line += c < 10 ? " " : " | ";
  }
  return line + row[kChampionColumn] + "\r\n";
}

void RebuildTrendHits(Records& records) {
  for (auto& table : records.trend.HitTables) table.cells.clear();
  for (const DrawRecord& row : records.history) AppendTrendHits(records.trend, row[kChampionDigitColumn]);
}

void SetTrendCandidates(Records& records, TrendFamily family, std::vector<std::string> candidates) {
  records.trend.Candidates[family] = std::move(candidates);
  RebuildTrendHits(records);
}

int FirstUncountedDraw(const DrawHistory& history, int32_t counted) {
  // A count beyond the history, as after a shorter day was loaded, gives the history's size, so
  // nothing counts as new; a negative count gives 0.
  return std::clamp(counted, 0, static_cast<int32_t>(history.size()));
}

}  // namespace pk
