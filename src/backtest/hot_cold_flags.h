#pragma once
// The hot/cold flags of the sky plans and the position ranking after them, computed from
// the champions' previous positions alone, as the hundred-period hot numbers compute them
// in the analysis pass (the same ranking, ties and all) but without texts, so that a replay
// can afford them for every draw.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/records.h"

namespace pk {

// The draws the flags look back over.
inline constexpr int kHotColdTrackedDraws = 30;

// `previousPositions`: for each of the newest draws (at most 30, oldest first) the position
// 1..10 at which its champion stood in the draw before, 0 where it stood nowhere (the first
// draw of a history). `flags` receives one flag per draw after the first (1 hot, 2 cold),
// `ranking` the ranking after the newest draw.
void TrackHotColdFlags(std::span<const int8_t> previousPositions, std::vector<int32_t>& flags,
                       std::array<PositionOmission, 10>& ranking);

}  // namespace pk
