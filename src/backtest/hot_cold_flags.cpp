#include "backtest/hot_cold_flags.h"

#include <algorithm>

namespace pk {

namespace {

// Two rounds of moving a larger omission forward to place k (equal omissions end up
// reversed, so the order is not always sorted); position 1 always ranks last.
void RankPositions(const std::array<int32_t, 10>& omissions, std::array<PositionOmission, 10>& ranking) {
  for (int p = 0; p < 10; ++p) ranking[p] = {p + 1, omissions[p]};
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 10; ++k) {
      for (int t = 9; t > k; --t) {
        if (ranking[t].omission > ranking[k].omission) std::rotate(&ranking[k], &ranking[t], &ranking[t] + 1);
      }
    }
  }
  const auto first = std::find_if(ranking.begin(), ranking.end(), [](const PositionOmission& e) { return e.position == 1; });
  std::rotate(first, first + 1, ranking.end());
}

// The positions of the hot group (ranks 1..5), one bit each.
unsigned HotPositions(const std::array<PositionOmission, 10>& ranking) {
  unsigned bits = 0;
  for (int rank = 0; rank < 5; ++rank) bits |= 1u << ranking[rank].position;
  return bits;
}

}  // namespace

void TrackHotColdFlags(std::span<const int8_t> previousPositions, std::vector<int32_t>& flags,
                       std::array<PositionOmission, 10>& ranking) {
  flags.clear();
  std::array<int32_t, 10> omissions{};
  const size_t count = previousPositions.size();
  if (count == 0) RankPositions(omissions, ranking);
  for (size_t r = 0; r < count; ++r) {
    const int winner = previousPositions[r];
    for (int p = 0; p < 10; ++p) omissions[p] = p + 1 == winner ? 0 : omissions[p] + 1;
    RankPositions(omissions, ranking);
    if (r + 1 < count) {
      const int next = previousPositions[r + 1];
      flags.push_back(next != 0 && (HotPositions(ranking) >> next) & 1u ? 1 : 2);
    }
  }
}

}  // namespace pk
