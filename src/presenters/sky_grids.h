#pragma once
// The two sky grids: "高级表格_天空杀一码" (the nine-code plan) and "高级表格_天空AB跳"
// (the gap and hot/cold plans), shown from the issued and judged rows of the records.
#include "model/records.h"
#include "plans/sky_plans.h"

namespace pk {

class GridModel;
class UiWindow;

inline constexpr const char* kSkyNineGrid = "高级表格_天空杀一码";
inline constexpr const char* kSkyJumpGrid = "高级表格_天空AB跳";

class SkyGridsView {
 public:
  explicit SkyGridsView(UiWindow& mainWindow);

  void Show(const PlanState& plans, const SkyPlansUpdate& update);

 private:
  void ShowNine(const std::vector<SkyIssuedRow>& rows, const SkyGridUpdate& update);
  void ShowJump(const std::vector<SkyIssuedRow>& rows, const SkyGridUpdate& update);

  GridModel& nineGrid_;
  GridModel& jumpGrid_;
};

}  // namespace pk
