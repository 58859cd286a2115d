#pragma once
// The hot/cold flags of the sky plans and the position ranking after them, followed draw
// by draw from the champions' previous positions alone, as the hundred-period hot numbers
// compute them in the analysis pass (the same ranking, ties and all) but without texts.
#include <array>
#include <cstdint>
#include <vector>

#include "model/records.h"

namespace pk {

// The draws the flags look back over.
inline constexpr size_t kHotColdTrackedDraws = 30;

class HotColdTracker {
 public:
  // Takes the newest draw: the position 1..10 at which its champion stood in the draw
  // before, 0 where it stood nowhere (the first draw of a history).
  void Take(int8_t previousPosition);

  // One flag per tracked draw after the first (1 hot, 2 cold), oldest first.
  const std::vector<int32_t>& Flags() const { return flags_; }
  // The ranking after the newest draw.
  const std::array<PositionOmission, 10>& Ranking() const { return ranking_; }

 private:
  // The tracked draws in a ring: entry i (0 the oldest) is at (first_ + i) % 30.
  size_t At(size_t i) const { return (first_ + i) % kHotColdTrackedDraws; }
  std::array<int8_t, kHotColdTrackedDraws> positions_{};
  // The hot group after each tracked draw, one bit per position. The ranking depends only
  // on the order of the omissions, which the oldest draw leaving the window changes only
  // until its position wins again: later entries stay as they are.
  std::array<uint16_t, kHotColdTrackedDraws> hot_{};
  size_t first_ = 0, count_ = 0;
  std::vector<int32_t> flags_;
  std::array<PositionOmission, 10> ranking_{};
};

}  // namespace pk
