#pragma once
// Loading the stored extremes into memory at start-up.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/records.h"
#include "store/table_snapshot.h"

namespace pk {

class DrawStore;

inline constexpr const char* kPositionExtremesTable = "九码位置极限";
inline constexpr const char* kPositionKeyColumn = "位置组合";
inline constexpr const char* kRunExtremeColumn = "连开极限";
inline constexpr const char* kExtremesUnreadableText = "极限数据库无法读取！";

// What the companion library's position-extremes table is built from: the position
// combination and run extreme of every record, joined by single blanks, no blank at
// either end ("147 6 258 9").
std::string PositionExtremesText(const TableSnapshot& stored);

// What loading the stored extremes found besides the records it filled.
struct ExtremesLoad {
  bool readable = false;
  // For part 0 of the status bar: the store could not be read, or what did not fit; empty
  // when there is nothing to say.
  std::string statusText;
  // For the companion library's position-extremes table.
  std::string positionExtremesText;
  // The trend tables' candidate names, per family, when a store was read.
  std::array<std::optional<std::vector<std::string>>, 3> trendCandidates;
};

// Reads the combination tables, the trend tables, the nine-code position extremes and
// the champion omission extremes from the store into the records. Records that do not fit
// the in-memory shapes are left out and counted in the status text; a store that cannot
// be read (or none) leaves every table as it was and marks the extremes as unreadable (no
// pass compares with them).
ExtremesLoad LoadExtremes(DrawStore* store, StatsState& stats, TrendPlanData& trend);

}  // namespace pk
