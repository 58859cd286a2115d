#include "app/draw_arrivals.h"
#include "app/live_feed_job.h"

#include <mutex>

#include "acquire/auto_mode.h"
#include "app/analysis_pass.h"
#include "app/day_fetch_job.h"
#include "model/draw_history.h"
#include "presenters/acquire_view.h"
#include "base/time.h"

namespace pk {

namespace {

// A server date read from an answer moves the server clock and the countdown with it.
// An answer without one leaves both alone, so the countdown's 299 keeps the steps going.
// In automatic mode the date box follows the server's date, so that after midnight the
// history goes on into the new day's draws and its log rows into the new day's file.
void TakeServerTime(Program& program, const std::string& dateText) {
  const std::string date = ParseHttpDate(program.app.Clock, dateText);
  if (date.empty()) return;
  RestartCountdown(program.app.Clock, program.stats.Countdown);
  if (program.app.AutoMode == 1) program.acquireView().dateBox.SetText(date);
}

}  // namespace

bool CatchUpFromBulletin(Program& program) {
  AcquireView& view = program.acquireView();
  if (!view.championChoice.Checked()) return false;
  const BulletinPage page = FetchBulletinPage(program.sources.bulletin);
  TakeServerTime(program, page.dateText);
  const std::optional<CaughtUp> caught = CatchUp(program, page.text);
  if (!caught) return false;
  KeepAndShow(program, caught->taken);
  // The pass runs on a worker of its own; it waits for the draw lock that this step
  // still holds, so it never overlaps a change of the history. One pass waiting is
  // enough: it counts every draw appended before it runs.
  StartCoalesced(program, program.passWaiting, [&program] { RunIncremental(program); });
  return caught->gapRemains;
}

void LiveFeedStep(Program& program) {
  std::lock_guard lock(program.drawLock);
  const FeedAnswer answer = ReadFeedAnswer(FetchLatestDraw(program.sources.drawService));
  if (answer.complete) TakeServerTime(program, answer.dateText);
  if (answer.draw && ContinuesHistory(program.stats, *answer.draw)) {
    KeepAndShow(program, AppendDraws(program, {*answer.draw}, PositionTrace::Champion));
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
