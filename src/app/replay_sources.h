#pragma once
// What the backtest replays the plans with besides the draws, as the program holds it:
// the companion library for the sky nine-code plan (left out while the stored extremes
// cannot be read, as the live plan then recommends nothing), the loaded trend records and
// the warning distances of the settings.
#include "app/program.h"
#include "backtest/replay.h"

namespace pk {

// The sources refer to the program's records and library: they live no longer than it.
ReplaySources ProgramReplaySources(Program& program);

}  // namespace pk
