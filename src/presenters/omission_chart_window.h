#pragma once
// The omission chart window "遗漏走势": the omission of a champion number, a position or a
// combination of two to nine codes after every archived draw of a range, the longest
// droughts with their periods, and the lengths of the droughts against the stored extreme
// and the warning distance.
//
// The window's controls are registered when it is first opened. Its series is read from
// the draw archive and computed on a job thread; the finished chart is published as one
// read-only result (Chart()) that the Qt view draws, and its texts go into the controls.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/job_runner.h"
#include "base/time.h"
#include "model/records.h"
#include "stats/omission_series.h"
#include "store/draw_archive.h"

namespace pk {

class UiRegistry;
class UiWindow;

inline constexpr char kOmissionChartWindow[] = "OmissionChartWindow";
inline constexpr char kOmissionChartTitle[] = "遗漏走势";
inline constexpr char kOmissionTargetLabel[] = "标签_遗漏目标";
inline constexpr char kOmissionRangeLabel[] = "标签_遗漏范围";
inline constexpr char kOmissionCountLabel[] = "标签_最近期数";
inline constexpr char kOmissionDaysLabel[] = "标签_起始日期";
inline constexpr char kOmissionDaysToLabel[] = "标签_日期至";
inline constexpr char kOmissionTargetEdit[] = "编辑框_遗漏目标";
inline constexpr char kOmissionRangeCombo[] = "组合框_遗漏范围";
inline constexpr char kOmissionCountEdit[] = "编辑框_最近期数";
inline constexpr char kOmissionFirstDayEdit[] = "编辑框_起始日期";
inline constexpr char kOmissionLastDayEdit[] = "编辑框_结束日期";
inline constexpr char kOmissionDrawButton[] = "按钮_绘制遗漏";
inline constexpr char kOmissionMessageLabel[] = "标签_遗漏提示";
inline constexpr char kOmissionSummaryLabel[] = "标签_遗漏统计";
inline constexpr char kOmissionDroughtList[] = "超级列表框_最长遗漏";

// What the window says when it cannot draw.
inline constexpr char kOmissionBadTarget[] =
    "目标无法识别：请输入号码（1-10）、位置（p1-p10）或二至九个不同号码的组合（如 3,7）。";
inline constexpr char kOmissionNoArchive[] = "没有开奖档案：";
inline constexpr char kOmissionUnreadableArchive[] = "开奖档案无法读取：";
inline constexpr char kOmissionEmptyRange[] = "所选范围内没有开奖记录。";
inline constexpr char kOmissionComputing[] = "正在计算……";

// How many of the longest droughts the list shows.
inline constexpr size_t kListedDroughts = 20;

// One drawn chart: the draws of the range, oldest first, and the series over them.
struct OmissionChart {
  OmissionTarget target;
  std::vector<ArchivedDraw> draws;
  OmissionSeries series;
};

// The cars of a draw as the window shows them: "03 07 01 …".
std::string DrawNumbersText(const ArchivedDraw& draw);

// The target a row of the main window names: a cell of the champion omission grid (its
// number rows give the number of the column, its position rows the position), or the
// codes of an extreme list's or the recommendation box's row ("37", "买：1234567",
// "3,7"); nullopt where the row names none.
std::optional<OmissionTarget> OmissionTargetOfGridCell(int row, int column);
std::optional<OmissionTarget> OmissionTargetOfCodes(std::string_view codes);

class OmissionChartWindow {
 public:
  // `now` gives the server clock's time, for "今天".
  OmissionChartWindow(UiRegistry& registry, const Records& records, std::string archivePath,
                      std::function<DateTime()> now);
  ~OmissionChartWindow();  // stops the computation and waits for it
  OmissionChartWindow(const OmissionChartWindow&) = delete;
  OmissionChartWindow& operator=(const OmissionChartWindow&) = delete;

  // Registers the window at the first call and shows it; the first opening draws the
  // chart of what the boxes hold.
  void Open();
  // Shows the window on this target and draws it over the chosen range.
  void Open(const OmissionTarget& target);
  // "绘制" (and Enter in a box): checks the boxes, then computes the chart on a job
  // thread. Bad input clears the chart and says why.
  void Draw();
  // Waits until the computation started last has ended.
  void WaitForChart();

  bool Registered() const { return window_ != nullptr; }
  UiWindow& window() const { return *window_; }
  // The chart drawn last; null before the first one and after a failure.
  std::shared_ptr<const OmissionChart> Chart() const;
  // Called after every new chart or failure, on the thread that published it.
  void OnChartChanged(std::function<void()> changed);

 private:
  void Register();
  void Compute(uint64_t run, OmissionTarget target, DrawRange range, std::optional<int32_t> extreme,
               int32_t warningDistance, std::stop_token stop);
  // Shows the chart, or clears it and shows the message; ignored when a later
  // computation has started meanwhile (run 0: the window thread's own failure).
  void Publish(uint64_t run, std::shared_ptr<const OmissionChart> chart, const std::string& message);
  void Fail(const std::string& message);

  UiRegistry& registry_;
  const Records& records_;
  const std::string archivePath_;
  const std::function<DateTime()> now_;
  UiWindow* window_ = nullptr;
  bool drawn_once_ = false;
  std::atomic<uint64_t> run_{0};
  mutable std::mutex mutex_;  // guards chart_ and changed_, and orders the publishing
  std::shared_ptr<const OmissionChart> chart_;
  std::function<void()> changed_;
  // Listed last: its jobs end before what they use goes.
  JobRunner jobs_;
};

}  // namespace pk
