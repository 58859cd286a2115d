/*
 * Looks up the champion and span curve charts by name and turns each trend point into one point on
 * each chart, captioned with the draw's period and in the curve's order.
 */
#include "presenters/trend_curves_view.h"

namespace pk {

TrendCurvesView TrendCurvesView::Of(UiWindow& main) {
  return {main.Get<ChartModel>("曲线图控件_奖号"), main.Get<ChartModel>("曲线图控件_跨度")};
}

void ShowTrendCurves(const TrendCurvesView& view, const std::vector<TrendCurvePoint>& curve) {
  std::vector<ChartPoint> champions, spans;
  for (const TrendCurvePoint& point : curve) {
    champions.push_back({point.period, static_cast<double>(point.champion)});
    spans.push_back({point.period, static_cast<double>(point.span)});
  }
  view.champions.SetPoints(std::move(champions));
  view.spans.SetPoints(std::move(spans));
}

}  // namespace pk
