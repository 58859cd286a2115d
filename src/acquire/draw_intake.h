#pragma once
// How draws enter the history: every draw, whatever brought it (the day fetch, the live
// JSON feed, the bulletin catch-up, automatic mode's gap recovery, a draw file), enters
// through TakeInDraw. The caller holds the draw lock. What the main window shows of them
// is returned as data.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/draw_history.h"

namespace pk {

// A draw as a source gives it: ten car number texts in position order and its period.
struct IncomingDraw {
  std::array<std::string, 10> numbers;
  std::string period;
};

// Where a draw's champion stood in the previous draw. The bulletin page's catch-up keeps
// its own trace: the last position whose number equals the previous draw's number at the
// same position.
enum class PositionTrace { Champion, BulletinPage };

// What the results box ("开奖结果框") and the animation box show after draws came in.
struct DrawsTaken {
  bool rebuilt = false;                  // the history holds only these draws now
  std::vector<std::string> resultLines;  // one per draw taken in, oldest first
  std::vector<IncomingDraw> draws;       // the draws taken in, oldest first
  bool lineDown = false;                 // the results box scrolls one line down
  // The cars of the newest draw in position order, when the animation box shows them anew.
  std::optional<std::array<int, 10>> newestCars;
};

// The one way a draw enters the history: appended and completed, its result line added
// to `taken`.
void TakeInDraw(Records& records, const IncomingDraw& draw, PositionTrace trace, DrawsTaken& taken);

// The draws of the companion library's day answer (13 blank-separated fields per draw,
// oldest first); an incomplete tail is left out, and so is a draw repeating the period
// of the draw before it.
std::vector<IncomingDraw> DayAnswerDraws(std::string_view answer);

// Rebuilds the history from these draws: the results box shows their lines scrolled to
// the end. Nothing (and nothing changed) when there are none.
std::optional<DrawsTaken> RebuildHistory(Records& records, const std::vector<IncomingDraw>& draws);

// Appends the draws in order; the results box scrolls one line down after them and the
// newest order is shown (also when none came: the catch-up shows it either way).
DrawsTaken AppendDraws(Records& records, const std::vector<IncomingDraw>& draws, PositionTrace trace);

// The draws of a day answer that follow the newest held one, appended in order; stops at
// the first that does not continue the history. Nothing when the answer does not hold the
// newest period (the history cannot be continued from it).
std::optional<DrawsTaken> AppendDayAnswerAfter(Records& records, std::string_view answer);

// The cars of the newest draw in position order (a malformed cell shows car 1), nothing
// while the history is empty.
std::optional<std::array<int, 10>> NewestCarOrder(const DrawHistory& history);
inline constexpr std::array<int, 10> kStartCarOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace pk
