#pragma once
// Draws arriving in a program, shown as they come: the draw intake on the program's
// records, then the main window's results box and cars. The caller holds the draw lock.
#include <array>
#include <string>
#include <vector>

#include "acquire/draw_intake.h"
#include "app/program.h"

namespace pk {

// What every intake does with the draws it took in: keeps them in the draw archive (a
// live or caught-up draw dated by the server clock, a day answer's draws undated, as the
// answer may be of an earlier day) and shows them in the results box and cars.
void KeepAndShow(Program& program, const DrawsTaken& taken);

// Rebuilds the history from a day answer (13 blank-separated fields per draw) and shows
// it. False (and nothing changed) when the answer holds no complete draw.
bool LoadDayAnswer(Program& program, const std::string& answer);

// Rebuilds the history from these draws and shows them; false when there are none.
bool LoadDraws(Program& program, const std::vector<IncomingDraw>& draws);

// One automatic-mode step given the draws its answers bring, taken the way the live feed
// takes them: one draw is the JSON answer, several are the bulletin page's catch-up, none
// is a step whose answers held nothing new (the catch-up's pass still runs). Runs the
// incremental pass on the caller's thread.
void DeliverFeedStep(Program& program, const std::vector<IncomingDraw>& draws);

// Appends one draw of the JSON feed and shows it (no pass).
void AppendFeedDraw(Program& program, const std::array<std::string, 10>& numbers, const std::string& period);

// The animation box at start: cars 1..10.
void ShowStartCarOrder(Program& program);

}  // namespace pk
