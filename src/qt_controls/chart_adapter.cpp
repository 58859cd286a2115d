/*
 * Shows a ChartModel in a Qt Charts view. Update copies the title, and then rebuilds only on the
 * first call or when the points differ from those last drawn: it removes every series and axis,
 * then adds either one bar set or one line, depending on the kind. Both forms get a bottom
 * category axis of captions and a left value axis fitted to the values.
 */
#include "qt_controls/chart_adapter.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "qt_controls/qt_text.h"

namespace pk {

namespace {

// A value axis from 0 (or the lowest value) to a little above the highest.
QValueAxis* ValueAxis(const std::vector<ChartPoint>& points) {
  // The range starts at 0 to 1 and only widens, so 0 is always on the axis; no points give an axis
  // from 0 to 1.
  double low = 0;
  double high = 1;
  for (const ChartPoint& point : points) {
    low = std::min(low, point.value);
    high = std::max(high, point.value);
  }
  auto* axis = new QValueAxis;
  axis->setLabelFormat(QStringLiteral("%d"));
  // Qt Charts cuts labels it thinks too wide for the axis to "…"; whole numbers never are.
  axis->setTruncateLabels(false);
  const double bottom = std::floor(low);
  const double top = std::ceil(high);
  // Values from 2 to 7 give the range 0 to 7 with 8 ticks, one per whole number.
  if (top - bottom <= 10) {
    // Small counts: one tick per whole number.
    axis->setRange(bottom, top);
    axis->setTickCount(static_cast<int>(top - bottom) + 1);
  } else {
    // Wider spans get about a tenth of headroom above the highest value, and applyNiceNumbers may
    // widen the range further.
    axis->setRange(bottom, std::ceil(high * 1.1));
    axis->applyNiceNumbers();
  }
  return axis;
}

// Up to this many points the captions stand at their normal size.
constexpr size_t kUprightCaptions = 12;

QStringList Captions(const std::vector<ChartPoint>& points) {
  QStringList captions;
  for (size_t i = 0; i < points.size(); ++i)
    captions << (points[i].caption.empty() ? QString::number(i + 1) : ToQString(points[i].caption));
  return captions;
}

}  // namespace

ChartAdapter::ChartAdapter(ChartModel& chart) : ControlAdapter(chart), model_(chart) {
  auto* qchart = new QChart;
  qchart->legend()->hide();
  qchart->setAnimationOptions(QChart::NoAnimation);
  qchart->setMargins(QMargins(4, 4, 4, 4));
  view_ = new QChartView(qchart);
  view_->setObjectName(ToQString(chart.Name()));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(240, 180);
  QFont title = qchart->titleFont();
  title.setBold(true);
  qchart->setTitleFont(title);
  SetWidget(view_);
}

void ChartAdapter::Update() {
  QChart* chart = view_->chart();
  const QString title = ToQString(model_.Title());
  if (chart->title() != title) chart->setTitle(title);
  std::vector<ChartPoint> points = model_.Points();
  // drawn_ makes the first Update draw even when the points equal the empty default in
  // shown_points_.
  if (drawn_ && points == shown_points_) return;
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    // removeAxis hands ownership back to the caller, so each axis is deleted here.
    delete axis;
  }
  if (model_.Kind() == ControlKind::BarChart)
    ShowBars(points);
  else
    ShowCurve(points);
  shown_points_ = std::move(points);
  drawn_ = true;
}

void ChartAdapter::ShowBars(const std::vector<ChartPoint>& points) {
  // A single bar set named after the chart's title; each bar is labelled outside its end.
  auto* set = new QBarSet(ToQString(model_.Title()));
  for (const ChartPoint& point : points) *set << point.value;
  set->setColor(QColor(70, 120, 200));
  auto* series = new QBarSeries;
  series->append(set);
  series->setLabelsVisible(true);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  AddWithAxes(series, points);
}

void ChartAdapter::ShowCurve(const std::vector<ChartPoint>& points) {
  auto* series = new QLineSeries;
  // The x value is the point's index, which places point i at category i of the category axis.
  for (size_t i = 0; i < points.size(); ++i) series->append(static_cast<double>(i), points[i].value);
  series->setColor(QColor(200, 60, 40));
  series->setPointsVisible(true);
  series->setPointLabelsVisible(true);
  // Each point's label shows its y value and is not clipped at the plot's edge.
  series->setPointLabelsFormat(QStringLiteral("@yPoint"));
  series->setPointLabelsClipping(false);
  QFont font = series->pointLabelsFont();
  // One point smaller than the default, but never below 6.
  font.setPointSizeF(std::max(6.0, font.pointSizeF() - 1));
  series->setPointLabelsFont(font);
  AddWithAxes(series, points);
}

void ChartAdapter::AddWithAxes(QAbstractSeries* series, const std::vector<ChartPoint>& points) {
  QChart* chart = view_->chart();
  chart->addSeries(series);
  auto* categories = new QBarCategoryAxis;
  categories->append(Captions(points));
  categories->setTruncateLabels(false);
  // Many points (the 30 draws of a curve, captioned by period) stand their captions on
  // end, so that each is whole beside the next.
  if (points.size() > kUprightCaptions) {
    QFont font = categories->labelsFont();
    font.setPointSizeF(std::max(6.0, font.pointSizeF() - 1));
    categories->setLabelsFont(font);
    categories->setLabelsAngle(-90);
  }
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);
  QValueAxis* values = ValueAxis(points);
  chart->addAxis(values, Qt::AlignLeft);
  series->attachAxis(values);
}

}  // namespace pk
