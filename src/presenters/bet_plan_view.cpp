/*
 * Wires and runs the main window's bet plan generator. ConnectBetPlan binds 按钮_生成 to
 * GenerateBetPlan and the two radios to raising or lowering the recommendation box.
 * GenerateBetPlan empties 模式框 and hands the two choices and two boxes to ComputeBetPlan. It then
 * writes one list row per plan row through BetPlanTexts, whose column order matches
 * BetPlanCaptions.
 */
#include "presenters/bet_plan_view.h"

#include "presenters/desk.h"
#include "base/numbers.h"
#include "presenters/main_window_controls.h"
#include "presenters/recommendation_view.h"
#include "widgets/button_model.h"
#include "widgets/combo_model.h"
#include "widgets/edit_model.h"
#include "widgets/platform.h"
#include "widgets/report_list_model.h"
#include "widgets/ui_registry.h"
#include "widgets/ui_window.h"

namespace pk {

namespace {

// These names must match the controls the main window registered, since every lookup below goes
// through them.
constexpr const char* kNumbersChoice = "号数";
constexpr const char* kPeriodsChoice = "期数";
constexpr const char* kFactorBox = "倍数框";
constexpr const char* kStakeBox = "单注金额框";
constexpr const char* kGenerateButton = "按钮_生成";
constexpr const char* kRecommendRadio = "单选框_推荐";
constexpr const char* kCalculateRadio = "单选框_计算";

}  // namespace

const std::vector<std::string>& BetPlanCaptions() {
  static const std::vector<std::string> captions = {"期数", "倍数", "投注金额", "总投金额", "盈利"};
  return captions;
}

std::vector<std::string> BetPlanTexts(const BetPlanRow& row) {
  return {NumberToText(row.period), NumberToText(row.multiplier), NumberToText(row.bet), NumberToText(row.total),
          NumberToText(row.profit)};
}

void GenerateBetPlan(Desk& desk) {
  UiWindow& main = desk.ui().Window(kMainWindow);
  auto& list = main.Get<ReportListModel>(kBetPlanList);
  // The list is emptied first, so a refused plan leaves it empty behind the message box.
  list.DeleteAll();
  // The window starts with items chosen and the lists offer no way back to none.
  const BetPlan plan = ComputeBetPlan(main.Get<ComboModel>(kNumbersChoice).SelectedValue().value_or(1),
                                      main.Get<ComboModel>(kPeriodsChoice).SelectedValue().value_or(1),
                                      main.Get<EditModel>(kFactorBox).Text(), main.Get<EditModel>(kStakeBox).Text());
  if (!plan.refusal.empty()) {
    desk.platform.ShowMessage(plan.refusal, "", MessageButtons::Ok);
    return;
  }
  for (const BetPlanRow& row : plan.rows) list.SetItemTexts(list.InsertItem(), BetPlanTexts(row));
  // The plan is what the click asked for: "计算" uncovers it.
  main.Get<ButtonModel>(kCalculateRadio).Click();
}

void ConnectBetPlan(Desk& desk) {
  UiWindow& main = desk.ui().Window(kMainWindow);
  // The handlers keep references to the desk and the recommendation box, so both must outlive the
  // main window's handlers.
  main.Get<ButtonModel>(kGenerateButton).OnClick([&desk] { GenerateBetPlan(desk); });
  auto& box = main.Get<ReportListModel>(kRecommendationBox);
  main.Get<ButtonModel>(kRecommendRadio).OnClick([&box] { box.RaiseToTop(); });
  main.Get<ButtonModel>(kCalculateRadio).OnClick([&box] { box.LowerToBottom(); });
}

}  // namespace pk
