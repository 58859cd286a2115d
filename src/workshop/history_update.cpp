#include "workshop/history_update.h"

#include <chrono>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "base/time.h"
#include "store/draw_store.h"
#include "store/record_set.h"
#include "store/statements.h"
#include "store/store_reads.h"

namespace pk {

namespace {

constexpr int64_t kDrawsPerDay = 179;
constexpr int kSearchDays = 10;
constexpr int64_t kSecondsPerDay = 86400;
constexpr size_t kWordsPerDraw = 11;

std::string DayText(DateTime today, int64_t daysBack) {
  return FormatDateTime(LongChineseText(DateTime{today.seconds - daysBack * kSecondsPerDay}), "-", false);
}

// Inserts the groups whose periods continue the stored ones, in one transaction. An
// insert that fails or is refused ends the run there, as a gap does, so the table only
// ever grows by consecutive periods. A stop request ends the run as well and keeps the
// draws inserted before it: they are the next periods in order, and the next update goes
// on from the last of them. False when the transaction could not be opened or committed:
// then nothing of the run is stored.
bool InsertNewDraws(DrawStore& staging, WorkshopState& state, const std::vector<std::string>& words,
                    std::stop_token stop) {
  const size_t groups = words.size() / kWordsPerDraw;
  double next = TextToNumber(state.nextPeriod) + 1;
  state.nextPeriod = NumberToText(next);
  if (!staging.Begin()) return false;
  for (size_t g = 0; g < groups && !stop.stop_requested(); ++g) {
    const std::span<const std::string> draw(words.data() + g * kWordsPerDraw, kWordsPerDraw);
    if (!NumbersEqual(TextToNumber(draw[0]), next)) continue;
    const StatementResult result = staging.Run(InsertFetchedDraw(draw));
    if (result == StatementResult::Refused) state.refusedPeriods.push_back(draw[0]);
    if (result != StatementResult::Succeeded) break;
    next += 1;
    state.nextPeriod = NumberToText(next);
    ++state.updateCount;
    if (state.afterDrawInserted) state.afterDrawInserted(state.updateCount);
  }
  if (!staging.Commit()) {
    staging.Rollback();
    state.updateCount = 0;
    return false;
  }
  return true;
}

}  // namespace

int64_t UpdateDaysFor(int64_t updateTotal) { return updateTotal / kDrawsPerDay + 1; }

HistoryUpdateResult UpdateStagingHistory(DrawStore* staging, WorkshopState& state, const HistoryUpdateSources& sources,
                                         std::stop_token stop) {
  using End = HistoryUpdateResult::End;
  HistoryUpdateResult result;
  auto ended = [&result](End end) {
    result.end = end;
    return result;
  };
  if (!staging || !staging->IsReadable()) return ended(End::StagingUnreadable);
  {
    // Read under the lock, after any update or trim that ran before this job.
    RecordSet records(*staging);
    state.nextPeriod = ReadLastPeriod(records);
  }

  const DateTime today = sources.today();
  std::string newestDay = sources.readDay(DayText(today, 0));
  for (int back = 1; newestDay.empty() && back <= kSearchDays && !stop.stop_requested(); ++back)
    newestDay = sources.readDay(DayText(today, back));
  const std::vector<std::string> newestWords = Split(newestDay, " ");
  if (sources.keepDraws) sources.keepDraws(newestWords, {});
  if (stop.stop_requested()) return ended(End::Stopped);
  if (newestWords.size() / kWordsPerDraw == 0) return ended(End::NoDraws);

  const size_t lastGroup = newestWords.size() / kWordsPerDraw - 1;
  const double newest = TextToNumber(newestWords[lastGroup * kWordsPerDraw]);
  const int64_t total = static_cast<int64_t>(newest - TextToNumber(state.nextPeriod)) + 1;
  state.updateTotal = static_cast<int32_t>(total);
  const int64_t days = UpdateDaysFor(total);

  std::string all;
  for (int64_t w = days; w >= 1 && !stop.stop_requested(); --w) {
    // A day without draws adds nothing (not an empty word that would shift the groups).
    const std::string day = Trim(sources.readDay(DayText(today, w)));
    if (sources.keepDraws) sources.keepDraws(Split(day, " "), DayText(today, w));
    if (!day.empty()) all += " " + day;
  }
  all += " " + Trim(newestDay);
  if (stop.stop_requested()) return ended(End::Stopped);

  state.updateCount = 0;
  state.refusedPeriods.clear();
  if (sources.insertsBegin) sources.insertsBegin();
  if (!InsertNewDraws(*staging, state, Split(Trim(all), " "), stop)) return ended(End::NotStored);
  if (stop.stop_requested()) return ended(End::Stopped);
  result.refusedPeriods = state.refusedPeriods;
  return ended(End::Done);
}

}  // namespace pk
