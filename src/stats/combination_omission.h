#pragma once
// Champion omission of every combination of two to nine codes against its stored
// extreme, and the extreme lists that show them.
#include <string>

#include "model/records.h"
#include "stats/stored_extreme.h"

namespace pk {

// Counts the champion omission of every combination over the last 100 draws (full; fewer
// when the history is shorter) or the draws appended since the last pass (incremental: none,
// one or several, oldest first). A combination within its warning distance of the extreme
// is recommended; one past it also has its new extreme returned, in the order met.
ExtremeChanges UpdateCombinationOmission(const DrawHistory& history, StatsState& stats,
                                         const AlertDistances& distances, PassMode mode);

// The texts a row shows: empty until a pass counted or measured it.
std::string CurrentText(const CombinationRow& row);
std::string DistanceText(const CombinationRow& row);

}  // namespace pk
