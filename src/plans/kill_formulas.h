#pragma once
// The ten kill formulas: each names, from one draw, a champion code it expects not to
// win the next draw. Judged draw by draw over the whole history; each formula's runs
// are kept with the table.
#include <array>
#include <string>

#include "model/records.h"

namespace pk {

// The kill codes of formulas 1 to 10 computed from draw `index` (0-based) of the
// history; a formula that does not apply leaves its code empty. Malformed cells never
// index outside a row: a position outside 1..10 gives an empty code. Reads draws
// `index - 10` to `index` only.
std::array<std::string, 10> KillCodes(const DrawHistory& history, size_t index);

// The grid rows (1-based, one per draw) a pass changed: all of them after a full
// rebuild, else the rows from the first one whose outcome or colour changed.
struct KillFormulaUpdate {
  bool full = false;
  int drawCount = 0;
  int firstChangedRow = 1;  // > drawCount when nothing but the statistics rows changed
};

// Rebuilds the kill table and the trackers from the whole history.
KillFormulaUpdate UpdateKillFormulas(const DrawHistory& history, KillFormulaState& state);

}  // namespace pk
