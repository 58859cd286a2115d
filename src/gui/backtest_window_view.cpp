/*
 * Builds the on-screen backtest window around a BacktestWindow controller. The first
 * OpenBacktestWindow call makes the controller, parks it in a named ControllerHolder under the
 * main window's view, and rebuilds the backtest view into a splitter. The splitter has the generic
 * controls on top and a ProfitChart plus an export button below. ProfitChart registers a callback
 * with the controller and redraws on the GUI thread whenever the controller reports a change from
 * its replay thread. Later calls find the holder by name and only reopen the window. The menu
 * entry leads to the same function.
 */
#include "gui/backtest_window_view.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>

#include "app/program.h"
#include "app/replay_sources.h"
#include "base/time.h"
#include "presenters/backtest_window.h"
#include "presenters/main_window_controls.h"
#include "qt_controls/qt_text.h"
#include "qt_controls/report_list_adapter.h"
#include "gui/chart_view.h"
#include "gui/gui_shell.h"
#include "gui/table_export.h"
#include "gui/window_view.h"

namespace pk {

namespace {

// Area names shared by the strip placement and the titles in BacktestWindowHints.
constexpr char kRangeArea[] = "top/range";
constexpr char kBetArea[] = "top/bet";
constexpr char kRunArea[] = "top/run";
constexpr char kOperateMenu[] = "操作";
// The name OpenBacktestWindow looks up to find an existing holder among the main view's direct
// children.
constexpr char kControllerHolder[] = "pkcalc-backtest";
// The size the window opens at: the table and the chart both readable.
constexpr QSize kOpeningSize{1180, 860};

// A round step for about `ticks` ticks over the span: 1, 2 or 5 times a power of ten.
double RoundStep(double span, int ticks) {
  // Spans below 1 count as 1, so log10 always gets a positive value. Example: span 230 with 5
  // ticks gives rough 46 and power 10; 46 is at most 50, so the step is 50.
  const double rough = std::max(span, 1.0) / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0})
    if (rough <= factor * power) return factor * power;
  // Reached when rough exceeds five times the power. Example: rough 6 has power 1, fails 1, 2 and
  // 5, and gives 10.
  return 10 * power;
}

// Keeps the controller with the main window's view, which goes after every dialog's view
// and before the program.
class ControllerHolder : public QObject {
 public:
  // As a QObject child of the main view, the holder and its controller are deleted with that view.
  ControllerHolder(QObject* parent, std::unique_ptr<BacktestWindow> controller)
      : QObject(parent), controller_(std::move(controller)) {
    setObjectName(kControllerHolder);
  }
  BacktestWindow& controller() const { return *controller_; }

 private:
  std::unique_ptr<BacktestWindow> controller_;
};

// The chart of the ticked plans, drawn again whenever the controller says it changed.
class ProfitChart : public QChartView {
 public:
  explicit ProfitChart(BacktestWindow& controller) : controller_(controller) {
    setObjectName(kBacktestChartView);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(480, 260);
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QStringLiteral("累计盈亏"));
    QFont title = chart->titleFont();
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(4, 4, 4, 4));
    TakeChart(*this, chart);
    // The controller calls from its replay's thread; the chart is drawn on this one.
    QPointer<ProfitChart> self(this);
    // A queued call to qApp moves the redraw to the GUI thread. The QPointer turns into null if
    // the chart is deleted before the queued call runs, and then nothing is drawn.
    controller_.OnChartChanged([self] {
      QMetaObject::invokeMethod(
          qApp, [self] {
            if (self) self->Redraw();
          },
          Qt::QueuedConnection);
    });
    Redraw();
  }
  // Clears the callback so the controller never posts for a chart that no longer exists.
  ~ProfitChart() override { controller_.OnChartChanged({}); }

  void Redraw() {
    QChart* qchart = chart();
    qchart->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it is deleted here to avoid a leak on each
    // redraw.
    for (QAbstractAxis* axis : qchart->axes()) {
      qchart->removeAxis(axis);
      delete axis;
    }
    const std::vector<BacktestSeries> plans = controller_.ChartSeries();
    // With no ticked plans, the chart stays with no series and no axes.
    if (plans.empty()) return;
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    // Both start at 0, so the zero line always lies inside the profit axis.
    double low = 0, high = 0;
    auto* periods = new QValueAxis;
    auto* profits = new QValueAxis;
    qchart->addAxis(periods, Qt::AlignBottom);
    qchart->addAxis(profits, Qt::AlignLeft);
    for (const BacktestSeries& plan : plans) {
      QList<QPointF> points;
      points.reserve(static_cast<qsizetype>(plan.points.size()));
      for (const ProfitPoint& point : plan.points) {
        const double period = static_cast<double>(point.period);
        points.append(QPointF(period, point.profit));
        left = std::min(left, period);
        right = std::max(right, period);
        low = std::min(low, point.profit);
        high = std::max(high, point.profit);
      }
      auto* series = new QLineSeries;
      series->setName(ToQString(plan.plan));
      series->replace(points);
      qchart->addSeries(series);
      series->attachAxis(periods);
      series->attachAxis(profits);
    }
    periods->setTitleText(QStringLiteral("期号"));
    periods->setLabelFormat(QStringLiteral("%.0f"));
    periods->setTruncateLabels(false);
    // The periods' axis spans the replay exactly, with ticks at round periods.
    periods->setRange(left, std::max(right, left + 1));
    // Example: periods 1203..1240 have span 37, rough 7.4 and power 1, so the step is 10.
    const double step = std::max(1.0, RoundStep(right - left, 5));  // periods are whole
    periods->setTickType(QValueAxis::TicksDynamic);
    // The first tick sits at the first multiple of the step at or after left: ceil(120.3)*10 gives
    // 1210.
    periods->setTickAnchor(std::ceil(left / step) * step);
    periods->setTickInterval(step);
    profits->setTitleText(QStringLiteral("盈亏"));
    profits->setLabelFormat(QStringLiteral("%.0f"));
    profits->setTruncateLabels(false);
    profits->setRange(low, std::max(high, low + 1));
    // Widens the profit range to round bounds; the period axis keeps its exact range.
    profits->applyNiceNumbers();
  }

 private:
  BacktestWindow& controller_;
};

// Puts the chart and the export button below the window's controls.
void AddChartAndExport(WindowView& view, BacktestWindow& controller, Platform& platform) {
  // Keeps the generic controls alive as the splitter's top pane instead of deleting them.
  QWidget* controls = view.takeCentralWidget();
  auto* splitter = new QSplitter(Qt::Vertical);
  // Neither pane can be dragged down to nothing.
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(controls);
  auto* lower = new QWidget;
  auto* column = new QVBoxLayout(lower);
  column->setContentsMargins(6, 0, 6, 6);
  column->addWidget(new ProfitChart(controller), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* save = new QPushButton(kBacktestExportCaption);
  save->setObjectName(kBacktestExportButton);
  buttons->addWidget(save);
  column->addLayout(buttons);
  splitter->addWidget(lower);
  // Room for a table of a dozen plans above the chart.
  splitter->setSizes({410, 430});
  view.setCentralWidget(splitter);

  // Without the table adapter, the button is shown but does nothing; tableView as context ends the
  // connection with the table.
  if (auto* table = view.AdapterAs<ReportListAdapter>(kBacktestTable)) {
    QTableView* tableView = table->view();
    QObject::connect(save, &QPushButton::clicked, tableView,
                     [tableView, &platform] { SaveTableWithDialog(*tableView, platform); });
  }
  EnableTableExport(view, platform);
}

}  // namespace

LayoutHints BacktestWindowHints() {
  LayoutHints hints;
  hints.strip_columns = {{kRangeArea, {0, 0}}, {kBetArea, {1, 0}}, {kRunArea, {2, 0}}};
  hints.stretching_column = 2;
  hints.framed_areas = {kRangeArea, kBetArea, kRunArea};
  hints.area_titles = {{kRangeArea, "回测范围"}, {kBetArea, "投注设置"}, {kRunArea, "回测"}};
  hints.cells = {
      {"标签_范围", {0, 0}},
      {kBacktestRangeChoice, {0, 1}},
      {"标签_最近期数", {0, 2}},
      {kBacktestLastNBox, {0, 3}},
      // A line each, so that a whole date shows.
      {"标签_开始日期", {1, 0}},
      {kBacktestFirstDayBox, {1, 1, 3}},
      {"标签_结束日期", {2, 0}},
      {kBacktestLastDayBox, {2, 1, 3}},
      {"标签_号数", {0, 0}},
      {kBacktestNumbersChoice, {0, 1}},
      {"标签_期数", {0, 2}},
      {kBacktestPeriodsChoice, {0, 3}},
      {"标签_倍数", {1, 0}},
      {kBacktestFactorBox, {1, 1}},
      {"标签_单注金额", {1, 2}},
      {kBacktestStakeBox, {1, 3}},
      {kBacktestStartButton, {0, 0}},
      {kBacktestStopButton, {0, 1}},
      {kBacktestProgress, {0, 2}},
      {kBacktestMessage, {1, 0, 3}},
  };
  return hints;
}

BacktestWindow* OpenBacktestWindow(GuiShell& shell, Program& program) {
  WindowView* main = shell.View(kMainWindow);
  if (!main) return nullptr;
  // Finding the holder is what keeps one controller per main window.
  auto* holder = main->findChild<QObject*>(kControllerHolder, Qt::FindDirectChildrenOnly);
  if (!holder) {
    auto today = [&program] {
      const std::optional<DateTime> server = program.app.Clock.ServerTime();
      // Server time when the clock has it, otherwise the computer's time in UTC+8.
      return DateText(server ? *server : ComputerTimeUtc8());
    };
    // Taken under the draw lock: the extremes loading fills the trend records under it.
    auto sources = [&program] {
      std::lock_guard lock(program.drawLock);
      return ProgramReplaySources(program);
    };
    // Both lambdas are handed over uncalled, so the draw lock is taken only when the controller
    // calls sources.
    auto controller = std::make_unique<BacktestWindow>(
        program.ui(), program.workers, ArchiveDrawReader(program.archive.get(), program.home), today, sources);
    BacktestWindow& made = *controller;
    holder = new ControllerHolder(main, std::move(controller));
    // Without the view, the holder is still kept, so later calls skip the layout too.
    if (WindowView* view = shell.View(kBacktestWindowName)) {
      AddChartAndExport(*view, made, program.platform);
      view->resize(kOpeningSize);
    }
  }
  // Relies on kControllerHolder naming only a ControllerHolder.
  BacktestWindow& controller = static_cast<ControllerHolder*>(holder)->controller();
  controller.Open();
  return &controller;
}

void AddBacktestMenuEntry(GuiShell& shell, Program& program) {
  WindowView* main = shell.View(kMainWindow);
  QMenu* menu = main ? main->Menu(kOperateMenu) : nullptr;
  if (!menu) return;
  // Compared by text, so repeated calls never add a second entry.
  for (QAction* action : menu->actions())
    if (action->text() == kBacktestMenuItem) return;
  QObject::connect(menu->addAction(kBacktestMenuItem), &QAction::triggered, main,
                   [&shell, &program] { OpenBacktestWindow(shell, program); });
}

}  // namespace pk
