#pragma once
// What the backtest replays the plans with besides the draws, as the program holds it:
// the companion library for the sky nine-code plan (left out while the stored extremes
// cannot be read, as the live plan then recommends nothing), the loaded trend records and
// the warning distances of the settings.
#include "app/program.h"
#include "backtest/replay.h"

namespace pk {

// The sources copy the trend tables and the distances; the nine-code source calls the
// program's library, so they live no longer than the program. The caller holds the draw
// lock while they are taken (the extremes loading fills the trend tables under it).
ReplaySources ProgramReplaySources(Program& program);

}  // namespace pk
