#include "acquire/live_feed.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "acquire/auto_mode.h"
#include "acquire/day_fetch.h"
#include "acquire/draw_checks.h"
#include "acquire/draw_intake.h"
#include "acquire/web_answer.h"
#include "app/analysis_pass.h"
#include "model/draw_history.h"
#include "widgets/ui_models.h"
#include "base/numbers.h"
#include "base/page_fetcher.h"
#include "base/text.h"
#include "base/time.h"

namespace pk {

namespace {

constexpr const char* kBulletinPath = "/bulletin/trax.html";

// A server date read from an answer moves the server clock and the countdown with it.
// An answer without one leaves both alone, so the countdown's 299 keeps the steps going.
// In automatic mode the date box follows the server's date, so that after midnight the
// history goes on into the new day's draws and its log rows into the new day's file.
void TakeServerTime(Program& program, const std::string& dateText) {
  const std::string date = ParseHttpDate(program.app.Clock, dateText);
  if (date.empty()) return;
  ScheduleNextDraw(program, false);
  if (program.app.AutoMode == 1) program.ui().Window("MainWindow").Get<EditModel>("日期框").SetText(date);
}

std::string NextPeriodText(const Program& program) {
  return NumberToText(TextToNumber(program.stats.LatestPeriod) + 1);
}

}  // namespace

std::string LatestDrawUrl(const std::string& base, int suffix) {
  return base + "/pk10/ajax?ajaxhandler=GetPk10AwardData&t=0.204728606677" + std::to_string(suffix);
}

int RandomQuerySuffix() {
  thread_local std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(1000, 8000)(generator);
}

std::string LatestDrawLine(std::string_view body, std::string_view headers) {
  const std::string text = ReplaceAll(body, "\"", "");
  const std::string period = TextBetween(text, "periodNumber:", ",awardTime");
  const std::vector<std::string> items = Split(TextBetween(text, "awardNumbers:", "},"), ",");
  std::string joined;
  for (const std::string& item : items) joined += (item.size() == 1 ? "0" + item : item) + " ";
  const std::string digit = items.empty() ? std::string() : LastChar(items.front());
  return Trim(joined) + " " + digit + " " + period + "  |" + HeaderDateText(headers);
}

std::string FetchLatestDraw(Program& program) {
  std::string headers;
  std::string body = FetchPage(LatestDrawUrl(program.sources.drawService, RandomQuerySuffix()), &headers);
  return LatestDrawLine(UsableBody(std::move(body), headers), headers);
}

std::optional<FeedDraw> ParseLatestDrawFields(std::string_view fields) {
  const std::vector<std::string> parts = Split(fields, " ");
  if (parts.size() < 12) return std::nullopt;
  FeedDraw draw;
  for (int i = 0; i < 10; ++i) draw.numbers[i] = parts[i];
  draw.period = parts[11];
  if (!IsValidDrawOrder(draw.numbers) || parts[10] != LastChar(draw.numbers[0]) || !IsPeriodText(draw.period))
    return std::nullopt;
  for (size_t i = 12; i < parts.size(); ++i)
    if (!parts[i].empty()) return std::nullopt;
  return draw;
}

void DeliverFeedStep(Program& program, const std::vector<FeedDraw>& draws) {
  if (draws.size() == 1) {
    AppendFeedDraw(program, draws.front().numbers, draws.front().period);
  } else {
    for (const FeedDraw& draw : draws) AppendBulletinDraw(program, draw.numbers, draw.period);
    ShowCaughtUp(program);
  }
  RunIncremental(program);
}

BulletinRow ReadBulletinRow(std::string_view row) {
  const std::vector<std::string> cells = Split(row, "/td>");
  BulletinRow read;
  if (cells.size() < 2) return read;
  read.period = TextBetween(cells[0], "<td>", "<");
  read.numbers = Split(TextBetween(cells[1], "<td>", "<"), ",");
  return read;
}

std::optional<std::vector<std::string>> BulletinRowsAfter(std::string_view page, const std::string& latestPeriod) {
  const std::vector<std::string> parts = Split(page, "开奖时间");
  if (parts.size() < 2) return std::nullopt;
  const std::vector<std::string> newer = Split(parts[1], latestPeriod);
  if (newer.empty()) return std::nullopt;
  std::vector<std::string> rows = Split(newer.front(), "</tr>");
  std::reverse(rows.begin(), rows.end());  // the page lists the newest draw first
  return rows;
}

namespace {

// The newest period the bulletin rows name (0 when none does).
double NewestPeriodOf(const std::vector<std::string>& rows) {
  double newest = 0;
  for (const std::string& row : rows) {
    const BulletinRow read = ReadBulletinRow(row);
    if (IsPeriodText(read.period)) newest = std::max(newest, TextToNumber(read.period));
  }
  return newest;
}

}  // namespace

bool CatchUpFromBulletin(Program& program) {
  UiWindow& main = program.ui().Window("MainWindow");
  if (!main.Get<ButtonModel>("单选框_冠军").Checked()) return false;

  std::string headers;
  std::string body = FetchPage(program.sources.bulletin + kBulletinPath, &headers);
  body = UsableBody(std::move(body), headers);
  const std::string page = ReplaceAll(ReplaceAll(body, "\t", ""), " ", "");
  TakeServerTime(program, HeaderDateText(headers));

  const std::optional<std::vector<std::string>> rows = BulletinRowsAfter(page, program.stats.LatestPeriod);
  if (!rows) return false;
  for (const std::string& row : *rows) {
    const std::string expected = NextPeriodText(program);
    if (!Contains(row, expected)) continue;
    const BulletinRow read = ReadBulletinRow(row);
    // Only the draw that continues the history enters, and only a well-formed one.
    if (read.numbers.size() != 10 || !IsPeriodText(read.period) ||
        !NumbersEqual(TextToNumber(read.period), TextToNumber(expected)))
      continue;
    std::array<std::string, 10> numbers;
    std::copy(read.numbers.begin(), read.numbers.end(), numbers.begin());
    if (!IsValidDrawOrder(numbers)) continue;
    AppendBulletinDraw(program, numbers, read.period);
  }
  ShowCaughtUp(program);
  // The pass runs on a worker of its own; it waits for the draw lock that this step
  // still holds, so it never overlaps a change of the history. One pass waiting is
  // enough: it counts every draw appended before it runs.
  StartCoalesced(program, program.passWaiting, [&program] { RunIncremental(program); });
  return NewestPeriodOf(*rows) > TextToNumber(program.stats.LatestPeriod) + 0.5;
}

void LiveFeedStep(Program& program) {
  std::lock_guard lock(program.drawLock);
  const std::vector<std::string> parts = Split(FetchLatestDraw(program), "|");
  std::optional<FeedDraw> draw;
  if (parts.size() == 2) {
    TakeServerTime(program, Trim(parts[1]));
    draw = ParseLatestDrawFields(parts[0]);
  }
  if (draw && NumbersEqual(TextToNumber(draw->period), TextToNumber(program.stats.LatestPeriod) + 1)) {
    AppendFeedDraw(program, draw->numbers, draw->period);
    RunIncremental(program);
    return;
  }
  // The bulletin page lists draws the catch-up could not reach: more were missed than
  // the page holds.
  if (CatchUpFromBulletin(program)) RecoverGap(program);
}

void StartCoalesced(Program& program, std::atomic<bool>& waiting, std::function<void()> job) {
  if (waiting.exchange(true)) return;
  try {
    program.workers.Start([&program, &waiting, job = std::move(job)] {
      std::lock_guard lock(program.drawLock);
      waiting = false;
      job();
    });
  } catch (...) {
    waiting = false;  // no thread: the next tick may try again
    throw;
  }
}

void StartLiveFeedStep(Program& program) {
  StartCoalesced(program, program.feedStepWaiting, [&program] { LiveFeedStep(program); });
}

}  // namespace pk
