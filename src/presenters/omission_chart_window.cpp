/*
 * Shows the omission history of one number, position or combination over a chosen range of
 * archived draws, with a summary and the longest droughts. Draw reads the target and range boxes
 * and the stored figures on the window thread, then starts a background job. In that job, Compute
 * reads the archive and builds the series, and Publish writes the result into the window's
 * controls. Each Draw or Fail takes a new run number, and Publish drops any result from an older
 * run, so a slow job never overwrites a newer chart or message. The window is registered on first
 * use and afterwards only hidden and shown.
 */
#include "presenters/omission_chart_window.h"

#include <cstdio>
#include <filesystem>

#include "base/numbers.h"
#include "base/text.h"
#include "presenters/draw_range_choice.h"
#include "widgets/ui_models.h"
#include "widgets/ui_registry.h"

namespace pk {

namespace {

// The boxes and figures above the droughts.
constexpr char kQueryArea[] = "query";
constexpr int kWindowWidth = 1180;
constexpr int kWindowHeight = 680;
// The main window's champion omission grid: rows 1..3 are the numbers' block, rows 6..8
// the positions', columns 1..10 the number or position.
constexpr int kNumberRows[] = {1, 3};
constexpr int kPositionRows[] = {6, 8};

std::string PercentText(double share) {
  char text[32];
  // The argument is a fraction: a share of 0.125 prints as "12.50%".
  std::snprintf(text, sizeof text, "%.2f%%", share * 100);
  return text;
}

std::string SummaryText(const OmissionChart& chart) {
  const OmissionSeries& series = chart.series;
  // This reads draws.front() and back(), so it needs at least one draw; Compute publishes a chart
  // only when its draws are not empty.
  std::string text = chart.target.Caption() + "：" + std::to_string(chart.draws.size()) + " 期（" +
                     std::to_string(chart.draws.front().period) + " 至 " +
                     std::to_string(chart.draws.back().period) + "）\n";
  text += "当前遗漏 " + std::to_string(series.current) + "，最长遗漏 " + std::to_string(series.longest) + "\n";
  // Without a stored extreme the text shows "无", and the warning count and share are left out.
  text += "遗漏极限 " + (series.extreme ? std::to_string(*series.extreme) : std::string("无")) + "，预警距离 " +
          std::to_string(series.warningDistance) + "\n";
  text += "已结束的遗漏 " + std::to_string(series.ended) + " 次";
  if (series.extreme)
    text += "，达到预警 " + std::to_string(series.reachedWarning) + " 次（" + PercentText(series.WarningShare()) + "）";
  return text;
}

std::vector<std::string> DroughtRow(const Drought& drought, const std::vector<ArchivedDraw>& draws) {
  const DroughtPeriods periods = PeriodsOf(drought, draws);
  // A period of zero or less shows as an empty cell.
  const auto period = [](int64_t value) { return value > 0 ? std::to_string(value) : std::string(); };
  // A drought with no hit period shows "未出" in the last column.
  return {std::to_string(drought.length), period(periods.first), period(periods.last),
          periods.hit ? std::to_string(*periods.hit) : std::string("未出")};
}

}  // namespace

std::string DrawNumbersText(const ArchivedDraw& draw) {
  std::string text;
  for (uint8_t car : draw.numbers) {
    if (!text.empty()) text += ' ';
    // Each car is written as two digits, so 3 becomes "03" and 10 stays "10", joined by single
    // spaces, as in "03 10 01".
    text += (car < 10 ? "0" : "") + std::to_string(car);
  }
  return text;
}

std::optional<OmissionTarget> OmissionTargetOfGridCell(int row, int column) {
  // Only columns 1 to 10 hold numbers or positions; column 0 holds the row labels.
  if (column < 1 || column > 10) return std::nullopt;
  // For example, cell (2, 4) targets number 4 and cell (7, 4) targets position 4. Rows 0, 4 and 5,
  // the titles and the spacer, yield nothing.
  if (row >= kNumberRows[0] && row <= kNumberRows[1]) return OmissionTarget{OmissionTarget::Kind::Number, column, 0};
  if (row >= kPositionRows[0] && row <= kPositionRows[1])
    return OmissionTarget{OmissionTarget::Kind::Position, column, 0};
  return std::nullopt;
}

std::optional<OmissionTarget> OmissionTargetOfCodes(std::string_view codes) {
  // Plan rows put their codes after a prefix ending in "：" ("买：", "去：").
  static constexpr std::string_view kPrefixEnd = "：";
  const size_t prefix = codes.find(kPrefixEnd);
  // Everything up to and including the first "：" is removed, so from "买：…" only what follows the
  // colon is kept.
  if (prefix != std::string_view::npos) codes.remove_prefix(prefix + kPrefixEnd.size());
  const std::string text = Trim(codes);
  // The rows hold stored keys, so "10" is cars 1 and 10 here, not number 10.
  if (std::optional<OmissionTarget> key = CombinationOfKey(text)) return key;
  // The typed form is accepted only when it is a combination; a number or position parsed from it
  // is refused.
  std::optional<OmissionTarget> typed = ParseOmissionTarget(text);
  if (typed && typed->kind == OmissionTarget::Kind::Combination) return typed;
  return std::nullopt;
}

// Only references to the registry and the records are kept, so both must outlive the window. now
// supplies the date for the day boxes' defaults and for the range reading.
OmissionChartWindow::OmissionChartWindow(UiRegistry& registry, const Records& records, std::string archivePath,
                                         std::function<DateTime()> now)
    : registry_(registry), records_(records), archivePath_(std::move(archivePath)), now_(std::move(now)) {}

OmissionChartWindow::~OmissionChartWindow() {
  // The job captures this, so it is stopped and waited for before any member is destroyed.
  jobs_.RequestStop();
  jobs_.WaitIdle();
}

void OmissionChartWindow::Register() {
  UiWindow& window = registry_.AddWindow(kOmissionChartWindow, kOmissionChartTitle);
  window.Add<LabelModel>(kOmissionTargetLabel, "目标：", kQueryArea);
  auto& target = window.Add<EditModel>(kOmissionTargetEdit, "1", kQueryArea);
  auto& draw = window.Add<ButtonModel>(kOmissionDrawButton, ControlKind::Button, "绘制", kQueryArea);
  window.Add<LabelModel>(kOmissionRangeLabel, "范围：", kQueryArea);
  auto& range = window.Add<ComboModel>(kOmissionRangeCombo, kQueryArea);
  range.SetItems(DrawRangeItems());
  range.Select(DrawRangeIndex(DrawRange::Kind::All));
  window.Add<LabelModel>(kOmissionCountLabel, "期数：", kQueryArea);
  auto& count = window.Add<EditModel>(kOmissionCountEdit, "1000", kQueryArea);
  // Both day boxes start at today's date, which is taken once at registration.
  const std::string today = DateText(now_());
  window.Add<LabelModel>(kOmissionDaysLabel, "日期：", kQueryArea);
  auto& firstDay = window.Add<EditModel>(kOmissionFirstDayEdit, today, kQueryArea);
  window.Add<LabelModel>(kOmissionDaysToLabel, "至", kQueryArea);
  auto& lastDay = window.Add<EditModel>(kOmissionLastDayEdit, today, kQueryArea);
  window.Add<LabelModel>(kOmissionMessageLabel, "", kQueryArea);
  window.Add<LabelModel>(kOmissionSummaryLabel, "", kQueryArea);
  window.Add<ReportListModel>(kOmissionDroughtList,
                              std::vector<ListColumn>{{"遗漏", 50, Align::Right},
                                                      {"起始期号", 90, Align::Left},
                                                      {"结束期号", 90, Align::Left},
                                                      {"中出期号", 90, Align::Left}},
                              "result");

  draw.OnClick([this] { Draw(); });
  // Enter in any of the four boxes draws, just like the button. The range combo has no handler, so
  // changing it takes effect only on the next draw.
  for (EditModel* box : {&target, &count, &firstDay, &lastDay}) box->OnEnter([this] { Draw(); });
  WindowModel& model = window.Model();
  model.SetWidth(kWindowWidth);
  model.SetHeight(kWindowHeight);
  // Closing only hides it: the chart stays for the next opening.
  model.OnCloseRequest([&model] {
    model.SetVisible(false);
    return false;
  });
  // This is set last; Open and Draw test window_ so that registration happens only once.
  window_ = &window;
}

void OmissionChartWindow::Open() {
  if (!window_) Register();
  window_->Model().Show();
  window_->Model().BringToFront();
  // Only the first opening draws by itself; later openings show the chart left from the last run.
  if (!drawn_once_) Draw();
}

void OmissionChartWindow::Open(const OmissionTarget& target) {
  if (!window_) Register();
  window_->Get<EditModel>(kOmissionTargetEdit).SetText(target.Typed());
  window_->Model().Show();
  window_->Model().BringToFront();
  // This always draws, since the target has just changed.
  Draw();
}

void OmissionChartWindow::Draw() {
  if (!window_) Register();
  drawn_once_ = true;
  const std::optional<OmissionTarget> target =
      ParseOmissionTarget(Trim(window_->Get<EditModel>(kOmissionTargetEdit).Text()));
  if (!target) return Fail(kOmissionBadTarget);

  // With no selection, the range falls back to all draws.
  const auto kind = static_cast<DrawRange::Kind>(window_->Get<ComboModel>(kOmissionRangeCombo)
                                                     .SelectedValue()
                                                     .value_or(static_cast<int>(DrawRange::Kind::All)));
  const DrawRangeReading reading =
      ReadDrawRange(kind, Trim(window_->Get<EditModel>(kOmissionCountEdit).Text()),
                    window_->Get<EditModel>(kOmissionFirstDayEdit).Text(),
                    window_->Get<EditModel>(kOmissionLastDayEdit).Text(), DateText(now_()));
  if (!reading.range) return Fail(reading.refusal);
  const DrawRange range = *reading.range;

  // The records are the window thread's: their figures are read here, not in the job.
  const std::optional<int32_t> extreme = StoredExtremeOf(records_.stats, *target);
  const int32_t warningDistance = WarningDistanceOf(records_.distances, *target);
  // The new run number makes every earlier job's result stale in Publish, even if that job never
  // sees the stop request.
  const uint64_t run = ++run_;
  window_->Get<LabelModel>(kOmissionMessageLabel).SetText(kOmissionComputing);
  jobs_.RequestStop();  // a computation still running is of no use any more
  jobs_.Start([this, run, target = *target, range, extreme, warningDistance](std::stop_token stop) {
    Compute(run, target, range, extreme, warningDistance, stop);
  });
}

void OmissionChartWindow::Compute(uint64_t run, OmissionTarget target, DrawRange range,
                                  std::optional<int32_t> extreme, int32_t warningDistance, std::stop_token stop) {
  // Opening the archive creates a missing one: look first, so that the window leaves none behind.
  std::error_code error;
  if (!std::filesystem::is_regular_file(archivePath_, error))
    return Publish(run, nullptr, kOmissionNoArchive + archivePath_);
  auto chart = std::make_shared<OmissionChart>();
  chart->target = target;
  try {
    chart->draws = DrawArchive(archivePath_).Read(range);
  } catch (const StoreError& e) {
    return Publish(run, nullptr, kOmissionUnreadableArchive + archivePath_ + "（" + e.what() + "）");
  }
  // A stopped job publishes nothing; the newer run that stopped it publishes its own result.
  if (stop.stop_requested()) return;
  // An empty range publishes no chart, which also keeps SummaryText from reading draws that are
  // not there.
  if (chart->draws.empty()) return Publish(run, nullptr, kOmissionEmptyRange);
  chart->series = ComputeOmissionSeries(FinishingOrdersOf(chart->draws), target, extreme, warningDistance);
  if (stop.stop_requested()) return;
  Publish(run, std::move(chart), "");
}

// A fresh run number drops any job still running, clears the list and summary, and shows the
// message at once.
void OmissionChartWindow::Fail(const std::string& message) { Publish(++run_, nullptr, message); }

void OmissionChartWindow::Publish(uint64_t run, std::shared_ptr<const OmissionChart> chart,
                                  const std::string& message) {
  std::function<void()> changed;
  {
    std::lock_guard lock(mutex_);
    // A result from any run other than the latest is discarded, and this check is made under the
    // lock.
    if (run != run_) return;
    chart_ = chart;
    // The callback is copied under the lock and called after the lock is released. A callback that
    // calls Chart or OnChartChanged, which take the same lock, therefore does not block on it.
    changed = changed_;
    ReportListModel& list = window_->Get<ReportListModel>(kOmissionDroughtList);
    list.DeleteAll();
    if (chart) {
      // The list gets the droughts that LongestDroughts picks, at most kListedDroughts of them, in
      // its order.
      for (const Drought& drought : LongestDroughts(chart->series, kListedDroughts))
        list.SetItemTexts(list.InsertItem(), DroughtRow(drought, chart->draws));
    }
    window_->Get<LabelModel>(kOmissionSummaryLabel).SetText(chart ? SummaryText(*chart) : std::string());
    window_->Get<LabelModel>(kOmissionMessageLabel).SetText(message);
  }
  if (changed) changed();
}

// Returns once the background job is done, whether it published or was stopped.
void OmissionChartWindow::WaitForChart() { jobs_.WaitIdle(); }

std::shared_ptr<const OmissionChart> OmissionChartWindow::Chart() const {
  std::lock_guard lock(mutex_);
  // The caller gets its own copy of the shared pointer, so the chart stays alive even if a later
  // Publish replaces chart_.
  return chart_;
}

void OmissionChartWindow::OnChartChanged(std::function<void()> changed) {
  std::lock_guard lock(mutex_);
  // This replaces any earlier callback; only one is kept at a time.
  changed_ = std::move(changed);
}

}  // namespace pk
