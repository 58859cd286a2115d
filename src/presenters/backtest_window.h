#pragma once
// The window "计划回测": which archived draws (today's, the last N, a date range, all),
// the bet settings of the bet plan generator, "开始" and "停止" with a progress bar and a
// message line, the sortable table of the plans and a tick per plan for the chart of
// their cumulative profit. A replay reads the draws and runs on the job runner, never on
// the window's thread; a replay that gives no table (bad input, too few draws, an
// unreadable archive, a stop) says why and leaves the table and chart as they were.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "backtest/replay.h"
#include "store/draw_archive.h"

namespace pk {

class JobRunner;
class UiRegistry;
class UiWindow;

inline constexpr char kBacktestWindowName[] = "BacktestWindow";

// Control names.
inline constexpr char kBacktestRangeChoice[] = "范围";
inline constexpr char kBacktestLastNBox[] = "最近期数框";
inline constexpr char kBacktestFirstDayBox[] = "开始日期框";
inline constexpr char kBacktestLastDayBox[] = "结束日期框";
inline constexpr char kBacktestNumbersChoice[] = "号数";
inline constexpr char kBacktestPeriodsChoice[] = "期数";
inline constexpr char kBacktestFactorBox[] = "倍数框";
inline constexpr char kBacktestStakeBox[] = "单注金额框";
inline constexpr char kBacktestStartButton[] = "按钮_开始";
inline constexpr char kBacktestStopButton[] = "按钮_停止";
inline constexpr char kBacktestProgress[] = "进度条_回测";
inline constexpr char kBacktestMessage[] = "标签_消息";
inline constexpr char kBacktestTable[] = "超级列表框_回测";
inline constexpr char kBacktestTicks[] = "超级列表框_图表";

inline constexpr const char* kBacktestRunning = "正在回测…";
inline constexpr const char* kBacktestFailed = "回测出错：";
inline constexpr const char* kBacktestTick = "√";
// The 号数 item that buys each plan's own codes.
inline constexpr const char* kBacktestOwnCodes = "按计划";
// Plans ticked when none of the ticked ones is in a new table (the first replay).
inline constexpr int kBacktestFirstTicks = 5;

// "回测完成：第P1期至第P2期，共N期，M个计划。"
std::string BacktestDoneText(const ReplayResult& result, int64_t firstPeriod, int64_t lastPeriod);

// Reads the draws of a range; throws StoreError when the archive cannot be read.
using BacktestDrawReader = std::function<std::vector<ArchivedDraw>(const DrawRange&)>;

// Reads from the program's open archive; without one (it could not be opened at start),
// opens the data folder's archive again for each read, so the message says why it fails.
BacktestDrawReader ArchiveDrawReader(DrawArchive* open, std::string home);

// What the replay needs besides the draws (the companion library, the trend records, the
// distances), taken when a replay starts.
using BacktestSourcesReader = std::function<ReplaySources()>;

// One ticked plan's cumulative profit over the periods.
struct BacktestSeries {
  std::string plan;  // as the table names it
  std::vector<ProfitPoint> points;
};

class BacktestWindow {
 public:
  // Registers the window with its controls in their idle state. `today` gives the
  // operator's day ("YYYY-MM-DD"). Without `readSources` only the kill formulas and the sky
  // jump plans are replayed.
  BacktestWindow(UiRegistry& registry, JobRunner& jobs, BacktestDrawReader readDraws,
                 std::function<std::string()> today, BacktestSourcesReader readSources = {});
  // Stops a running replay and waits for it.
  ~BacktestWindow();
  BacktestWindow(const BacktestWindow&) = delete;
  BacktestWindow& operator=(const BacktestWindow&) = delete;

  UiWindow& window() const { return window_; }
  void Open();

  // What the window's controls do.
  void Start();                     // "开始"
  void Stop();                      // "停止"
  void SortBy(int column);          // a click on a caption: ascending, then the other way
  void ToggleTick(int item);        // a click on a plan of the tick list

  bool Running() const;
  void WaitForReplay();

  // The ticked plans' profit paths, in the table's first order.
  std::vector<BacktestSeries> ChartSeries() const;
  // Called, from any thread, after the chart's series changed. Empty removes it.
  void OnChartChanged(std::function<void()> changed);

 private:
  void Replay(DrawRange range, BetSettings bet, std::stop_token stop);
  void Show(std::shared_ptr<const ReplayResult> result, int64_t firstPeriod, int64_t lastPeriod);
  void Finish(const std::string& message);
  void FillTicks();
  void ChartChanged();

  UiWindow& window_;
  JobRunner& jobs_;
  BacktestDrawReader readDraws_;
  std::function<std::string()> today_;
  BacktestSourcesReader readSources_;

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  bool running_ = false;
  std::stop_source stop_;
  std::shared_ptr<const ReplayResult> result_;  // the replay the table shows
  std::vector<std::string> planNames_;          // its plans, in its order
  std::set<std::string> ticked_;
  std::function<void()> chartChanged_;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
};

}  // namespace pk
