#pragma once
// The champion and span curves "曲线图控件_奖号" and "曲线图控件_跨度".
#include <vector>

#include "stats/trend_curves.h"
#include "widgets/ui_models.h"
#include "widgets/ui_window.h"

namespace pk {

struct TrendCurvesView {
  ChartModel& champions;
  ChartModel& spans;

  static TrendCurvesView Of(UiWindow& main);
};

// Each point is captioned with its draw's period, so the charts' axis reads by period.
void ShowTrendCurves(const TrendCurvesView& view, const std::vector<TrendCurvePoint>& curve);

}  // namespace pk
