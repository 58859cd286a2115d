#pragma once
// The live draw feeds of automatic mode: the JSON draw-results service, which gives the
// newest draw, and the operator's bulletin page, which catches up every missed draw.
// Answers that fail the draw checks are never appended.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/draw_intake.h"

namespace pk {

// The JSON service's address for one request: the query's t value gains the suffix
// (1000..8000) so that no cache answers it.
std::string LatestDrawUrl(const std::string& base, int suffix);
int RandomQuerySuffix();

// The newest draw of a JSON answer as one line: the ten numbers (two digits) separated by
// blanks, the champion digit, the period, two blanks, "|" and the server date text
// ("03 07 01 10 05 02 09 04 06 08 3 123456  |Sat, 01 Mar 2014 12:34:56").
std::string LatestDrawLine(std::string_view body, std::string_view headers);

// Asks the JSON service at `drawService` and returns its line (an error status reads as
// an empty body).
std::string FetchLatestDraw(const std::string& drawService);

using FeedDraw = IncomingDraw;

// The draw in the part of a line before "|": ten numbers, the champion digit matching the
// first number, the period, then nothing but blanks. Nothing when it is not such a draw.
std::optional<FeedDraw> ParseLatestDrawFields(std::string_view fields);

// A line of the JSON service read: whether it had its "|" (and so a server date text), and
// its draw when it holds a well-formed one.
struct FeedAnswer {
  bool complete = false;
  std::string dateText;
  std::optional<FeedDraw> draw;
};
FeedAnswer ReadFeedAnswer(std::string_view line);

// Whether the draw is the one after the newest held.
bool ContinuesHistory(const StatsState& stats, const IncomingDraw& draw);

// One row of the bulletin page (blanks and tabs already removed): the period of its
// first cell and the numbers of its second, as the page writes them.
struct BulletinRow {
  std::string period;
  std::vector<std::string> numbers;
};
BulletinRow ReadBulletinRow(std::string_view row);

// The rows of the bulletin page newer than `latestPeriod`, oldest first, as the catch-up
// visits them; nothing when the page lacks the table header or the part after it.
std::optional<std::vector<std::string>> BulletinRowsAfter(std::string_view page, const std::string& latestPeriod);

// The bulletin page as the catch-up reads it (blanks and tabs removed; empty after an
// error status) and the server date text of its answer.
struct BulletinPage {
  std::string text;
  std::string dateText;
};
BulletinPage FetchBulletinPage(const std::string& bulletinBase);

// The catch-up from a bulletin page: every draw after the newest held that continues the
// history, appended in page order with the page's position trace; the results box scrolls
// and the newest order is shown after them. Nothing when the page has no rows to visit.
// gapRemains: the page still names a period after the newest held, a gap it cannot bridge.
struct CaughtUp {
  DrawsTaken taken;
  bool gapRemains = false;
};
std::optional<CaughtUp> CatchUp(Records& records, std::string_view page);

}  // namespace pk
