/*
 * Builds the 演算极限 window and runs two kinds of work on its own JobRunner: a history update that
 * fills the staging store, and a computation with one job per table of the ticked kinds. Each job
 * waits for desk.drawLock on its worker through StoppableDrawLock, so jobs queue behind each other
 * and behind the main window's work. state_ is shared by the jobs and the timer ticks: run
 * counters let a stopped job reset labels only when no later run has started, and progress
 * counters feed the bars. Open must have opened both stores before either button does anything.
 */
#include "presenters/extremes_window.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "widgets/platform.h"
#include "companion_client/companion_library.h"
#include "presenters/desk.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "settings/settings_file.h"
#include "store/draw_store.h"
#include "store/record_set.h"
#include "store/staging_file.h"
#include "store/statements.h"
#include "store/store_reads.h"
#include "workshop/extremes_jobs.h"
#include "store/draw_archive_intake.h"
#include "workshop/history_update.h"
#include "workshop/stoppable_lock.h"

namespace pk {

namespace {

constexpr char kIdleUpdateText[] = "演算极限前，请先更新数据库！";
constexpr char kIdleHint[] = "选择组合点击开始演算!在完成之前请勿中断演算!";
constexpr char kAnimationBase[] = "正在演算极限值";


// A percentage with at most two decimals and no trailing zeros ("37.52", "37.5", "100").
std::string PercentText(double x) {
  char buffer[32];
  // For a finite number "%.2f" always writes a dot and two decimals, so the loops strip only
  // those: 0 gives "0.00", then "0".
  std::snprintf(buffer, sizeof buffer, "%.2f", x);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// Adds one check box per ExtremesKind, named by kind.checkBox, and StartComputation finds them by
// the same names. The constructor calls this only when no window of that name is registered yet.
UiWindow& CreateExtremesWindow(UiRegistry& registry) {
  UiWindow& window = registry.AddWindow(kExtremesWindow, "演算极限");
  // The history update box.
  window.Add<LabelModel>(kExtremesUpdateLabel, kIdleUpdateText);
  window.Add<ButtonModel>(kExtremesUpdateButton, ControlKind::Button, "更新");
  window.Add<ProgressBarModel>(kExtremesUpdateBar);
  window.Add<TimerModel>(kExtremesUpdateTimer);
  // The computation box.
  for (const ExtremesKind& kind : ExtremesKinds())
    window.Add<ButtonModel>(kind.checkBox, ControlKind::CheckBox, kind.caption);
  window.Add<ButtonModel>(kExtremesShutDownChoice, ControlKind::CheckBox, "完成后关机");
  window.Add<ButtonModel>(kExtremesStartButton, ControlKind::Button, "开始演算");
  window.Add<LabelModel>(kExtremesHintLabel, kIdleHint);
  window.Add<LabelModel>(kExtremesStatusLabel, "等待开始");
  window.Add<LabelModel>(kExtremesPercentLabel, "");
  window.Add<ProgressBarModel>(kExtremesProgressBar);
  window.Add<TimerModel>(kExtremesAnimationTimer);
  window.Add<TimerModel>(kExtremesProgressTimer);
  // The last three columns have width 0. They hold the table name, column name and combination
  // text that ManualUpdate reads from columns 5 to 7.
  window.Add<ReportListModel>(kExtremesResultList, std::vector<ListColumn>{{"号码组合", 80, Align::Left},
                                                                   {"原极限", 48, Align::Left},
                                                                   {"现极限", 48, Align::Left},
                                                                   {"已更新", 48, Align::Left},
                                                                   {"备注", 157, Align::Left},
                                                                   {"数据表名", 0, Align::Left},
                                                                   {"数据列名", 0, Align::Left},
                                                                   {"组合文本", 0, Align::Left}});
  // The item text "手动更新" is the key the constructor binds ManualUpdate to.
  window.AddMenu({"更新", {"手动更新"}});
  return window;
}

ExtremesControls ExtremesControls::Of(UiWindow& window) {
  // Positional: the controls must follow the order of ExtremesControls' members.
  return {window.Get<ButtonModel>(kExtremesStartButton),
          window.Get<ButtonModel>(kExtremesUpdateButton),
          window.Get<ButtonModel>(kExtremesShutDownChoice),
          window.Get<LabelModel>(kExtremesHintLabel),
          window.Get<LabelModel>(kExtremesStatusLabel),
          window.Get<LabelModel>(kExtremesPercentLabel),
          window.Get<LabelModel>(kExtremesUpdateLabel),
          window.Get<TimerModel>(kExtremesAnimationTimer),
          window.Get<TimerModel>(kExtremesProgressTimer),
          window.Get<TimerModel>(kExtremesUpdateTimer),
          window.Get<ProgressBarModel>(kExtremesProgressBar),
          window.Get<ProgressBarModel>(kExtremesUpdateBar),
          window.Get<ReportListModel>(kExtremesResultList)};
}

// The menu handler keeps a raw pointer, so the caller must keep the returned workshop alive as
// long as the main window's menu can fire.
std::unique_ptr<ExtremesWorkshop> SetUpExtremesWindow(Desk& desk) {
  auto workshop = std::make_unique<ExtremesWorkshop>(desk);
  ExtremesWorkshop* const opened = workshop.get();
  desk.ui().Window(kMainWindow).OnMenu("演算极限", [opened] { opened->Open(); });
  return workshop;
}

ExtremesWorkshop::ExtremesWorkshop(Desk& desk)
    : desk_(desk),
      window_(desk.ui().HasWindow(kExtremesWindow) ? desk.ui().Window(kExtremesWindow)
                                                       : CreateExtremesWindow(desk.ui())),
      controls_(ExtremesControls::Of(window_)) {
  // A window already registered under kExtremesWindow is reused rather than created again. Job
  // failures go to the same log file as the desk's workers.
  jobs_.SetErrorSink(LogErrorsTo(JobErrorLogPath(desk.home)));
  controls_.start.OnClick([this] { StartComputation(); });
  controls_.update.OnClick([this] { StartHistoryUpdate(); });
  window_.OnMenu("手动更新", [this] { ManualUpdate(); });
  controls_.animation.OnTick([this] { TickAnimation(); });
  controls_.progress.OnTick([this] { TickProgress(); });
  controls_.updateProgress.OnTick([this] { TickUpdateProgress(); });
  window_.Model().OnCloseRequest([this] { return CloseRequested(); });
}

ExtremesWorkshop::~ExtremesWorkshop() {
  // Every job captured this, so all are stopped and awaited before the handlers are emptied and
  // the object goes.
  StopJobs();
  WaitForJobs();
  // The handlers point at this object.
  controls_.start.OnClick({});
  controls_.update.OnClick({});
  window_.OnMenu("手动更新", {});
  controls_.animation.OnTick({});
  controls_.progress.OnTick({});
  controls_.updateProgress.OnTick({});
  window_.Model().OnCloseRequest({});
}

bool ExtremesWorkshop::Open() {
  // Opening is refused while AutoMode is non-zero.
  if (desk_.app.AutoMode.load() != 0) {
    desk_.platform.ShowMessage("请先停止自动！", "提示", MessageButtons::Ok);
    return false;
  }
  // The staging file is made sure of before it is opened. Each store is opened once, on the first
  // Open, and kept for later ones.
  EnsureStagingFile(desk_.home);
  if (!staging_) staging_ = DrawStore::OpenStaging(desk_.home, &desk_.statements());
  if (!extremes_) extremes_ = DrawStore::OpenExtremes(desk_.home, &desk_.statements());
  window_.Model().Show(true);
  return true;
}

void ExtremesWorkshop::StartComputation() {
  std::vector<std::string> tables;
  for (const ExtremesKind& kind : ExtremesKinds())
    if (window_.Get<ButtonModel>(kind.checkBox).Checked()) tables.insert(tables.end(), kind.tables.begin(), kind.tables.end());
  if (tables.empty()) {
    desk_.platform.ShowMessage("请选选择组合！", "", MessageButtons::Ok);
    return;
  }
  // Returns silently when the stores were never opened; the check comes after the empty-tick
  // message.
  if (!staging_ || !extremes_) return;  // the window was never opened
  ButtonModel& start = controls_.start;
  start.SetCaption("演算中..");
  start.SetEnabled(false);
  controls_.hint.SetText(kAnimationBase);
  controls_.animation.SetPeriod(600);
  // The jobs start at once and wait for DrawLock on their own threads, behind a running
  // history update or the main window's work.
  const uint64_t run = ++state_.computationRun;
  {
    // The new run number lets jobs of an earlier run tell that they are stale. Every id is listed
    // before any job starts, so the list is whole when the first one runs.
    std::lock_guard lock(state_.jobsMutex);
    state_.pendingJobs.clear();
    for (size_t id = 0; id < tables.size(); ++id) state_.pendingJobs.push_back(static_cast<int>(id));
  }
  // The per-run flags are cleared for the new run before its jobs start.
  state_.nothingToCompute = false;
  state_.tableUnread = false;
  state_.computedOnSnapshot = false;
  state_.snapshotReplaced = false;
  for (size_t id = 0; id < tables.size(); ++id) {
    // Each job gets its own copy of its table name and of the run number.
    jobs_.Start([this, id, run, table = tables[id]](std::stop_token stop) {
      RunComputationJob(static_cast<int>(id), run, table, stop);
    });
  }
}

void ExtremesWorkshop::StartHistoryUpdate() {
  if (!staging_) return;  // the window was never opened
  controls_.updateStatus.SetText("正在获取数据...");
  // The job reads the last stored period itself once it holds DrawLock, after any update or
  // trim before it.
  const uint64_t run = ++state_.updateRun;
  // The run number lets a stopped update tell whether a later one has started since.
  jobs_.Start([this, run](std::stop_token stop) { RunHistoryUpdate(run, stop); });
}

namespace {

// The staging file cannot take the draws (damaged, locked by another program, disk full).
constexpr char kStagingNotWritten[] = "开奖数据无法写入数据库，请稍后重新更新！";

// The update's labels and timer back to where they stand when no update runs.
void EndUpdateLabels(ExtremesControls& controls, const std::string& updateText) {
  // Used by every end of an update except the finished progress tick, which does the same itself.
  controls.updateProgress.SetPeriod(0);
  controls.updateStatus.SetText(updateText);
  controls.updateBar.SetValue(0);
}

// A table that could not be read: the staging table stays whole for the next computation.
constexpr char kExtremesUnread[] = "极限数据库无法读取，开奖数据已保留，请稍后重新演算！";

// The computation's controls in their idle state, with `status` in 透明标签2.
void ShowComputationIdle(ExtremesControls& controls, const std::string& status) {
  // Re-enables the start button and sets both timers to period 0, with the percent blank and the
  // bar at 0.
  controls.start.SetEnabled(true);
  controls.start.SetCaption("开始演算");
  controls.animation.SetPeriod(0);
  controls.progress.SetPeriod(0);
  controls.hint.SetText(kIdleHint);
  controls.status.SetText(status);
  controls.percent.SetText("");
  controls.progressBar.SetValue(0);
}

}  // namespace

void ExtremesWorkshop::RunComputationJob(int jobId, uint64_t run, const std::string& table, std::stop_token stop) {
  // A stopped job may have touched the timers or labels after the window set them idle.
  auto stopped = [&] {
    // Only when the job's run is still the latest: a stopped old job leaves a newer run's labels
    // alone.
    if (state_.computationRun == run) ShowComputationIdle(controls_, "等待开始");
  };
  StoppableDrawLock lock(desk_.drawLock, stop);
  // Without the lock, after a stop while waiting, nothing was computed.
  if (!lock.Held()) return stopped();
  LabelModel& status = controls_.status;
  // The first callback starts the progress timer at period 300 and shows 正在读取数据; the second passes
  // any status text through.
  const ExtremesJobProgress progress{[this, &status] {
                                       controls_.progress.SetPeriod(300);
                                       status.SetText("正在读取数据");
                                     },
                                     [&status](const std::string& text) { status.SetText(text); }};
  const ExtremesJobResult result = RunExtremesJob({*staging_, *extremes_}, state_, jobId, table, progress, stop);
  ReportListModel& list = controls_.results;
  // Rows are listed even for a stopped job, so what it found before the stop stays visible.
  for (const std::vector<std::string>& row : result.resultRows) list.SetItemTexts(list.InsertItem(), row);
  if (result.stopped) return stopped();
  if (result.foundNoDraws) desk_.platform.ShowMessage("没有可演算的开奖数据！", "", MessageButtons::Ok);
  // Only the job that RunExtremesJob marks last finishes the run, still holding DrawLock, which is
  // released when `lock` goes at return.
  if (result.last) FinishComputationJobs();
}

void ExtremesWorkshop::FinishComputationJobs() {
  // The controls go idle before the outcome is judged, so every outcome below leaves them idle.
  ShowComputationIdle(controls_, "演算结束！");
  switch (FinishComputation(*staging_, state_)) {
    case FinishStep::NothingComputed:
      return;
    case FinishStep::TableUnread:
      desk_.platform.ShowMessage(kExtremesUnread, "", MessageButtons::Ok);
      return;
    case FinishStep::Done:
      break;
  }
  // With 完成后关机 checked, the computer is shut down and the program ended, with no message and no
  // last-update record.
  if (controls_.shutDownAfter.Checked()) {
    desk_.platform.ShutDownComputer();
    desk_.platform.EndProgram();
    return;
  }
  desk_.platform.ShowMessage("演算结束，请查看记录框中是否有未更新的极限请右击手动更新！", "", MessageButtons::Ok);
  // Only a run that ends in Done with no shutdown records the last update, in the data folder's
  // settings file.
  RecordLastUpdate(desk_.app.Clock, desk_.sources.webTime, [this] { return desk_.platform.ComputerClock(); },
                   SettingsFilePath(desk_.home));
}

void ExtremesWorkshop::RunHistoryUpdate(uint64_t run, std::stop_token stop) {
  using End = HistoryUpdateResult::End;
  StoppableDrawLock lock(desk_.drawLock, stop);
  // A stop while waiting for the lock resets the labels only for the latest update.
  if (!lock.Held()) {
    if (state_.updateRun == run) EndUpdateLabels(controls_, kIdleUpdateText);
    return;
  }
  TimerModel& progress = controls_.updateProgress;
  // The sources are: what the companion library's GetOldDate gives for a day; the server time,
  // falling back to the computer clock; a hook that starts the update timer; and the writer that
  // adds each day's words to desk.archive, which may be null.
  const HistoryUpdateSources sources{
      [this](const std::string& day) { return desk_.companion().GetOldDate(day); },
      [this] { return desk_.app.Clock.ServerTime().value_or(desk_.platform.ComputerClock()); },
      [&progress] {
        // Period 1 is set only when the timer is not running yet, so repeated calls leave it as it
        // is.
        if (!progress.Running()) progress.SetPeriod(1);
      },
      [this](const std::vector<std::string>& words, const std::string& day) {
        ArchiveDrawWords(desk_.archive.get(), words, day);
      }};
  const HistoryUpdateResult result = UpdateStagingHistory(staging_.get(), state_, sources, stop);
  switch (result.end) {
    case End::Stopped:
      // A stopped job puts the labels back to idle unless a later update has started.
      if (state_.updateRun == run) EndUpdateLabels(controls_, kIdleUpdateText);
      return;
    // An unreadable staging store and a failed store end the same way: labels idle and
    // kStagingNotWritten shown.
    case End::StagingUnreadable:
    case End::NotStored:
      EndUpdateLabels(controls_, kIdleUpdateText);
      desk_.platform.ShowMessage(kStagingNotWritten, "", MessageButtons::Ok);
      return;
    case End::NoDraws:
      EndUpdateLabels(controls_, kIdleUpdateText);
      desk_.platform.ShowMessage("未找到开奖数据，请稍后再试！", "", MessageButtons::Ok);
      return;
    case End::Done:
      break;
  }
  EndUpdateLabels(controls_, "已获取完毕！");
  // A computation started meanwhile waits for the lock behind this update: its button,
  // animation and hint stay as they are until it has finished.
  if (controls_.start.Caption() == "开始演算") {
    controls_.start.SetEnabled(true);
    controls_.animation.SetPeriod(0);
    controls_.hint.SetText("获取完毕，请演算极限！");
  }
  if (!result.refusedPeriods.empty()) {
    std::string periods;
    // Joins the refused periods with "、": {"101", "102"} gives "101、102".
    for (const std::string& period : result.refusedPeriods) periods += (periods.empty() ? "" : "、") + period;
    desk_.platform.ShowMessage("以下期号的开奖数据含无效号码，已跳过：" + periods, "", MessageButtons::Ok);
  }
}

void ExtremesWorkshop::ManualUpdate() {
  if (!extremes_) return;
  ReportListModel& list = controls_.results;
  // Needs a selected row; with none, or one out of range, nothing happens.
  const int row = list.SelectedItem();
  if (row < 0 || row >= list.ItemCount()) return;
  const std::string table = list.ItemText(row, 5);
  // The update uses the hidden table and column names (columns 5 and 6), the combination text (7)
  // and the 现极限 value (2).
  const StatementResult result = extremes_->Run(UpdateExtreme(table, list.ItemText(row, 6), ExtremesKeyColumn(table),
                                                              list.ItemText(row, 7), list.ItemText(row, 2)));
  // Only a succeeded statement marks 已更新 with "是"; a failure leaves the row as it was.
  if (result == StatementResult::Succeeded) list.SetItemText(row, 3, "是");
}

bool ExtremesWorkshop::CloseRequested() {
  // A caption other than 开始演算 means a computation is running or waiting for the lock. Answering
  // anything but Yes keeps the window open.
  if (controls_.start.Caption() != "开始演算") {
    if (desk_.platform.ShowMessage("软件正在演算数据，确定要强制退出吗？", "", MessageButtons::YesNo) !=
        MessageAnswer::Yes)
      return false;
    // RequestStop reaches every job of jobs_, a history update too, and does not wait for them.
    StopJobs();
    // The window opens idle again; the stopped jobs write nothing more.
    ShowComputationIdle(controls_, "等待开始");
  }
  // The window is only hidden, so the workshop and its stores stay for the next Open.
  window_.Model().SetVisible(false);
  return true;
}

void ExtremesWorkshop::StopJobs() { jobs_.RequestStop(); }

void ExtremesWorkshop::WaitForJobs() { jobs_.WaitIdle(); }

void ExtremesWorkshop::TickAnimation() {
  LabelModel& label = controls_.hint;
  std::string text = label.Text() + ".";
  // Each tick adds a dot; once GbkLength of the text passes 20, the text restarts at
  // kAnimationBase.
  if (GbkLength(text) > 20) text = kAnimationBase;
  label.SetText(text);
}

void ExtremesWorkshop::TickProgress() {
  const double total = state_.progressTotal.load();
  const double counter = state_.progressCounter.load();
  // An empty total reads as no progress rather than a division by zero.
  const double q = total > 0 ? std::round(counter / total * 10000) / 10000 : 0;
  const double x = q * 100;
  // The 1e-9 keeps a product like 0.58 * 100, which is 57.99999999999999 as a double, from
  // truncating to 57.
  controls_.progressBar.SetValue(static_cast<int>(x + 1e-9));
  controls_.percent.SetText(PercentText(x) + "%");
}

void ExtremesWorkshop::TickUpdateProgress() {
  const int64_t total = state_.updateTotal.load();
  // Integer percent: a count of 37 out of a total of 200 gives 3700 / 200 = 18.
  const int64_t position = total > 0 ? state_.updateCount.load() * 100 / total : 0;
  // At 100 the tick itself ends the update's display: the timer is set to period 0, the done text
  // shown and the bar put back to 0.
  if (position == 100) {
    controls_.updateProgress.SetPeriod(0);
    controls_.updateStatus.SetText("已获取完毕！");
    controls_.updateBar.SetValue(0);
    return;
  }
  controls_.updateBar.SetValue(static_cast<int>(position));
}

}  // namespace pk
