#pragma once
// The grid of the kill-number feed plan ("高级表格_杀一码"), filled from the forecast read.
#include "plans/kill_feed_plan.h"

namespace pk {

class GridModel;
class UiWindow;

inline constexpr const char* kKillFeedGrid = "高级表格_杀一码";
inline constexpr const char* kKillFeedRefreshButton = "按钮_九码一刷新";

class KillFeedGridView {
 public:
  explicit KillFeedGridView(UiWindow& mainWindow);

  // Before each read: the judged rows turn white again and the grid holds its 105 rows,
  // whether or not the read brings a forecast.
  void Prepare();
  void Show(const KillFeedForecast& forecast);

 private:
  GridModel& grid_;
};

}  // namespace pk
