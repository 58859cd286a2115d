#include "acquire/draw_intake.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace pk {

namespace {

constexpr size_t kDayFields = 13;
constexpr size_t kDayPeriodField = 11;

// The bulletin page's trace of the newest draw: the last position whose number equals the
// previous draw's number at the same position; empty when none does or there is no
// previous draw.
void TraceAsBulletinPage(DrawHistory& history) {
  DrawRecord& row = history.back();
  row[kPrevPositionColumn].clear();
  if (history.size() < 2) return;
  const DrawRecord& previous = history[history.size() - 2];
  for (int e = 1; e <= 10; ++e)
    if (NumbersEqual(TextToNumber(row[e]), TextToNumber(previous[e]))) row[kPrevPositionColumn] = LastChar(NumberToText(e));
}

}  // namespace

void TakeInDraw(Records& records, const IncomingDraw& draw, PositionTrace trace, DrawsTaken& taken) {
  AppendDraw(records, draw.numbers, draw.period);
  if (trace == PositionTrace::BulletinPage) TraceAsBulletinPage(records.history);
  taken.resultLines.push_back(ResultLine(records.history.back()));
  taken.draws.push_back(draw);
}

std::vector<IncomingDraw> DayAnswerDraws(std::string_view answer) {
  const std::vector<std::string> fields = Split(answer, " ");
  const size_t whole = fields.size() / kDayFields * kDayFields;
  std::vector<IncomingDraw> draws;
  draws.reserve(whole / kDayFields);
  for (size_t at = 0; at < whole; at += kDayFields) {
    const std::string& period = fields[at + kDayPeriodField];
    // The bulletin pages of a day answer are read one after another; when a draw is
    // published meanwhile, the pages shift by one and the draw at their seam comes twice in
    // a row. Such a repeat is left out, so no draw is held twice.
    if (!period.empty() && !draws.empty() && period == draws.back().period) continue;
    IncomingDraw& draw = draws.emplace_back();
    std::copy(fields.begin() + at, fields.begin() + at + 10, draw.numbers.begin());
    draw.period = period;
  }
  return draws;
}

std::optional<std::array<int, 10>> NewestCarOrder(const DrawHistory& history) {
  if (history.empty()) return std::nullopt;
  const DrawRecord& newest = history.back();
  std::array<int, 10> cars{};
  for (int i = 1; i <= 10; ++i) {
    const int car = static_cast<int>(TextToNumber(newest[i]));
    cars[i - 1] = car >= 1 && car <= 10 ? car : 1;  // a malformed cell never indexes outside the pictures
  }
  return cars;
}

std::optional<DrawsTaken> RebuildHistory(Records& records, const std::vector<IncomingDraw>& draws) {
  if (draws.empty()) return std::nullopt;
  ResetHistory(records);
  records.plans.ChampionGapSeries.clear();
  records.history.reserve(draws.size());
  DrawsTaken taken;
  taken.rebuilt = true;
  for (const IncomingDraw& draw : draws) TakeInDraw(records, draw, PositionTrace::Champion, taken);
  taken.newestCars = NewestCarOrder(records.history);
  return taken;
}

DrawsTaken AppendDraws(Records& records, const std::vector<IncomingDraw>& draws, PositionTrace trace) {
  DrawsTaken taken;
  for (const IncomingDraw& draw : draws) TakeInDraw(records, draw, trace, taken);
  taken.lineDown = true;
  taken.newestCars = NewestCarOrder(records.history);
  return taken;
}

std::optional<DrawsTaken> AppendDayAnswerAfter(Records& records, std::string_view answer) {
  const std::vector<IncomingDraw> draws = DayAnswerDraws(answer);
  const double newest = TextToNumber(records.stats.LatestPeriod);
  auto at = std::find_if(draws.begin(), draws.end(),
                         [&](const IncomingDraw& draw) { return NumbersEqual(TextToNumber(draw.period), newest); });
  if (at == draws.end() || records.history.empty()) return std::nullopt;
  DrawsTaken taken;
  for (++at; at != draws.end(); ++at) {
    if (!NumbersEqual(TextToNumber(at->period), TextToNumber(records.stats.LatestPeriod) + 1)) break;
    TakeInDraw(records, *at, PositionTrace::Champion, taken);
  }
  if (!taken.resultLines.empty()) {
    taken.lineDown = true;
    taken.newestCars = NewestCarOrder(records.history);
  }
  return taken;
}

}  // namespace pk
