#include "stats/hot_numbers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace pk {

namespace {

constexpr int kHotWindow = 100;
constexpr int kTrackedDraws = 30;

// "1".."9", and "0" for 10.
std::string LastDigit(int n) { return std::to_string(n % 10); }

}  // namespace

HotClass ClassifyHotCount(int count) {
  if (count >= 11) return HotClass::Hot;
  if (count >= 8) return HotClass::Warm;
  return HotClass::Cold;
}

void RankPositions(PlanState& plans) {
  struct Entry {
    int32_t label, value;
  };
  std::vector<Entry> entries;
  for (int p = 0; p < 10; ++p) entries.push_back({p + 1, plans.RecentPositionOmission[p].omission});

  // Two rounds of moving a larger omission forward to place k; an entry passes equal
  // ones on its way, so equal omissions end up reversed and the order is not always sorted.
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 10; ++k) {
      for (int t = 9; t > k; --t) {
        if (entries[t].value > entries[k].value) {
          const Entry moved = entries[t];
          entries.erase(entries.begin() + t);
          entries.insert(entries.begin() + k, moved);
        }
      }
    }
  }

  // Position 1 always ranks last.
  const auto first = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.label == 1; });
  std::rotate(first, first + 1, entries.end());

  plans.HotGroupDigits = {"", ""};
  for (int rank = 0; rank < 10; ++rank) {
    plans.HotRanking[rank] = {entries[rank].label, entries[rank].value};
    plans.HotGroupDigits[rank < 5 ? 0 : 1] += LastDigit(entries[rank].label);
  }
}

void TrackPositionGroups(PlanState& plans) {
  plans.HotColdFlags.clear();
  const std::vector<std::string>& trace = plans.PositionTrace;
  const int last = static_cast<int>(trace.size());
  const int first = std::max(0, last - kTrackedDraws);
  if (first == last) RankPositions(plans);  // no draws: the ranking of all-zero omissions

  for (int r = first; r < last; ++r) {
    // The digit "0" is position 10. An empty trace (the first draw of a day load has no
    // previous draw) names no position, so every omission grows.
    int winner = 0;
    if (!trace[r].empty()) {
      winner = static_cast<int>(TextToNumber(trace[r]));
      if (winner == 0) winner = 10;
    }
    for (int p = 0; p < 10; ++p) {
      int32_t& omission = plans.RecentPositionOmission[p].omission;
      omission = (p + 1 == winner) ? 0 : omission + 1;
    }
    RankPositions(plans);
    if (r + 1 < last) {
      const std::string& next = trace[r + 1];
      plans.HotColdFlags.push_back(!next.empty() && Contains(plans.HotGroupDigits[0], next) ? 1 : 2);
    }
  }
}

const HotNumberStats& CountHotNumbers(const DrawHistory& history, StatsState& stats, PlanState& plans) {
  HotNumberStats& hot = stats.HotNumbers;
  for (int n = 0; n < 10; ++n) hot.counts[n] = {n + 1, 0};
  hot.hotDigits.clear();
  for (int p = 0; p < 10; ++p) plans.RecentPositionOmission[p] = {p + 1, 0};
  plans.PositionTrace.clear();

  // The window never reaches before the first draw.
  const int drawCount = static_cast<int>(history.size());
  for (int d = std::max(0, drawCount - kHotWindow); d < drawCount; ++d) {
    const DrawRecord& draw = history[d];
    const double champion = TextToNumber(draw[kChampionColumn]);
    for (int n = 1; n <= 10; ++n) {
      if (NumbersEqual(n, champion)) {
        ++hot.counts[n - 1][1];
        break;
      }
    }
    plans.PositionTrace.push_back(draw[kPrevPositionColumn]);
  }

  TrackPositionGroups(plans);

  for (int n = 1; n <= 10; ++n)
    if (ClassifyHotCount(hot.counts[n - 1][1]) == HotClass::Hot) hot.hotDigits += LastDigit(n);

  if (stats.Recommendations.empty()) stats.Recommendations.resize(1);
  RecommendationRowTexts& first = stats.Recommendations.front();
  first[0] = hot.hotDigits;
  first[4] = "百期热码";
  return hot;
}

}  // namespace pk
