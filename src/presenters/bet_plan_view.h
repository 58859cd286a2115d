#pragma once
// The bet plan generator of the main window: the choices "号数" and "期数", the boxes
// "倍数框" and "单注金额框", the button "按钮_生成" and the list "模式框".
#include <string>
#include <vector>

#include "plans/bet_plan.h"

namespace pk {

struct Desk;

// The captions of "模式框", in column order.
const std::vector<std::string>& BetPlanCaptions();

// The texts of one row of "模式框".
std::vector<std::string> BetPlanTexts(const BetPlanRow& row);

// The click of "按钮_生成": the list is emptied, then filled from the computed plan, or
// the refusal shown in a message box. A plan made is uncovered ("计算" chosen).
void GenerateBetPlan(Desk& desk);

// Registers the clicks of "按钮_生成" and of the radios "单选框_推荐" (the
// recommendation box on top) and "单选框_计算" (the bet plan list uncovered).
void ConnectBetPlan(Desk& desk);

}  // namespace pk
