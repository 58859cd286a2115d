#include "acquire/day_fetch.h"

#include <mutex>
#include <vector>

#include "acquire/draw_checks.h"
#include "acquire/draw_intake.h"
#include "app/analysis_pass.h"
#include "companion_client/companion_library.h"
#include "model/draw_history.h"
#include "widgets/platform.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/text.h"
#include "base/time.h"

namespace pk {

namespace {

UiWindow& Main(Program& program) { return program.ui().Window("MainWindow"); }

void EnableFetchButtons(UiWindow& main, bool enabled) {
  main.Get<ButtonModel>("按钮_获取数据").SetEnabled(enabled);
  main.Get<ButtonModel>("按钮_自动").SetEnabled(enabled);
  main.Get<ButtonModel>(kCancelFetchButton).SetVisible(!enabled);
}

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

// One source of the day answer as the user sees it named.
struct DaySource {
  bool bulletinPages;
  std::string name;  // "开奖公告页（http://...）"
};

std::vector<DaySource> DaySources(const Program& program) {
  return {{true, std::string(kBulletinPagesName) + "（" + program.sources.bulletin + "）"},
          {false, std::string(kDrawPageName) + "（" + program.sources.drawPage + "）"}};
}

// Why a source gave no usable answer, when the library did not say.
std::string UnsaidReason(const std::string& answer) {
  return answer.empty() ? "没有回答" : "开奖数据不完整或有误";
}

// The bulletin pages first, the draw page when they give nothing usable. With `failures`
// (the day fetch), the status bar names the source being tried, every source that gave
// nothing is listed there with why, and a cancel ends the fetch before the next source.
std::string DayAnswer(Program& program, std::vector<std::string>* failures = nullptr) {
  StatusBarModel& status = Main(program).Get<StatusBarModel>("状态条1");
  for (const DaySource& source : DaySources(program)) {
    std::string reason;
    std::string* why = failures ? &reason : nullptr;
    if (failures) {
      if (FetchCancelled(program)) return {};
      status.SetPartText(0, "正在从" + source.name + "获取数据……");
    }
    std::string answer = source.bulletinPages ? program.companion().GetOldDate2(why) : program.companion().GetOldDate1(why);
    if (IsValidDayAnswer(answer)) return answer;
    if (failures) failures->push_back(source.name + "：" + (reason.empty() || !answer.empty() ? UnsaidReason(answer) : reason));
  }
  return {};
}

// The day fetch's rebuild: an emptied history, the answer loaded, the full pass. The caller
// holds the draw lock.
void LoadFetchedDay(Program& program, const std::string& answer) {
  ResetHistory(program);
  program.plans.ChampionGapSeries.clear();
  Main(program).Get<EditModel>("开奖结果框").SetText("");
  LoadDayAnswer(program, answer);
  RunFull(program);
}

}  // namespace

void ClickDayFetch(Program& program) {
  if (program.app.AutoMode == 1) {
    program.platform.ShowMessage("请先停止自动！", "提示", MessageButtons::Ok);
    return;
  }
  UiWindow& main = Main(program);
  // The date box names the day's log file; a date that does not exist is sent back to
  // be corrected before anything is fetched. Empty is fine: the server's date is used.
  const std::string date = main.Get<EditModel>("日期框").Text();
  if (!date.empty() && !ParseDateText(date)) {
    program.platform.ShowMessage(kDateExpected, "提示", MessageButtons::Ok);
    return;
  }
  EnableFetchButtons(main, false);
  main.Get<EditModel>("开奖结果框").SetText("");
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
  Main(program).Get<StatusBarModel>("状态条1").SetPartText(0, kDayFetchCancelling);
}

void RunDayFetch(Program& program) {
  UiWindow& main = Main(program);
  StatusBarModel& status = main.Get<StatusBarModel>("状态条1");
  std::vector<std::string> failures;
  {
    std::unique_lock lock(program.drawLock);
    // The history is emptied under the lock, so that a feed step still running after
    // automatic mode stopped can never interleave with the reset.
    ResetHistory(program);
    program.plans.ChampionGapSeries.clear();
    main.Get<EditModel>("开奖结果框").SetText("");

    if (!main.Get<ButtonModel>("单选框_冠军").Checked()) {
      // The period mode has no source of its own: nothing is loaded and no pass runs.
      EndFetchRun(program);
      status.SetPartText(0, kPeriodModeUnsupported);
      EnableFetchButtons(main, true);
      return;
    }
    const std::string answer = DayAnswer(program, &failures);
    const bool cancelled = EndFetchRun(program);
    if (!answer.empty() && !cancelled) {
      status.SetPartText(0, "");
      LoadDayAnswer(program, answer);
      EnableFetchButtons(main, true);
      RunFull(program);
      return;
    }
    EnableFetchButtons(main, true);
    if (cancelled) {
      // The user's own choice: said where the fetch was shown, without a question.
      status.SetPartText(0, kDayFetchCancelled);
      return;
    }
    status.SetPartText(0, std::string(kDayFetchFailedShort) + Join(failures, "；"));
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
  StatusBarModel& status = Main(program).Get<StatusBarModel>("状态条1");
  if (const std::optional<int> appended = AppendDayAnswerAfter(program, answer)) {
    if (*appended == 0) return;
    RunIncremental(program);
    status.SetPartText(0, kGapBridged + std::to_string(*appended) + "期开奖数据！");
  } else {
    LoadFetchedDay(program, answer);
    status.SetPartText(0, kGapReloaded);
  }
}

void SetUpDayFetch(Program& program) {
  Main(program).Get<ButtonModel>("按钮_获取数据").OnClick([&program] { ClickDayFetch(program); });
  Main(program).Get<ButtonModel>(kCancelFetchButton).OnClick([&program] { CancelDayFetch(program); });
}

}  // namespace pk
