#include "backtest/hot_cold_flags.h"

#include <algorithm>

namespace pk {

namespace {

// Moves entry `from` to place `to` (before it), the entries between one place back: a
// loop, as the few entries moved make a library call the larger part of the work.
void MoveForward(std::array<PositionOmission, 10>& ranking, int from, int to) {
  const PositionOmission moved = ranking[from];
  for (int i = from; i > to; --i) ranking[i] = ranking[i - 1];
  ranking[to] = moved;
}

// Two rounds of moving a larger omission forward to place k (equal omissions end up
// reversed, so the order is not always sorted); position 1 always ranks last.
void RankPositions(const std::array<int32_t, 10>& omissions, std::array<PositionOmission, 10>& ranking) {
  for (int p = 0; p < 10; ++p) ranking[p] = {p + 1, omissions[p]};
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 10; ++k) {
      for (int t = 9; t > k; --t) {
        if (ranking[t].omission > ranking[k].omission) MoveForward(ranking, t, k);
      }
    }
  }
  int first = 0;
  while (ranking[first].position != 1) ++first;
  const PositionOmission one = ranking[first];
  for (int i = first; i < 9; ++i) ranking[i] = ranking[i + 1];
  ranking[9] = one;
}

// The positions of the hot group (ranks 1..5), one bit each.
uint16_t HotPositions(const std::array<PositionOmission, 10>& ranking) {
  uint16_t bits = 0;
  for (int rank = 0; rank < 5; ++rank) bits = static_cast<uint16_t>(bits | 1u << ranking[rank].position);
  return bits;
}

}  // namespace

void HotColdTracker::Take(int8_t previousPosition) {
  // Entries before `firstKept` are ranked again.
  size_t firstKept = count_;
  if (count_ == kHotColdTrackedDraws) {
    const int8_t left = positions_[first_];
    first_ = At(1);
    --count_;
    firstKept = 0;
    if (left != 0) {
      while (firstKept < count_ && positions_[At(firstKept)] != left) ++firstKept;
    }
  }
  positions_[At(count_)] = previousPosition;
  ++count_;

  const size_t newest = count_ - 1;
  std::array<int32_t, 10> omissions{};
  for (size_t r = 0; r <= newest; ++r) {
    const int winner = positions_[At(r)];
    for (int p = 0; p < 10; ++p) omissions[p] = p + 1 == winner ? 0 : omissions[p] + 1;
    if (r < firstKept || r == newest) {
      RankPositions(omissions, ranking_);
      hot_[At(r)] = HotPositions(ranking_);
    }
  }
  flags_.clear();
  for (size_t r = 0; r < newest; ++r) {
    const int next = positions_[At(r + 1)];
    flags_.push_back(next != 0 && (hot_[At(r)] >> next) & 1u ? 1 : 2);
  }
}

}  // namespace pk
