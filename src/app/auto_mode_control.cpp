/*
 * Drives automatic mode. The button turns it on and off, and while it is on, a one-second timer
 * counts down toward the next draw and starts a live feed step when the countdown runs out.
 */
#include "app/auto_mode_control.h"

#include "app/bulletin_reads.h"
#include "app/live_feed_job.h"
#include "presenters/acquire_view.h"
#include "widgets/platform.h"

namespace pk {

void ScheduleNextDraw(Program& program, bool withBulletin) {
  if (withBulletin) FetchBulletin(program);
  RestartCountdown(program.app.Clock, program.stats.Countdown);
}

void ToggleAutoMode(Program& program) {
  AcquireView& view = program.acquireView();
  // The toggle is refused in both directions while the results box is empty.
  if (view.ResultsEmpty()) {
    program.platform.ShowMessage("请先获取数据！", "提示", MessageButtons::Ok);
    return;
  }
  if (program.app.AutoMode == 1) {
    view.countdownTimer.SetPeriod(0);
    view.ShowAutoMode(false);
    program.app.AutoMode = 0;
  } else {
    program.app.AutoMode = 1;
    view.ShowAutoMode(true);
    // The bulletin is read before the timer starts, so the first tick already counts from the
    // refreshed server clock.
    ScheduleNextDraw(program, true);
    view.countdownTimer.SetPeriod(1000);
  }
}

void CountdownTick(Program& program) {
  if (const std::optional<int32_t> left = CountDown(program.stats.Countdown))
    program.acquireView().ShowCountdown(*left);
  else
    StartLiveFeedStep(program);
}

void SetUpAutoMode(Program& program) {
  AcquireView& view = program.acquireView();
  view.autoButton.OnClick([&program] { ToggleAutoMode(program); });
  view.countdownTimer.OnTick([&program] { CountdownTick(program); });
}

}  // namespace pk
