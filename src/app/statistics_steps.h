#pragma once
// The statistics steps of an analysis pass over a program: each runs its statistics
// function on the records, has the presenter show the result and runs the store writes
// it returned. Start-up's loading of the stored extremes is composed the same way.
#include <string>

#include "app/program.h"

namespace pk {

// One empty recommendation row, count 1, and an empty "推荐框".
void ResetRecommendations(Program& program);
void CountHotNumbers(Program& program);
void UpdateChampionOmission(Program& program, PassMode mode);
void UpdateCombinationOmission(Program& program, PassMode mode);
void UpdateAttributeGroups(Program& program, PassMode mode);
// Fills "推荐框", keeps the alert text and starts or stops the tray flashing.
void ShowRecommendations(Program& program);
// Logs the pass's recommendations into the log window and the day file; a day file that
// cannot be written is said once, until a write succeeds again.
void LogRecommendations(Program& program, PassMode mode = PassMode::Full);
void ShowTrendCurves(Program& program);
void FillExtremeLists(Program& program);

// The day file's name for the date box and the log clock (the server clock when a server
// has answered, the computer's, UTC+8, before).
std::string DayLogFileName(Program& program);

// The body of the start-up worker. Holds DrawLock throughout: loads the stored extremes
// into the records, hands the nine-code position extremes to the companion library, says
// in the status bar what could not be read or did not fit, fills the extreme lists and
// enables the fetch button.
void LoadExtremes(Program& program);

// Start-up's store steps in one: a data folder without date.dat gets the delivered store
// (a store already there is used as it is), the main connection opens on it with the
// program's statement log, and the extremes are loaded.
void OpenAndLoadExtremes(Program& program);

}  // namespace pk
