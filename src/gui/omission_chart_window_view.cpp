/*
 * Shows an omission chart as a trend line, a length histogram and a table, in tabs beside the
 * omission window's own controls, and offers "遗漏走势" from the main window's menus.
 * OmissionChartOpener owns the presenter and, when a chart is published, queues ShowChart on the
 * panel, which hands the same shared chart to all three pages. Open builds the panel only on its
 * first call that finds the window, moving the window's central widget into a splitter. The trend
 * chart keeps its visible range as fractional draw indices first_ and last_ and redraws through
 * ShowRange after each zoom, pan, reset and resize.
 */
#include "gui/omission_chart_window_view.h"

#include <QAbstractTableModel>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QCategoryAxis>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "presenters/main_window_controls.h"
#include "presenters/omission_view.h"
#include "presenters/recommendation_view.h"
#include "qt_controls/grid_adapter.h"
#include "qt_controls/qt_text.h"
#include "qt_controls/report_list_adapter.h"
#include "store/draw_archive.h"
#include "store/table_keys.h"
#include "widgets/platform.h"
#include "widgets/ui_models.h"
#include "gui/chart_view.h"
#include "gui/gui_shell.h"
#include "gui/table_export.h"
#include "gui/window_view.h"

namespace pk {

namespace {

// Powers of this factor give the zoom: two notches inwards show 0.8 × 0.8 = 64 % of the draws, and
// one notch outwards shows 125 %.
constexpr double kZoomStep = 0.8;     // one wheel notch or "+" shows 80 % of the draws
constexpr double kPanStep = 0.1;      // an arrow key moves a tenth of the visible draws
constexpr double kFewestDraws = 10;   // zooming stops at this many visible draws
constexpr int kPeriodLabels = 6;      // labels on the time axis, the first at its left end
const QColor kLineColour(31, 119, 180);
const QColor kExtremeColour(214, 39, 40);
const QColor kBandColour(255, 160, 60, 90);

// The series as a table: period, draw, omission; read straight from the chart.
class SeriesTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetChart(std::shared_ptr<const OmissionChart> chart) {
    beginResetModel();
    chart_ = std::move(chart);
    endResetModel();
  }
  // A flat table: no rows under any valid parent, and none while no chart is set.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || !chart_ ? 0 : static_cast<int>(chart_->draws.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !chart_ || !index.isValid()) return {};
    const size_t row = static_cast<size_t>(index.row());
    switch (index.column()) {
      case 0: return QString::number(chart_->draws[row].period);
      case 1: return ToQString(DrawNumbersText(chart_->draws[row]));
      default: return QString::number(chart_->series.omission[row]);
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const QStringList captions = {QStringLiteral("期号"), QStringLiteral("开奖号码"), QStringLiteral("遗漏")};
    return captions.value(section);
  }

 private:
  std::shared_ptr<const OmissionChart> chart_;
};

// 1, 2, 5, 10, 20, 50, … : the smallest at least `step`.
double NiceStep(double step) {
  // Tries 1, 2 and 5 at each power of ten: for 3 it returns 5, for 12 it moves on to 10 and
  // returns 20, and any step of 1 or less gives 1.
  double nice = 1;
  while (nice < step) {
    if (nice * 2 >= step) return nice * 2;
    if (nice * 5 >= step) return nice * 5;
    nice *= 10;
  }
  return nice;
}

QChart* NewChart() {
  auto* chart = new QChart;
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

}  // namespace

LayoutHints OmissionChartWindowHints() {
  LayoutHints hints;
  // The grid has columns 0 to 4: the target edit, range combo and count edit span columns 1 to 3,
  // and row 3 splits those columns into first day, the "to" label and last day.
  hints.cells = {
      {kOmissionTargetLabel, {0, 0}},  {kOmissionTargetEdit, {0, 1, 3}},   {kOmissionDrawButton, {0, 4}},
      {kOmissionRangeLabel, {1, 0}},   {kOmissionRangeCombo, {1, 1, 3}},   {kOmissionCountLabel, {2, 0}},
      {kOmissionCountEdit, {2, 1, 3}}, {kOmissionDaysLabel, {3, 0}},       {kOmissionFirstDayEdit, {3, 1}},
      {kOmissionDaysToLabel, {3, 2}},  {kOmissionLastDayEdit, {3, 3}},
  };
  return hints;
}

// ---- The omission line ----

OmissionTrendChart::OmissionTrendChart() {
  // The band is the area between two flat lines, both parented to band_.
  QChart* chart = NewChart();
  band_ = new QAreaSeries;
  bandTop_ = new QLineSeries(band_);
  bandBottom_ = new QLineSeries(band_);
  band_->setUpperSeries(bandTop_);
  band_->setLowerSeries(bandBottom_);
  band_->setColor(kBandColour);
  band_->setBorderColor(Qt::transparent);
  extreme_ = new QLineSeries;
  extreme_->setPen(QPen(kExtremeColour, 2, Qt::DashLine));
  line_ = new QLineSeries;
  line_->setName(QStringLiteral("遗漏"));
  line_->setPen(QPen(kLineColour, 1));
  // The band under the lines.
  chart->addSeries(band_);
  chart->addSeries(extreme_);
  chart->addSeries(line_);
  // Labels sit on their values and are rebuilt by ShowRange for each visible range.
  periods_ = new QCategoryAxis;
  periods_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  periods_->setTitleText(QStringLiteral("期号"));
  omissions_ = new QValueAxis;
  omissions_->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(periods_, Qt::AlignBottom);
  chart->addAxis(omissions_, Qt::AlignLeft);
  for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(band_), static_cast<QAbstractSeries*>(extreme_),
                                  static_cast<QAbstractSeries*>(line_)}) {
    series->attachAxis(periods_);
    series->attachAxis(omissions_);
  }
  TakeChart(*this, chart);
  setRenderHint(QPainter::Antialiasing);
  // Mouse tracking delivers moves without a pressed button, which the hover text in mouseMoveEvent
  // needs.
  setMouseTracking(true);
  // Strong focus lets key presses reach keyPressEvent; a click also takes the focus in
  // mousePressEvent.
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(480, 300);
}

void OmissionTrendChart::SetChart(std::shared_ptr<const OmissionChart> drawn) {
  chart_ = std::move(drawn);
  // A null chart and a chart without draws both clear the title and hide the limit line and band.
  const bool any = chart_ && !chart_->draws.empty();
  chart()->setTitle(any ? ToQString(chart_->target.Caption()) + QStringLiteral(" 遗漏走势") : QString());
  const double end = any ? static_cast<double>(chart_->draws.size() - 1) : 1;
  const std::optional<int32_t> extreme = any ? chart_->series.extreme : std::nullopt;
  if (extreme) {
    // The band spans warningDistance below the limit, floored at zero: limit 30 and distance 5
    // give 25 to 30, limit 3 and distance 5 give 0 to 3.
    const double bottom = std::max(0, *extreme - chart_->series.warningDistance);
    extreme_->replace({QPointF(0, *extreme), QPointF(end, *extreme)});
    bandTop_->replace({QPointF(0, *extreme), QPointF(end, *extreme)});
    bandBottom_->replace({QPointF(0, bottom), QPointF(end, bottom)});
    extreme_->setName(QStringLiteral("遗漏极限 %1").arg(*extreme));
    band_->setName(QStringLiteral("预警区（距极限 %1 期内）").arg(chart_->series.warningDistance));
  } else {
    extreme_->clear();
    bandTop_->clear();
    bandBottom_->clear();
  }
  extreme_->setVisible(extreme.has_value());
  band_->setVisible(extreme.has_value());
  int32_t top = extreme.value_or(0);
  if (any) top = std::max(top, chart_->series.longest);
  // The axis leaves 8 % headroom above the larger of limit and longest run: a top of 40 gives
  // ceil(41 × 1.08) = 45 before nice numbers; without a chart the range is 0 to 2.
  omissions_->setRange(0, std::ceil((top + 1) * 1.08));
  omissions_->applyNiceNumbers();
  ResetView();
}

void OmissionTrendChart::ResetView() {
  first_ = 0;
  // With fewer than two draws the range is 0 to 1, so the axis still has width.
  last_ = chart_ && chart_->draws.size() > 1 ? static_cast<double>(chart_->draws.size() - 1) : 1;
  ShowRange();
}

void OmissionTrendChart::ZoomBy(double factor, double around) {
  if (!chart_ || chart_->draws.size() < 2) return;
  const double end = static_cast<double>(chart_->draws.size() - 1);
  // The span stays between 10 draws, or all of them if there are fewer, and every draw; with 5
  // draws the minimum is already 4, so zooming in does nothing.
  const double span = std::clamp((last_ - first_) * factor, std::min(kFewestDraws, end), end);
  around = std::clamp(around, first_, last_);
  // The point under the cursor keeps its share of the width: range 0 to 100, around 25 and span 80
  // give share 0.25 and the new range 5 to 85.
  const double share = last_ > first_ ? (around - first_) / (last_ - first_) : 0.5;
  first_ = std::clamp(around - share * span, 0.0, end - span);
  last_ = first_ + span;
  ShowRange();
}

void OmissionTrendChart::PanBy(double draws) {
  if (!chart_ || chart_->draws.size() < 2) return;
  const double end = static_cast<double>(chart_->draws.size() - 1);
  const double span = last_ - first_;
  // Clamping first_ to 0 .. end − span keeps the unchanged span wholly inside the draws.
  first_ = std::clamp(first_ + draws, 0.0, end - span);
  last_ = first_ + span;
  ShowRange();
}

void OmissionTrendChart::ShowRange() {
  QList<QPointF> points;
  for (const QString& label : periods_->categoriesLabels()) periods_->remove(label);
  if (chart_ && !chart_->draws.empty()) {
    const std::vector<int32_t>& omission = chart_->series.omission;
    const size_t lo = static_cast<size_t>(std::max(0.0, std::floor(first_)));
    // lo and hi are the whole draws that cover the fractional range, with hi capped at the last
    // draw.
    const size_t hi = std::min(omission.size() - 1, static_cast<size_t>(std::ceil(last_)));
    const size_t count = hi - lo + 1;
    // At least 200 columns, so a plot area not yet laid out still gets a dense enough line.
    const size_t columns = static_cast<size_t>(std::max(200.0, chart()->plotArea().width()));
    // Up to two draws per column, every draw is plotted; beyond that each column adds only its
    // lowest and highest.
    if (count <= 2 * columns) {
      for (size_t d = lo; d <= hi; ++d) points.append(QPointF(static_cast<double>(d), omission[d]));
    } else {
      // Per pixel column the lowest and the highest omission, in the order they came.
      for (size_t c = 0; c < columns; ++c) {
        // The visible draws split evenly into the columns: 1000 draws over 200 columns give five
        // draws each, lo to lo + 5 for the first.
        const size_t from = lo + count * c / columns, to = lo + count * (c + 1) / columns;
        if (from >= to) continue;
        size_t low = from, high = from;
        for (size_t d = from; d < to; ++d) {
          if (omission[d] < omission[low]) low = d;
          if (omission[d] > omission[high]) high = d;
        }
        // The earlier of the two goes first, so x only grows along the line.
        const size_t a = std::min(low, high), b = std::max(low, high);
        points.append(QPointF(static_cast<double>(a), omission[a]));
        if (b != a) points.append(QPointF(static_cast<double>(b), omission[b]));
      }
    }
    // Period labels at even steps over the visible draws.
    periods_->setStartValue(first_);
    for (int l = 0; l < kPeriodLabels; ++l) {
      // Positions at l/6 of the span for l = 0 to 5, so the right end gets no label: range 0 to
      // 600 gives labels at 0, 100, … 500.
      const double at = first_ + (last_ - first_) * l / kPeriodLabels;
      // Each position rounds to the nearest draw, not past hi, and that draw's period is the
      // label.
      const size_t draw = std::min(hi, static_cast<size_t>(std::llround(std::max(0.0, at))));
      const QString label = QString::number(chart_->draws[draw].period);
      // In a narrow range two positions can round to one draw; its period is added once.
      if (!periods_->categoriesLabels().contains(label)) periods_->append(label, at);
    }
  }
  line_->replace(points);
  periods_->setRange(first_, std::max(last_, first_ + 1));
}

double OmissionTrendChart::IndexAt(const QPointF& position) const {
  // Widget point to scene, scene to chart item, chart item to the line's values; x is a fractional
  // draw index.
  return chart()->mapToValue(chart()->mapFromScene(mapToScene(position.toPoint())), line_).x();
}

size_t OmissionTrendChart::DrawAt(double index) const {
  const std::vector<int32_t>& omission = chart_->series.omission;
  // Needs a chart with at least one draw; mouseMoveEvent checks this before calling.
  const double end = static_cast<double>(omission.size() - 1);
  // A pixel column of a long range holds many draws: the one drawn at its top.
  const double half = (last_ - first_) / std::max(1.0, chart()->plotArea().width()) / 2;
  // For example 1000 visible draws over 500 pixels give half = 1, so the draws from index − 1 to
  // index + 1, rounded, are compared.
  const size_t from = static_cast<size_t>(std::llround(std::clamp(index - half, 0.0, end)));
  const size_t to = static_cast<size_t>(std::llround(std::clamp(index + half, 0.0, end)));
  size_t top = from;
  for (size_t d = from; d <= to; ++d)
    if (omission[d] > omission[top]) top = d;
  return top;
}

QString OmissionTrendChart::HoverText(size_t draw) const {
  if (!chart_ || draw >= chart_->draws.size()) return {};
  return QStringLiteral("期号 %1　开奖 %2　遗漏 %3")
      .arg(chart_->draws[draw].period)
      .arg(ToQString(DrawNumbersText(chart_->draws[draw])))
      .arg(chart_->series.omission[draw]);
}

void OmissionTrendChart::wheelEvent(QWheelEvent* event) {
  // A standard wheel notch is 120 units; a touchpad's smaller deltas give fractional steps, and
  // positive (forward) notches zoom in around the point under the cursor.
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0) ZoomBy(std::pow(kZoomStep, steps), IndexAt(event->position()));
  event->accept();
}

void OmissionTrendChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The drag keeps its starting point and the first_ of that moment; each move pans from these,
    // not from the previous move.
    dragFrom_ = event->position();
    dragFirst_ = first_;
  }
  setFocus();
  event->accept();
}

void OmissionTrendChart::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
    const double width = std::max(1.0, chart()->plotArea().width());
    // Pixels convert to draws by span over plot width, and first_ ends at dragFirst_ − moved, so
    // dragging right shows earlier draws: span 100 over 500 pixels and 50 pixels right move the
    // range back 10 draws.
    const double moved = (event->position().x() - dragFrom_->x()) * (last_ - first_) / width;
    PanBy(dragFirst_ - moved - first_);
  } else if (chart_ && !chart_->draws.empty() && chart()->plotArea().contains(event->position())) {
    const QString text = HoverText(DrawAt(IndexAt(event->position())));
    if (hovered_) hovered_(text);
    QToolTip::showText(event->globalPosition().toPoint(), text, this);
  }
  event->accept();
}

void OmissionTrendChart::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_.reset();
  event->accept();
}

void OmissionTrendChart::keyPressEvent(QKeyEvent* event) {
  const double centre = (first_ + last_) / 2, span = last_ - first_;
  switch (event->key()) {
    case Qt::Key_Plus:
    // "=" too, since "+" is "=" with Shift on many keyboards.
    case Qt::Key_Equal: ZoomBy(kZoomStep, centre); break;
    case Qt::Key_Minus: ZoomBy(1 / kZoomStep, centre); break;
    // Arrows move by a tenth of the visible span, in either direction.
    case Qt::Key_Left: PanBy(-span * kPanStep); break;
    case Qt::Key_Right: PanBy(span * kPanStep); break;
    case Qt::Key_Home: ResetView(); break;
    default: QChartView::keyPressEvent(event); return;
  }
  event->accept();
}

void OmissionTrendChart::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  ShowRange();  // as many points as the new width has columns
}

// ---- The histogram ----

OmissionHistogramChart::OmissionHistogramChart() {
  QChart* chart = NewChart();
  bars_ = new QBarSeries;
  bars_->setBarWidth(0.9);
  extreme_ = new QLineSeries;
  extreme_->setPen(QPen(kExtremeColour, 2, Qt::DashLine));
  chart->addSeries(bars_);
  chart->addSeries(extreme_);
  lengths_ = new QValueAxis;
  lengths_->setLabelFormat(QStringLiteral("%d"));
  lengths_->setTitleText(QStringLiteral("遗漏长度（期）"));
  // Ticks at whole lengths from 0, however wide the range.
  lengths_->setTickType(QValueAxis::TicksDynamic);
  lengths_->setTickAnchor(0);
  counts_ = new QValueAxis;
  counts_->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(lengths_, Qt::AlignBottom);
  chart->addAxis(counts_, Qt::AlignLeft);
  for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(bars_), static_cast<QAbstractSeries*>(extreme_)}) {
    series->attachAxis(lengths_);
    series->attachAxis(counts_);
  }
  TakeChart(*this, chart);
  setMinimumSize(480, 300);
}

void OmissionHistogramChart::SetChart(std::shared_ptr<const OmissionChart> chart) {
  // Both are emptied first, so a chart without draws leaves an empty plot; QBarSeries::clear also
  // deletes the old bar set.
  bars_->clear();
  extreme_->clear();
  const bool any = chart && !chart->draws.empty();
  if (!any) {
    this->chart()->setTitle({});
    return;
  }
  const OmissionSeries& series = chart->series;
  auto* set = new QBarSet(QStringLiteral("遗漏次数"));
  set->setColor(kLineColour);
  // most starts at 1, so the count axis has a height even when every count is zero.
  int32_t most = 1;
  // Bar i stands at x = i on the length axis, centred under it by the range starting at −0.5.
  for (int32_t count : series.histogram) {
    set->append(count);
    most = std::max(most, count);
  }
  bars_->append(set);
  int32_t widest = static_cast<int32_t>(series.histogram.size());
  QString title = ToQString(chart->target.Caption()) + QStringLiteral(" 遗漏长度分布");
  if (series.extreme) {
    // The limit is a vertical line from 0 to 5 % above the tallest bar.
    extreme_->replace({QPointF(*series.extreme, 0), QPointF(*series.extreme, most * 1.05)});
    extreme_->setName(QStringLiteral("遗漏极限 %1").arg(*series.extreme));
    // The axis widens to show the limit: 20 bars and a limit of 25 give widest 26.
    widest = std::max(widest, *series.extreme + 1);
    // The title adds reachedWarning out of ended, and WarningShare() as a percentage with two
    // decimals.
    title += QStringLiteral("　达到预警 %1/%2（%3%）")
                 .arg(series.reachedWarning)
                 .arg(series.ended)
                 .arg(series.WarningShare() * 100, 0, 'f', 2);
  }
  extreme_->setVisible(series.extreme.has_value());
  this->chart()->setTitle(title);
  lengths_->setRange(-0.5, widest + 0.5);
  // About eight ticks, rounded up to a nice step: widest 26 gives 3.25 and a step of 5.
  lengths_->setTickInterval(NiceStep(widest / 8.0));
  counts_->setRange(0, std::ceil(most * 1.1));
  counts_->applyNiceNumbers();
}

// ---- The panel beside the window's controls ----

OmissionChartPanel::OmissionChartPanel(OmissionChartWindow& presenter, Platform& platform)
    : presenter_(presenter), platform_(platform) {
  pages_ = new QTabWidget;
  trend_ = new OmissionTrendChart;
  histogram_ = new OmissionHistogramChart;
  table_ = new QTableView;
  table_->setModel(new SeriesTableModel(table_));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnWidth(1, 220);
  pages_->addTab(trend_, QStringLiteral("走势图"));
  pages_->addTab(histogram_, QStringLiteral("分布图"));
  pages_->addTab(table_, QStringLiteral("数据"));

  hover_ = new QLabel;
  hover_->setText(QStringLiteral("滚轮缩放，拖动平移；+/- 缩放，←/→ 平移，Home 复原"));
  // Hovering replaces the usage hint with the draw under the cursor.
  trend_->OnHover([this](const QString& text) { hover_->setText(text); });
  auto* picture = new QPushButton(QString::fromUtf8(kOmissionExportPictureCaption));
  auto* series = new QPushButton(QString::fromUtf8(kOmissionExportSeriesCaption));
  picture->setObjectName(QStringLiteral("按钮_导出图片"));
  series->setObjectName(QStringLiteral("按钮_导出数据"));
  connect(picture, &QPushButton::clicked, this, [this] { AskAndSave(true); });
  connect(series, &QPushButton::clicked, this, [this] { AskAndSave(false); });

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(hover_, 1);
  bottom->addWidget(picture);
  bottom->addWidget(series);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_, 1);
  layout->addLayout(bottom);
  ShowChart();
}

void OmissionChartPanel::ShowChart() {
  // The same chart goes to all three pages; the trend chart and the table model each keep their
  // own shared reference.
  const std::shared_ptr<const OmissionChart> chart = presenter_.Chart();
  trend_->SetChart(chart);
  histogram_->SetChart(chart);
  static_cast<SeriesTableModel*>(table_->model())->SetChart(chart);
}

bool OmissionChartPanel::SavePicture(const QString& path) {
  // The histogram when its tab is current, otherwise the trend chart, also while the table tab is
  // shown.
  QWidget* page = pages_->currentWidget() == histogram_ ? static_cast<QWidget*>(histogram_) : trend_;
  return page->grab().save(path, "PNG");
}

bool OmissionChartPanel::SaveSeries(const QString& path) { return SaveTableCsv(*table_, path); }

void OmissionChartPanel::AskAndSave(bool picture) {
  SaveDialogRequest request;
  request.filter = picture ? "PNG 图片（.png）|*.png" : "CSV 文件（.csv）|*.csv";
  request.defaultExtension = picture ? ".png" : ".csv";
  const std::optional<std::string> path = platform_.AskSavePath(request);
  if (!path) return;
  // A cancelled dialog saves nothing; a failed write shows an error naming the path.
  if (!(picture ? SavePicture(ToQString(*path)) : SaveSeries(ToQString(*path))))
    platform_.ShowIconMessage("无法写入文件：" + *path, kOmissionChartTitle, MessageButtons::Ok, MessageIcon::Error);
}

// ---- Opening the window ----

OmissionChartOpener::OmissionChartOpener(GuiShell& shell, Program& program, QObject* parent)
    : QObject(parent), shell_(shell), platform_(program.platform) {
  // The clock prefers the server time and falls back to the computer's clock when none is known.
  presenter_ = std::make_unique<OmissionChartWindow>(
      program.ui(), program, DrawArchive::PathIn(program.home),
      [&program] { return program.app.Clock.ServerTime().value_or(program.platform.ComputerClock()); });
  // Published on a job thread: drawn on this one. Events still queued go with the opener.
  presenter_->OnChartChanged([this] {
    // Queued on the opener, so ShowChart runs in its thread; panel_ stays null until the first
    // Open that finds the window.
    QMetaObject::invokeMethod(this, [this] {
      if (panel_) panel_->ShowChart();
    }, Qt::QueuedConnection);
  });
}

OmissionChartOpener::~OmissionChartOpener() {
  // The callback is cleared before the presenter goes, so a computation ending during the wait
  // queues nothing more.
  presenter_->OnChartChanged({});
  presenter_.reset();  // waits for a computation still running
}

void OmissionChartOpener::Open(std::optional<OmissionTarget> target) {
  target ? presenter_->Open(*target) : presenter_->Open();
  // Later calls only reach the presenter; the panel is built once.
  if (panel_) return;
  WindowView* view = shell_.View(kOmissionChartWindow);
  // Without the window nothing is built, and the next Open tries again.
  if (!view) return;
  // The window's own controls to the right of the pages.
  panel_ = new OmissionChartPanel(*presenter_, platform_);
  auto* splitter = new QSplitter(Qt::Horizontal);
  // The taken widget becomes the splitter's second pane, to the right of the panel, and the
  // splitter then owns it.
  QWidget* controls = view->takeCentralWidget();
  splitter->addWidget(panel_);
  splitter->addWidget(controls);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);
  splitter->setSizes({820, 360});
  view->setCentralWidget(splitter);
  EnableTableExport(*view, platform_);
}

namespace {

// "遗漏走势" at the top of a right-click menu, opening on `target`.
void AddOpenItem(QMenu& menu, OmissionChartOpener* opener, std::optional<OmissionTarget> target) {
  // Null for an empty menu; insertAction then appends the item, and no separator is added.
  QAction* first = menu.actions().value(0);
  auto* action = new QAction(QString::fromUtf8(kOmissionChartMenuItem), &menu);
  // A menu that outlives the opener then does nothing when the item is chosen.
  QPointer<OmissionChartOpener> alive(opener);
  QObject::connect(action, &QAction::triggered, &menu, [alive, target] {
    if (alive) alive->Open(target);
  });
  menu.insertAction(first, action);
  if (first) menu.insertSeparator(first);
}

// The list's right-click menu on an item: "遗漏走势" on the item's codes.
void AddListItem(WindowView& main, const std::string& name, OmissionChartOpener* opener) {
  auto* list = main.AdapterAs<ReportListAdapter>(name);
  if (!list) return;
  // One menu per list, parented to its view and reused for every right-click.
  auto* menu = new QMenu(list->view());
  auto* action = menu->addAction(QString::fromUtf8(kOmissionChartMenuItem));
  ReportListModel& model = main.window().Get<ReportListModel>(name);
  QObject::connect(action, &QAction::triggered, opener, [opener, &model] {
    const int item = model.SelectedItem();
    // With no selected item (−1) the chart opens without a target; otherwise on the codes in the
    // item's first column.
    opener->Open(item >= 0 ? OmissionTargetOfCodes(model.ItemText(item, 0)) : std::nullopt);
  });
  list->SetContextMenu([menu] { return menu; });
}

}  // namespace

OmissionChartOpener* SetUpOmissionChartWindow(GuiShell& shell, Program& program) {
  WindowView* main = shell.View(kMainWindow);
  if (!main) return nullptr;
  // Once per main window, however often the windows are wired.
  static const QString kOpenerName = QStringLiteral("pkcalc-omission-chart-opener");
  // A repeat call finds the opener by this name among the main window's direct children and
  // returns it.
  if (QObject* made = main->findChild<QObject*>(kOpenerName, Qt::FindDirectChildrenOnly))
    return static_cast<OmissionChartOpener*>(made);
  auto* opener = new OmissionChartOpener(shell, program, main);
  opener->setObjectName(kOpenerName);
  if (QMenu* view = main->Menu("查看")) {
    QObject::connect(view->addAction(QString::fromUtf8(kOmissionChartMenuItem)), &QAction::triggered, opener,
                     [opener] { opener->Open(std::nullopt); });
  }
  if (auto* grid = main->AdapterAs<GridAdapter>(kChampionOmissionGrid)) {
    grid->ExtendMenu([opener](QMenu& menu, int row, int column) {
      // Each right-click on the grid adds the item for the clicked cell.
      AddOpenItem(menu, opener, OmissionTargetOfGridCell(row, column));
    });
  }
  for (int size = kMinCombinationSize; size <= kMaxCombinationSize; ++size)
    AddListItem(*main, ExtremeListName(size), opener);
  AddListItem(*main, kRecommendationBox, opener);
  return opener;
}

}  // namespace pk
