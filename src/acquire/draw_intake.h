#pragma once
// How draws enter the history and the main window, shared by the day fetch, the live
// JSON feed and the command-line front end. The caller holds the draw lock.
#include <array>
#include <optional>
#include <string>

#include "app/program.h"

namespace pk {

// The companion library's day answer: 13 blank-separated fields per draw, oldest first.
// Rebuilds the history, fills the results box ("开奖结果框") and the animation box.
// False (and nothing changed) when the answer holds no complete draw.
bool LoadDayAnswer(Program& program, const std::string& answer);

// The draws of a day answer that follow the newest held one, appended in order as the day
// fetch loads them (with their result lines); stops at the first that does not continue
// the history. Returns how many were appended, or nothing when the answer does not hold
// the newest period (the history cannot be continued from it).
std::optional<int> AppendDayAnswerAfter(Program& program, const std::string& answer);

// Appends one draw of the JSON feed, writes its result line, scrolls the results box one
// line down and shows its order in the animation box.
void AppendFeedDraw(Program& program, const std::array<std::string, 10>& numbers, const std::string& period);

// Appends one row of the bulletin page's catch-up as the page writes it and its result
// line; its position trace marks the last position whose number equals the previous
// draw's number at the same position.
void AppendBulletinDraw(Program& program, const std::array<std::string, 10>& numbers, const std::string& period);

// After the catch-up's rows (appended or not): scrolls the results box one line down and
// shows the newest order in the animation box.
void ShowCaughtUp(Program& program);

// The animation box: the cars of the newest draw in position order, or cars 1..10 at start.
void ShowCarOrder(Program& program);
void ShowStartCarOrder(Program& program);

}  // namespace pk
