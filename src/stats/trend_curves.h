#pragma once
// Champion and span curves of the last 30 draws.
#include <string>
#include <vector>

#include "model/records.h"

namespace pk {

// One plotted draw: its period (the point's caption), champion and span.
struct TrendCurvePoint {
  std::string period;
  int32_t champion = 0, span = 0;
};

// The champion of each of the last 30 draws (all draws when there are fewer) and its
// span, the distance to the champion of the draw before; the oldest plotted draw has
// span 0 when no draw precedes it. Also kept in the statistics' curve points.
std::vector<TrendCurvePoint> ComputeTrendCurves(const DrawHistory& history, StatsState& stats);

}  // namespace pk
