#pragma once
// A chart view built with its own chart: a QChartView starts with an empty chart of its
// own, which setChart() lets go of without deleting.
#include <QChart>
#include <QChartView>

namespace pk {

inline void TakeChart(QChartView& view, QChart* chart) {
  QChart* const previous = view.chart();
  view.setChart(chart);
  delete previous;
}

}  // namespace pk
