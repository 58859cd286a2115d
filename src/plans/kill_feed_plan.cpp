/*
 * Fetches the kill-number feed, splits it into period items and rebuilds the forecast grid as
 * texts in a local table indexed like the grid. The judged rows are walked in item order, and each
 * source's hit count and runs are updated cell by cell. The finished table is then copied row by
 * row into the forecast's column order. Recommendations go into records.stats from the
 * current-miss row and from the all-hit streak that closes the judged rows.
 */
#include "plans/kill_feed_plan.h"

#include <array>
#include <cmath>

#include "acquire/web_answer.h"
#include "base/numbers.h"
#include "base/page_fetcher.h"
#include "base/text.h"
#include "plans/plan_tracker.h"
#include "stats/recommendations.h"

namespace pk {

namespace {

constexpr int kItemCount = 100;
constexpr int kJudgedRows = 99;    // periods with a result
constexpr int kComingRow = KillFeedForecast::kComingRow;  // the kill codes for the coming period
constexpr int kFirstTrackerRow = KillFeedForecast::kFirstTrackerRow;
constexpr int kResultColumn = KillFeedForecast::kResultColumn;
constexpr int kChampionCodeColumn = 13;
constexpr std::array<const char*, 10> kSourceHeaders = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Rows 1..104 by columns 1..13, as texts; index 0 unused in both.
using FeedTable = std::array<std::array<std::string, 14>, 105>;

double Number(const std::string& text) { return TextToNumber(text); }
std::string Text(double value) { return NumberToText(value); }

// The runs of one source live as texts in rows 101..104 of its column (an empty cell
// counts as 0; a run that never happened stays empty).
void RecordTextOutcome(FeedTable& table, int column, bool hit) {
  std::string& currentHits = table[kFirstTrackerRow][column];
  std::string& currentMisses = table[kFirstTrackerRow + 1][column];
  std::string& maxHits = table[kFirstTrackerRow + 2][column];
  std::string& maxMisses = table[kFirstTrackerRow + 3][column];
  if (hit) {
    currentHits = Text(Number(currentHits) + 1);
    currentMisses = "0";
    if (Number(maxHits) < Number(currentHits)) maxHits = currentHits;
  } else {
    currentMisses = Text(Number(currentMisses) + 1);
    // A run is reset to "0" only by the opposite outcome, and a maximum that never grew stays
    // empty.
    currentHits = "0";
    if (Number(maxMisses) < Number(currentMisses)) maxMisses = currentMisses;
  }
}

std::string KillCode(const std::string& piece) { return TextBetween(piece, ":", ","); }

}  // namespace

std::vector<std::string> KillFeedItems(std::string_view body) {
  std::string text = ReplaceAll(body, "\"", "");
  if (!Contains(text, "KillNum")) return {};
  std::vector<std::string> items = Split(ReplaceAll(text, "KillNum", ""), "}},");
  if (items.size() < kItemCount) return {};
  for (int i = 0; i < kItemCount; ++i)
    if (Split(items[i], "Num").size() < 11) return {};
  return items;
}

std::optional<KillFeedForecast> RunKillFeedPlan(Records& records, const std::string& feedAddress) {
  std::string headers;
  std::string body = FetchPage(feedAddress + kKillFeedPath, &headers);
  const std::vector<std::string> items = KillFeedItems(UsableBody(std::move(body), headers));
  if (items.empty()) return std::nullopt;

  KillFeedForecast forecast;
  FeedTable table;
  int allHitStreak = 0;
  for (int i = 1; i <= kJudgedRows; ++i) {
    const std::string& item = items[i - 1];
    std::array<std::string, 14>& row = table[i];
    row[1] = ReplaceAll(Split(item, ":{").front(), "{", "");
    row[kChampionCodeColumn] = LastChar(TextBetween(item, "LotteryResult:", ","));
    const std::vector<std::string> pieces = Split(item, "Num");
    for (int l = 1; l <= 10; ++l) {
      const std::string& piece = pieces[l];
      row[l + 1] = KillCode(piece);
      // A source hits only when its Check value, cut to a whole number, is 1; any other value
      // counts as a miss.
      const bool success = std::trunc(Number(TextBetween(piece, "Check:", "}"))) == 1;
      if (success) {
        row[kResultColumn] = Text(Number(row[kResultColumn]) + 1);
      } else {
        forecast.missedCells.emplace_back(i, l + 1);
      }
      RecordTextOutcome(table, l + 1, success);
    }
    // Any row with fewer than ten hits resets the streak, so it counts only the all-hit rows that
    // end at row 99: rows 94..99 all hit give 6.
    allHitStreak = NumbersEqual(Number(row[kResultColumn]), 10) ? allHitStreak + 1 : 0;
  }
  const std::string& coming = items[kComingRow - 1];
  table[kComingRow][1] = coming.substr(0, coming.find(':'));
  const std::vector<std::string> comingPieces = Split(coming, "Num");
  for (int l = 1; l <= 10; ++l) table[kComingRow][l + 1] = KillCode(comingPieces[l]);

  for (int r = 1; r <= kFirstTrackerRow + 3; ++r) {
    const std::array<std::string, 14>& row = table[r];
    // Period and champion code come first, then grid columns 2..12, so source l's code lands at
    // index l + 1 and the hit count at kResultColumn.
    std::vector<std::string> texts{row[1], row[kChampionCodeColumn]};
    for (int c = 2; c <= kResultColumn; ++c) texts.push_back(row[c]);
    if (NumbersEqual(Number(row[kResultColumn]), 10)) {
      texts[kResultColumn] = kAllHit;
      forecast.allHitRows.push_back(r);
    }
    forecast.rows.push_back(std::move(texts));
    // Only row 102, the current miss runs, drives the per-source recommendations.
    if (r != kFirstTrackerRow + 1) continue;
    for (int l = 1; l <= 10; ++l) {
      const double misses = Number(row[l + 1]);
      if (misses < 4) continue;
      // The recommended code is that source's kill code for the coming period, and the plan
      // shortens as misses grow: 4 misses give a 2-period plan.
      AddRecommendation(records.stats, "去：" + table[kComingRow][l + 1], "", Text(misses), "",
                        std::string("九码一（") + kSourceHeaders[l - 1] + ")" + Text(6 - misses) + "期计划");
    }
  }
  // A streak of 6 gives a 3-period plan, 7 a 2-period one.
  if (allHitStreak >= 6)
    AddRecommendation(records.stats, "九码一全对", "8", Text(allHitStreak), "", Text(9 - allHitStreak) + "期计划");
  return forecast;
}

}  // namespace pk
