/*
 * Builds a request address with a random suffix for the JSON service and flattens its answer into
 * one line. ReadFeedAnswer and ParseLatestDrawFields then split that line back apart and check the
 * draw. For the bulletin page, blanks are stripped and BulletinRowsAfter cuts out the rows above
 * the newest held period. CatchUp passes each row that continues the history to TakeInDraw, then
 * reports whether the page names a later period it could not reach.
 */
#include "acquire/live_feed.h"

#include <algorithm>
#include <random>

#include "acquire/draw_checks.h"
#include "acquire/web_answer.h"
#include "base/numbers.h"
#include "base/page_fetcher.h"
#include "base/text.h"

namespace pk {

namespace {

constexpr const char* kBulletinPath = "/bulletin/trax.html";

std::string NextPeriodText(const StatsState& stats) { return NumberToText(TextToNumber(stats.LatestPeriod) + 1); }

// The newest period the bulletin rows name (0 when none does).
double NewestPeriodOf(const std::vector<std::string>& rows) {
  // Starting at 0 means rows without a period text never raise the result, and taking the maximum
  // makes row order irrelevant.
  double newest = 0;
  for (const std::string& row : rows) {
    const BulletinRow read = ReadBulletinRow(row);
    if (IsPeriodText(read.period)) newest = std::max(newest, TextToNumber(read.period));
  }
  return newest;
}

}  // namespace

std::string LatestDrawUrl(const std::string& base, int suffix) {
  // The suffix is appended as text directly after the fixed t digits.
  return base + "/pk10/ajax?ajaxhandler=GetPk10AwardData&t=0.204728606677" + std::to_string(suffix);
}

int RandomQuerySuffix() {
  // Each thread seeds its own generator once, so concurrent workers never share generator state.
  thread_local std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(1000, 8000)(generator);
}

std::string LatestDrawLine(std::string_view body, std::string_view headers) {
  // Quotes are removed first so that keys such as "periodNumber": match the unquoted markers.
  const std::string text = ReplaceAll(body, "\"", "");
  const std::string period = TextBetween(text, "periodNumber:", ",awardTime");
  const std::vector<std::string> items = Split(TextBetween(text, "awardNumbers:", "},"), ",");
  std::string joined;
  // One-digit items are padded, so "3" becomes "03". Each item is followed by a blank, and Trim
  // drops the last one.
  for (const std::string& item : items) joined += (item.size() == 1 ? "0" + item : item) + " ";
  // Taken before padding: "10" gives "0" and "3" gives "3". This matches the LastChar of the
  // padded "03" checked during parsing.
  const std::string digit = items.empty() ? std::string() : LastChar(items.front());
  return Trim(joined) + " " + digit + " " + period + "  |" + HeaderDateText(headers);
}

std::string FetchLatestDraw(const std::string& drawService) {
  std::string headers;
  std::string body = FetchPage(LatestDrawUrl(drawService, RandomQuerySuffix()), &headers);
  return LatestDrawLine(UsableBody(std::move(body), headers), headers);
}

std::optional<FeedDraw> ParseLatestDrawFields(std::string_view fields) {
  const std::vector<std::string> parts = Split(fields, " ");
  // Fields 0 to 9 are the numbers, field 10 is the champion digit and field 11 is the period. The
  // two blanks before "|" leave an empty field 12, which the loop below accepts.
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

FeedAnswer ReadFeedAnswer(std::string_view line) {
  const std::vector<std::string> parts = Split(line, "|");
  FeedAnswer answer;
  // A line without exactly one "|" is left incomplete, with no date text and no draw.
  if (parts.size() != 2) return answer;
  answer.complete = true;
  answer.dateText = Trim(parts[1]);
  answer.draw = ParseLatestDrawFields(parts[0]);
  return answer;
}

bool ContinuesHistory(const StatsState& stats, const IncomingDraw& draw) {
  return NumbersEqual(TextToNumber(draw.period), TextToNumber(stats.LatestPeriod) + 1);
}

BulletinRow ReadBulletinRow(std::string_view row) {
  // Example: "<tr><td>123</td><td>1,2</td>" splits into cells beginning "<tr><td>123<" and
  // "<td>1,2<". TextBetween then yields "123" and "1,2".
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
  // The page lists the newest draw first, so the text before the newest held period holds only
  // newer rows. If that period is absent, every row after the header is visited.
  const std::vector<std::string> newer = Split(parts[1], latestPeriod);
  if (newer.empty()) return std::nullopt;
  std::vector<std::string> rows = Split(newer.front(), "</tr>");
  std::reverse(rows.begin(), rows.end());  // the page lists the newest draw first
  return rows;
}

BulletinPage FetchBulletinPage(const std::string& bulletinBase) {
  std::string headers;
  std::string body = FetchPage(bulletinBase + kBulletinPath, &headers);
  body = UsableBody(std::move(body), headers);
  // Tabs and blanks are removed so that the exact cell markers in ReadBulletinRow match.
  return {ReplaceAll(ReplaceAll(body, "\t", ""), " ", ""), HeaderDateText(headers)};
}

std::optional<CaughtUp> CatchUp(Records& records, std::string_view page) {
  const std::optional<std::vector<std::string>> rows = BulletinRowsAfter(page, records.stats.LatestPeriod);
  if (!rows) return std::nullopt;
  CaughtUp caught;
  for (const std::string& row : *rows) {
    // This is computed afresh for each row rather than once before the loop.
    const std::string expected = NextPeriodText(records.stats);
    // A quick text test that skips rows before they are parsed.
    if (!Contains(row, expected)) continue;
    const BulletinRow read = ReadBulletinRow(row);
    // Only the draw that continues the history enters, and only a well-formed one.
    if (read.numbers.size() != 10 || !IsPeriodText(read.period) ||
        !NumbersEqual(TextToNumber(read.period), TextToNumber(expected)))
      continue;
    IncomingDraw draw{{}, read.period};
    std::copy(read.numbers.begin(), read.numbers.end(), draw.numbers.begin());
    if (!IsValidDrawOrder(draw.numbers)) continue;
    TakeInDraw(records, draw, PositionTrace::BulletinPage, caught.taken);
  }
  caught.taken.lineDown = true;
  caught.taken.newestCars = NewestCarOrder(records.history);
  // Example: with a newest held period of 100, a page naming 102 gives 102 > 100.5, so a gap
  // remains; a page naming only 100 leaves none.
  caught.gapRemains = NewestPeriodOf(*rows) > TextToNumber(records.stats.LatestPeriod) + 0.5;
  return caught;
}

}  // namespace pk
