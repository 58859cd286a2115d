#pragma once
// The extremes window ("演算极限"): its control models, and the workshop behind it that
// updates the staging history and computes the stored extremes on worker threads.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "base/job_runner.h"
#include "workshop/workshop_state.h"

namespace pk {

struct Desk;
class ExtremesWorkshop;
class UiRegistry;
class UiWindow;
class DrawStore;
class ButtonModel;
class LabelModel;
class TimerModel;
class ProgressBarModel;
class ReportListModel;

inline constexpr char kExtremesWindow[] = "ExtremesWindow";
inline constexpr char kExtremesStartButton[] = "按钮_开始演算";
inline constexpr char kExtremesUpdateButton[] = "按钮_演算极限更新";
inline constexpr char kExtremesShutDownChoice[] = "选择框_完成后关机";
inline constexpr char kExtremesHintLabel[] = "透明标签1";
inline constexpr char kExtremesStatusLabel[] = "透明标签2";
inline constexpr char kExtremesPercentLabel[] = "透明标签3";
inline constexpr char kExtremesUpdateLabel[] = "透明标签_更新";
inline constexpr char kExtremesAnimationTimer[] = "时钟1";
inline constexpr char kExtremesProgressTimer[] = "时钟_进度";
inline constexpr char kExtremesUpdateTimer[] = "时钟_更新数据库";
inline constexpr char kExtremesProgressBar[] = "进度条2";
inline constexpr char kExtremesUpdateBar[] = "进度条_更新数据";
inline constexpr char kExtremesResultList[] = "超级列表框1";

// Typed handles to the window's controls, looked up once.
struct ExtremesControls {
  ButtonModel& start;
  ButtonModel& update;
  ButtonModel& shutDownAfter;
  LabelModel& hint;
  LabelModel& status;
  LabelModel& percent;
  LabelModel& updateStatus;
  TimerModel& animation;
  TimerModel& progress;
  TimerModel& updateProgress;
  ProgressBarModel& progressBar;
  ProgressBarModel& updateBar;
  ReportListModel& results;

  static ExtremesControls Of(UiWindow& window);
};

// The window and every control of the computation and update parts, in their idle state.
UiWindow& CreateExtremesWindow(UiRegistry& registry);

// The program's workshop with its window, and the main window's menu item "演算极限" that
// opens it. The program keeps the workshop for the whole run.
std::unique_ptr<ExtremesWorkshop> SetUpExtremesWindow(Desk& desk);

// One per program run: owns the window's two connections, the workshop state and the job
// threads. Nothing the window's controls call waits for DrawLock or for a job: the jobs wait
// for the lock on their own threads. Its destructor stops every job and waits for it.
class ExtremesWorkshop {
 public:
  explicit ExtremesWorkshop(Desk& desk);
  ~ExtremesWorkshop();
  ExtremesWorkshop(const ExtremesWorkshop&) = delete;
  ExtremesWorkshop& operator=(const ExtremesWorkshop&) = delete;

  // Refused ("请先停止自动！") while automatic mode runs. Writes the fresh staging file when
  // missing, opens connection 1 (PK10date_new.dll) and 2 (date.dat) and shows the window
  // as a modal dialog.
  bool Open();

  // What the window's controls do.
  void StartComputation();    // "开始演算"
  void StartHistoryUpdate();  // "更新"
  void ManualUpdate();        // "手动更新" on the selected result row
  bool CloseRequested();      // true when the window may close
  void TickAnimation();       // 时钟1
  void TickProgress();        // 时钟_进度
  void TickUpdateProgress();  // 时钟_更新数据库

  // Waits until every started job has ended (the command line, tests, the destructor).
  void WaitForJobs();
  // Asks every running job to stop, newest first, and returns at once; a stopped job ends
  // at its next unit of work and gives DrawLock back.
  void StopJobs();

  Desk& desk() { return desk_; }
  UiWindow& window() { return window_; }
  WorkshopState& state() { return state_; }
  DrawStore* staging() { return staging_.get(); }
  DrawStore* extremes() { return extremes_.get(); }

 private:
  // A computation's job for one table: the computation under DrawLock, its result rows
  // and, for the last job, the finish in the window.
  void RunComputationJob(int jobId, uint64_t run, const std::string& table, std::stop_token stop);
  void FinishComputationJobs();
  // The history update's job: the update under DrawLock, then its outcome in the window.
  void RunHistoryUpdate(uint64_t run, std::stop_token stop);

  Desk& desk_;
  UiWindow& window_;
  ExtremesControls controls_;
  WorkshopState state_;
  std::unique_ptr<DrawStore> staging_;   // connection 1
  std::unique_ptr<DrawStore> extremes_;  // connection 2
  // The computation and update jobs; listed last, so that they end before the stores go.
  JobRunner jobs_;
};

}  // namespace pk
