#pragma once
// Running the new extremes a pass found on the main window's store connection.
#include "app/program.h"
#include "stats/stored_extreme.h"

namespace pk {

// Runs the changes in order. Each success is confirmed in the status bar. A failure is
// silent: no store, an unreadable store, a failing statement, or a key or value that is
// not a plain digit string (nothing is run then).
void WriteStoredExtremes(Program& program, const ExtremeChanges& changes);

}  // namespace pk
