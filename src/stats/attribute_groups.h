#pragma once
// Small/big, edge/middle, odd/even and prime/composite of every champion, shown as a
// trend table with the newest draw on top.
#include <array>
#include <string>

#include "model/records.h"

namespace pk {

// The ten texts of one draw's row: its row number, the champion text, and the
// attribute words that apply (empty cells for the others).
std::array<std::string, 10> AttributeRow(int rowNumber, const std::string& champion);

// Full mode rebuilds the table from every draw; incremental mode fills the rows of the
// draws appended since the last pass. Returns how many rows it filled.
int UpdateAttributeGroups(const DrawHistory& history, StatsState& stats, PassMode mode);

}  // namespace pk
