#pragma once
// Champion omission by number and by position, against the stored extremes.
//
// A number hits when it is the champion; a position hits when the champion is the number
// that stood at that position in the draw before. Current omissions are never reset: a
// second full pass continues from where the first one left them.
#include "model/records.h"
#include "stats/stored_extreme.h"

namespace pk {

inline constexpr const char* kChampionOmissionTable = "号码_位置遗漏";
inline constexpr const char* kNumberOmissionColumn = "号码遗漏";
inline constexpr const char* kPositionOmissionColumn = "位置遗漏";
inline constexpr const char* kChampionOmissionKeyColumn = "号码";

// Full: counts over the whole history and returns every omission that rises above its
// stored extreme, in the order met. Incremental: counts each draw appended since the last
// pass (none, one or several, oldest first) and returns nothing.
ExtremeChanges UpdateChampionOmission(const DrawHistory& history, StatsState& stats, PassMode mode);

}  // namespace pk
