/*
 * Builds the 计划回测 window's controls and replays the plans on the job runner, off the window's
 * thread. Start checks and sets running_ under mutex_, makes a fresh stop_source and hands Replay
 * copies of the range, bet and stop token. Replay ends either in Show, which refills the table and
 * tick list, or in Finish with the reason. Each return of Replay, and a failed job start, ends in
 * Finish, the one place running_ goes back to false and idle_ is notified; WaitForReplay and the
 * destructor rely on that. result_, planNames_ and ticked_ are shared with the chart side under
 * mutex_.
 */
#include "presenters/backtest_window.h"

#include <algorithm>
#include <cmath>

#include "base/job_runner.h"
#include "base/numbers.h"
#include "plans/bet_plan.h"
#include "presenters/backtest_table.h"
#include "presenters/draw_range_choice.h"
#include "presenters/sort_report_list.h"
#include "store/draw_archive_intake.h"
#include "widgets/ui_models.h"

namespace pk {

namespace {

// Every control goes into one of these three areas: the range controls, the bet settings, and the
// run controls with the message line.
constexpr char kRangeArea[] = "top/range";
constexpr char kBetArea[] = "top/bet";
constexpr char kRunArea[] = "top/run";

// The bet plan generator's own choices and amounts.
constexpr int kNumbersChoices = 9;
// The 期数 choice offers 1 to 20 and starts at 10. The defaults below are texts because they fill
// edit boxes that Start parses again on each click.
constexpr int kPeriodsChoices = 20;
constexpr int kDefaultPeriods = 10;
constexpr const char* kDefaultFactor = "2";
constexpr const char* kDefaultStake = "100";
constexpr const char* kDefaultLastN = "1000";

// Gives the items "1" to `last`, each valued with its own number, so {"3", 3} is the third; a
// `last` below 1 gives no items.
std::vector<ComboItem> NumberedItems(int last) {
  std::vector<ComboItem> items;
  for (int i = 1; i <= last; ++i) items.push_back({std::to_string(i), i});
  return items;
}

// Both date boxes start at the operator's day, so choosing 日期范围 without editing asks for that one
// day. The combo's values are DrawRange::Kind numbers, which Start casts back.
void AddRangeControls(UiWindow& window, const std::string& today) {
  window.Add<LabelModel>("标签_范围", "范围：", kRangeArea);
  auto& range = window.Add<ComboModel>(kBacktestRangeChoice, kRangeArea);
  range.SetItems(DrawRangeItems());
  range.Select(DrawRangeIndex(DrawRange::Kind::All));  // "全部": the whole history is what a backtest is for
  window.Add<LabelModel>("标签_最近期数", "最近期数：", kRangeArea);
  window.Add<EditModel>(kBacktestLastNBox, kDefaultLastN, kRangeArea);
  window.Add<LabelModel>("标签_开始日期", "开始日期：", kRangeArea);
  window.Add<EditModel>(kBacktestFirstDayBox, today, kRangeArea);
  window.Add<LabelModel>("标签_结束日期", "结束日期：", kRangeArea);
  window.Add<EditModel>(kBacktestLastDayBox, today, kRangeArea);
}

void AddBetControls(UiWindow& window) {
  window.Add<LabelModel>("标签_号数", "号数：", kBetArea);
  auto& numbers = window.Add<ComboModel>(kBacktestNumbersChoice, kBetArea);
  // Item 0, kBacktestOwnCodes, carries value 0 and items 1 to 9 carry their own numbers. So for
  // every item the index equals the value, and bet.numbers 0 means each plan's own codes.
  std::vector<ComboItem> items = {{kBacktestOwnCodes, 0}};
  for (const ComboItem& item : NumberedItems(kNumbersChoices)) items.push_back(item);
  numbers.SetItems(items);
  numbers.Select(0);
  window.Add<LabelModel>("标签_期数", "期数：", kBetArea);
  auto& periods = window.Add<ComboModel>(kBacktestPeriodsChoice, kBetArea);
  periods.SetItems(NumberedItems(kPeriodsChoices));
  // NumberedItems starts at 1, so the index is the value less one: index 9 selects "10".
  periods.Select(kDefaultPeriods - 1);
  window.Add<LabelModel>("标签_倍数", "倍数：", kBetArea);
  window.Add<EditModel>(kBacktestFactorBox, kDefaultFactor, kBetArea);
  window.Add<LabelModel>("标签_单注金额", "单注金额：", kBetArea);
  window.Add<EditModel>(kBacktestStakeBox, kDefaultStake, kBetArea);
}

void AddRunControls(UiWindow& window) {
  window.Add<ButtonModel>(kBacktestStartButton, ControlKind::Button, "开始", kRunArea);
  // Stop stays disabled until Start enables it, and Finish disables it again.
  window.Add<ButtonModel>(kBacktestStopButton, ControlKind::Button, "停止", kRunArea).SetEnabled(false);
  window.Add<ProgressBarModel>(kBacktestProgress, kRunArea);
  window.Add<LabelModel>(kBacktestMessage, "", kRunArea);
}

void AddLists(UiWindow& window) {
  std::vector<ListColumn> columns;
  // columns.empty() holds only before the first push, so only the first caption, the plan name,
  // gets the wide left-aligned column. Every later caption is numeric and gets 76, right-aligned.
  for (const std::string& caption : BacktestCaptions())
    columns.push_back({caption, columns.empty() ? 160 : 76, columns.empty() ? Align::Left : Align::Right});
  window.Add<ReportListModel>(kBacktestTable, columns, "centre");
  // FillTicks and ToggleTick write the tick mark into column 0 and the plan into column 1 of this
  // list.
  window.Add<ReportListModel>(kBacktestTicks,
                              std::vector<ListColumn>{{"图表", 40, Align::Centre}, {"计划", 160, Align::Left}},
                              "right");
}

}  // namespace

// Example: periods 101 and 220, result.draws 120 and 35 plans give
// "回测完成：第101期至第220期，共120期，35个计划。".
std::string BacktestDoneText(const ReplayResult& result, int64_t firstPeriod, int64_t lastPeriod) {
  return "回测完成：第" + std::to_string(firstPeriod) + "期至第" + std::to_string(lastPeriod) + "期，共" +
         std::to_string(result.draws) + "期，" + std::to_string(result.plans.size()) + "个计划。";
}

// The pointer is captured without ownership, so the archive must outlive the reader. With null,
// every call opens the archive under `home` anew and reads from it.
BacktestDrawReader ArchiveDrawReader(DrawArchive* open, std::string home) {
  return [open, home = std::move(home)](const DrawRange& range) {
    return open ? open->Read(range) : OpenDrawArchive(home)->Read(range);
  };
}

// today_() is called here once for the date boxes' start text, and again on each Start. The
// handlers below capture this, which is why the destructor empties them.
BacktestWindow::BacktestWindow(UiRegistry& registry, JobRunner& jobs, BacktestDrawReader readDraws,
                               std::function<std::string()> today, BacktestSourcesReader readSources)
    : window_(registry.AddWindow(kBacktestWindowName, kBacktestWindow)),
      jobs_(jobs),
      readDraws_(std::move(readDraws)),
      today_(std::move(today)),
      readSources_(std::move(readSources)) {
  AddRangeControls(window_, today_());
  AddBetControls(window_);
  AddRunControls(window_);
  AddLists(window_);
  window_.Get<ButtonModel>(kBacktestStartButton).OnClick([this] { Start(); });
  window_.Get<ButtonModel>(kBacktestStopButton).OnClick([this] { Stop(); });
  window_.Get<ReportListModel>(kBacktestTable).OnColumnClick([this](int column) { SortBy(column); });
  window_.Get<ReportListModel>(kBacktestTicks).OnItemClick([this](int item, int button) {
    // Only button 1 toggles a tick; clicks with other buttons do nothing.
    if (button == 1) ToggleTick(item);
  });
  // Closing the window stops its replay; the table stays for the next opening.
  window_.Model().OnCloseRequest([this] {
    // Stop only requests the stop and does not wait, so closing never blocks the window's thread;
    // returning true lets the close go on.
    Stop();
    return true;
  });
}

// The order matters. The replay is asked to stop, then awaited until Finish clears running_, and
// only then are the handlers emptied. This way neither the job nor a click reaches a destroyed
// controller.
BacktestWindow::~BacktestWindow() {
  Stop();
  WaitForReplay();
  // The registry outlives this controller: its controls call nothing of it any more.
  window_.Get<ButtonModel>(kBacktestStartButton).OnClick({});
  window_.Get<ButtonModel>(kBacktestStopButton).OnClick({});
  window_.Get<ReportListModel>(kBacktestTable).OnColumnClick({});
  window_.Get<ReportListModel>(kBacktestTicks).OnItemClick({});
  window_.Model().OnCloseRequest({});
}

void BacktestWindow::Open() {
  window_.Model().Show();
  window_.Model().BringToFront();
}

void BacktestWindow::Start() {
  // Every control is read before mutex_ is taken. An empty range selection reads as the kind
  // valued 0, and an empty 期数 as kDefaultPeriods.
  const DrawRangeReading range = ReadDrawRange(
      static_cast<DrawRange::Kind>(window_.Get<ComboModel>(kBacktestRangeChoice).SelectedValue().value_or(0)),
      window_.Get<EditModel>(kBacktestLastNBox).Text(), window_.Get<EditModel>(kBacktestFirstDayBox).Text(),
      window_.Get<EditModel>(kBacktestLastDayBox).Text(), today_());
  const BetAmounts amounts = ReadBetAmounts(window_.Get<EditModel>(kBacktestFactorBox).Text(),
                                            window_.Get<EditModel>(kBacktestStakeBox).Text());
  std::unique_lock lock(mutex_);
  // A click while a replay runs does nothing. The check and the setting of running_ below happen
  // under one lock, so two Starts cannot both pass.
  if (running_) return;
  // The range's refusal comes first: with "abc" in the last-N box and a bad stake, only
  // kRangeCountExpected is shown. An empty range.range always brings a non-empty refusal and a
  // return here, so *range.range below is set.
  const std::string refusal = !range.range ? range.refusal : amounts.refusal;
  if (!refusal.empty()) {
    // The lock is released before the label is set, so no control call runs while mutex_ is held,
    // as in Finish.
    lock.unlock();
    window_.Get<LabelModel>(kBacktestMessage).SetText(refusal);
    return;
  }
  BetSettings bet;
  bet.numbers = window_.Get<ComboModel>(kBacktestNumbersChoice).SelectedValue().value_or(0);
  bet.periods = window_.Get<ComboModel>(kBacktestPeriodsChoice).SelectedValue().value_or(kDefaultPeriods);
  bet.factor = amounts.factor;
  bet.stake = amounts.stake;
  running_ = true;
  // A stop_source stays stopped once requested, so each replay needs a new one. Making it under
  // the lock lets Stop reach this run's source.
  stop_ = std::stop_source{};
  const std::stop_token stop = stop_.get_token();
  lock.unlock();

  // The buttons, bar and message are set before the job starts; Finish puts the buttons back.
  window_.Get<ButtonModel>(kBacktestStartButton).SetEnabled(false);
  window_.Get<ButtonModel>(kBacktestStopButton).SetEnabled(true);
  window_.Get<ProgressBarModel>(kBacktestProgress).SetValue(0);
  window_.Get<LabelModel>(kBacktestMessage).SetText(kBacktestRunning);
  try {
    // The lambda captures copies of the range, the bet and the token, so the job reads no control.
    jobs_.Start([this, range = *range.range, bet, stop] { Replay(range, bet, stop); });
  } catch (const std::exception& error) {  // no thread for the job
    // Finish here resets the buttons and running_ just as a failed replay would.
    Finish(std::string(kBacktestFailed) + error.what());
  }
}

void BacktestWindow::Stop() {
  std::lock_guard lock(mutex_);
  // A request, not a wait: running_ stays true until the replay reaches Finish. With no replay
  // running, nothing happens.
  if (running_) stop_.request_stop();
}

bool BacktestWindow::Running() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void BacktestWindow::WaitForReplay() {
  std::unique_lock lock(mutex_);
  // Returns at once when idle, else sleeps until Finish notifies idle_. It must not run on the
  // replay's own thread, which could never reach Finish while waiting.
  idle_.wait(lock, [this] { return !running_; });
}

// Runs on a job-runner thread. The outer catch turns any exception not handled inside into a
// kBacktestFailed message.
void BacktestWindow::Replay(DrawRange range, BetSettings bet, std::stop_token stop) {
  try {
    std::vector<ArchivedDraw> draws;
    try {
      // A StoreError is caught apart from other failures, so the message says the archive could
      // not be read.
      draws = readDraws_(range);
    } catch (const StoreError& error) {
      return Finish(kBacktestUnreadable + std::string(error.what()));
    }
    // Fewer than kFewestReplayDraws draws end the replay without touching the table or chart.
    if (draws.size() < kFewestReplayDraws) return Finish(kBacktestTooFew);
    // The sources are taken now, on the job thread, as they stand when the replay starts; without
    // a reader the replay gets empty sources.
    const ReplaySources sources = readSources_ ? readSources_() : ReplaySources{};
    auto& bar = window_.Get<ProgressBarModel>(kBacktestProgress);
    int shown = 0;
    auto result = std::make_shared<ReplayResult>(ReplayPlans(
        draws, bet, sources,
        [&bar, &shown](double share) {
          // The bar is set only when the whole percent changes: shares 0.4212 and 0.4287 both
          // floor to 42, so the second call skips SetValue.
          const int percent = static_cast<int>(std::floor(share * 100));
          if (percent != shown) bar.SetValue(shown = percent);
        },
        stop));
    // A stop that arrives after ReplayPlans has returned still discards the result.
    if (result->stopped || stop.stop_requested()) return Finish(kBacktestStopped);
    // The periods of the first and last draws read go into the done text.
    Show(std::move(result), draws.front().period, draws.back().period);
  } catch (const std::exception& error) {
    Finish(std::string(kBacktestFailed) + error.what());
    // Finish has already shown the message and cleared running_ before the rethrow, so waiters
    // wake.
    throw;  // the job runner logs it
  }
}

// Runs on the job thread. It replaces the table rows, planNames_ and result_ together under
// mutex_, so ChartSeries never sees them half-built.
void BacktestWindow::Show(std::shared_ptr<const ReplayResult> result, int64_t firstPeriod, int64_t lastPeriod) {
  // The text is made before the lock, since it needs only the result.
  const std::string done = BacktestDoneText(*result, firstPeriod, lastPeriod);
  {
    std::lock_guard lock(mutex_);
    auto& table = window_.Get<ReportListModel>(kBacktestTable);
    table.DeleteAll();
    planNames_.clear();
    for (auto& row : BacktestRows(*result)) {
      // The name is copied before the row is moved into the table. planNames_ thus follows
      // BacktestRows' order, which ChartSeries pairs by index with result_->plans.
      planNames_.push_back(row.front());
      table.SetItemTexts(table.InsertItem(), std::move(row));
    }
    // Ticks follow the plans by name; a table where none of them is gets the first few.
    const bool keepsTicks = std::any_of(planNames_.begin(), planNames_.end(),
                                        [this](const std::string& plan) { return ticked_.count(plan) > 0; });
    // Example: ticked {A, B} and a new table with B and C keeps {A, B}, and A just has no row. A
    // table with neither A nor B gets its first five plans ticked.
    if (!keepsTicks) {
      ticked_.clear();
      for (size_t i = 0; i < planNames_.size() && i < static_cast<size_t>(kBacktestFirstTicks); ++i)
        ticked_.insert(planNames_[i]);
    }
    result_ = std::move(result);
    // The new rows are in replay order, so no column counts as sorted and the next caption click
    // sorts ascending.
    sortColumn_ = -1;
    // FillTicks runs under the lock Show holds, since it reads planNames_ and ticked_.
    FillTicks();
  }
  window_.Get<ProgressBarModel>(kBacktestProgress).SetValue(100);
  // Called outside the lock because the callback may call ChartSeries, which takes mutex_ again.
  ChartChanged();
  // Last: once the replay is over, its job touches this controller no more.
  Finish(done);
}

void BacktestWindow::Finish(const std::string& message) {
  // The controls are set before running_ is cleared, so a waiter in the destructor wakes only
  // after the job's last control call here. notify_all wakes every waiter, the destructor and any
  // WaitForReplay.
  window_.Get<LabelModel>(kBacktestMessage).SetText(message);
  window_.Get<ButtonModel>(kBacktestStopButton).SetEnabled(false);
  window_.Get<ButtonModel>(kBacktestStartButton).SetEnabled(true);
  std::lock_guard lock(mutex_);
  running_ = false;
  idle_.notify_all();
}

void BacktestWindow::FillTicks() {
  // Rows follow planNames_, so a tick-list index is a plan index, which ToggleTick relies on.
  auto& ticks = window_.Get<ReportListModel>(kBacktestTicks);
  ticks.DeleteAll();
  for (const std::string& plan : planNames_)
    ticks.SetItemTexts(ticks.InsertItem(), {ticked_.count(plan) ? kBacktestTick : "", plan});
}

void BacktestWindow::SortBy(int column) {
  std::lock_guard lock(mutex_);
  // A click on the sorted column flips the direction; any other column sorts ascending. Only the
  // table's rows move: planNames_, the tick list and the chart keep replay order. Column 0 sorts
  // as text, the rest as numbers.
  sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
  sortColumn_ = column;
  SortReportList(window_.Get<ReportListModel>(kBacktestTable), column, sortAscending_, false,
                 column == 0 ? kSortText : kSortNumeric);
}

void BacktestWindow::ToggleTick(int item) {
  {
    std::lock_guard lock(mutex_);
    // An item outside planNames_, such as a click on an empty list, is ignored.
    if (item < 0 || item >= static_cast<int>(planNames_.size())) return;
    const std::string& plan = planNames_[item];
    // erase returns 0 when the plan was not ticked, and then it gets ticked.
    if (!ticked_.erase(plan)) ticked_.insert(plan);
    window_.Get<ReportListModel>(kBacktestTicks).SetItemText(item, 0, ticked_.count(plan) ? kBacktestTick : "");
  }
  // Called after the lock is released, for the same reason as in Show.
  ChartChanged();
}

std::vector<BacktestSeries> BacktestWindow::ChartSeries() const {
  std::lock_guard lock(mutex_);
  std::vector<BacktestSeries> series;
  if (!result_) return series;
  // Pairs planNames_[i] with result_->plans[i] up to the shorter of the two, in replay order
  // whatever the table's sort. The result is empty before any replay has been shown.
  for (size_t i = 0; i < planNames_.size() && i < result_->plans.size(); ++i)
    if (ticked_.count(planNames_[i])) series.push_back({planNames_[i], result_->plans[i].profitPath});
  return series;
}

// The callback is replaced under mutex_, so ChartChanged on the job thread never reads it while it
// changes.
void BacktestWindow::OnChartChanged(std::function<void()> changed) {
  std::lock_guard lock(mutex_);
  chartChanged_ = std::move(changed);
}

void BacktestWindow::ChartChanged() {
  // A copy is taken under the lock and called outside it, so the callback may call ChartSeries or
  // OnChartChanged. It runs on the job thread after Show and on the window's thread after
  // ToggleTick.
  std::function<void()> changed;
  {
    std::lock_guard lock(mutex_);
    changed = chartChanged_;
  }
  if (changed) changed();
}

}  // namespace pk
