#include "app/day_fetch_job.h"

#include <mutex>
#include <vector>

#include "acquire/draw_checks.h"
#include "acquire/draw_intake.h"
#include "app/analysis_pass.h"
#include "companion_client/companion_library.h"
#include "app/draw_arrivals.h"
#include "model/draw_history.h"
#include "presenters/acquire_view.h"
#include "widgets/platform.h"
#include "base/time.h"

namespace pk {

namespace {

bool FetchCancelled(Program& program) {
  std::lock_guard lock(program.dayFetchRun.lock);
  return program.dayFetchRun.cancelled;
}

// The fetch's end: no cancel can reach the library any more, and one that did is lifted
// so that later reads (automatic mode's) are not refused. Whether it was cancelled.
bool EndFetchRun(Program& program) {
  std::lock_guard lock(program.dayFetchRun.lock);
  program.dayFetchRun.running = false;
  if (program.dayFetchRun.cancelled) program.companion().StopReads(false);
  return program.dayFetchRun.cancelled;
}

std::vector<DaySource> SourcesOf(Program& program) {
  return DaySources(
      program.sources, [&program](std::string* why) { return program.companion().GetOldDate2(why); },
      [&program](std::string* why) { return program.companion().GetOldDate1(why); });
}

// The emptied history the day fetch starts from, under the draw lock.
void EmptyHistory(Program& program) {
  ResetHistory(program);
  program.plans.ChampionGapSeries.clear();
  program.acquireView().ClearResults();
}

}  // namespace

void ClickDayFetch(Program& program) {
  if (program.app.AutoMode == 1) {
    program.platform.ShowMessage("请先停止自动！", "提示", MessageButtons::Ok);
    return;
  }
  AcquireView& view = program.acquireView();
  // The date box names the day's log file; a date that does not exist is sent back to
  // be corrected before anything is fetched. Empty is fine: the server's date is used.
  const std::string date = view.dateBox.Text();
  if (!date.empty() && !ParseDateText(date)) {
    program.platform.ShowMessage(kDateExpected, "提示", MessageButtons::Ok);
    return;
  }
  view.EnableFetchButtons(false);
  view.ClearResults();
  {
    std::lock_guard lock(program.dayFetchRun.lock);
    program.dayFetchRun.running = true;
    program.dayFetchRun.cancelled = false;
  }
  program.workers.Start([&program] { RunDayFetch(program); });
}

void CancelDayFetch(Program& program) {
  {
    std::lock_guard lock(program.dayFetchRun.lock);
    if (!program.dayFetchRun.running || program.dayFetchRun.cancelled) return;
    program.dayFetchRun.cancelled = true;
    program.companion().StopReads(true);
  }
  program.acquireView().ShowStatus(kDayFetchCancelling);
}

void RunDayFetch(Program& program) {
  AcquireView& view = program.acquireView();
  std::vector<std::string> failures;
  {
    std::unique_lock lock(program.drawLock);
    // The history is emptied under the lock, so that a feed step still running after
    // automatic mode stopped can never interleave with the reset.
    EmptyHistory(program);

    if (!view.championChoice.Checked()) {
      // The period mode has no source of its own: nothing is loaded and no pass runs.
      EndFetchRun(program);
      view.ShowStatus(kPeriodModeUnsupported);
      view.EnableFetchButtons(true);
      return;
    }
    const DayFetchWatch watch{[&program] { return FetchCancelled(program); },
                              [&view](const std::string& status) { view.ShowStatus(status); }};
    const std::string answer = ReadDayAnswer(SourcesOf(program), watch, failures);
    const bool cancelled = EndFetchRun(program);
    if (!answer.empty() && !cancelled) {
      view.ShowStatus("");
      LoadDayAnswer(program, answer);
      view.EnableFetchButtons(true);
      RunFull(program);
      return;
    }
    view.EnableFetchButtons(true);
    if (cancelled) {
      // The user's own choice: said where the fetch was shown, without a question.
      view.ShowStatus(kDayFetchCancelled);
      return;
    }
    view.ShowStatus(DayFetchFailedStatus(failures));
  }
  // Told after the lock is released: the question waits for the user. One text and one
  // title for every way the fetch can fail; the status bar above names each source and why.
  program.platform.ShowMessage(kDayFetchFailed, "提示", MessageButtons::Ok);
}

void RecoverGap(Program& program) {
  std::lock_guard lock(program.drawLock);
  // Only the bulletin pages: the draw page's failure is told in a message box, and
  // automatic mode stays silent.
  const std::string answer = program.companion().GetOldDate2();
  if (!IsValidDayAnswer(answer)) return;  // the pages are down as well: the next step tries again
  AcquireView& view = program.acquireView();
  if (const std::optional<DrawsTaken> taken = AppendDayAnswerAfter(program, answer)) {
    if (taken->resultLines.empty()) return;
    KeepAndShow(program, *taken);
    RunIncremental(program);
    view.ShowStatus(GapBridgedStatus(static_cast<int>(taken->resultLines.size())));
  } else {
    EmptyHistory(program);
    LoadDayAnswer(program, answer);
    RunFull(program);
    view.ShowStatus(kGapReloaded);
  }
}

void SetUpDayFetch(Program& program) {
  AcquireView& view = program.acquireView();
  view.fetchButton.OnClick([&program] { ClickDayFetch(program); });
  view.cancelFetchButton.OnClick([&program] { CancelDayFetch(program); });
}

}  // namespace pk
