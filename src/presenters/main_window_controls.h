#pragma once
// The main window "MainWindow" with all its controls as the program creates them:
// names, kinds, captions and initial texts, grid headers and layouts, report-list
// columns, tab controls with their pages, menus, timers (stopped), tray icon, balloon,
// status bar, charts, the bet plan generator and the static plan statistics panels.
//
// Each control's placement names the page or area it sits on, as a path:
// "总选择夹/九码一" is the page "九码一" of the tab control "总选择夹";
// "总选择夹/遗漏/极限选择夹/一码" a page of a tab control nested in it;
// "top/..." the area above the tab control ("top/results", "top/fetch", "top/auto",
// "top/recommend", "top/bet" for the frame "外形框1" and "top/bet/外形框1" inside it);
// "right/partners" the partner-link column; "bottom/status" the status bar; "" for
// parts without a place on screen (timers, tray icon, balloon, tooltip).
#include <string>

#include "widgets/ui_registry.h"

namespace pk {

inline constexpr const char* kMainWindow = "MainWindow";
// The title before the program version is appended at start-up.
inline constexpr const char* kMainWindowTitle = "『岚驰』PK10演算工具 V";
// Controls that both the window's building and its behaviour name.
inline constexpr const char* kTrayIcon = "托盘图标";
// Beside "获取", visible while a day fetch runs.
inline constexpr const char* kCancelFetchButton = "按钮_取消获取";
inline constexpr const char* kMainTabControl = "总选择夹";
// The acquisition controls: the day fetch, automatic mode and what they show.
inline constexpr const char* kResultsBox = "开奖结果框";
inline constexpr const char* kCarAnimationBox = "动画框1";
inline constexpr const char* kStatusBar = "状态条1";
inline constexpr const char* kDateBox = "日期框";
inline constexpr const char* kFetchButton = "按钮_获取数据";
inline constexpr const char* kAutoButton = "按钮_自动";
inline constexpr const char* kChampionChoice = "单选框_冠军";
inline constexpr const char* kPeriodChoice = "单选框_期号";
inline constexpr const char* kCountdownLabel = "标签_倒计时";
inline constexpr const char* kCountdownTimer = "时钟_倒计时";
inline constexpr const char* kTipTimer = "时钟_温馨提示";
inline constexpr const char* kTrayFlashTimer = "时钟_托盘图标闪动";
// The bet plan generator's list, under the recommendation box.
inline constexpr const char* kBetPlanList = "模式框";
// The balloon near the screen corner with a pass's alert text.
inline constexpr const char* kAlertBalloon = "气球提示框1";
// The frame of the partner links, shown or hidden by the settings.
inline constexpr const char* kPartnerFrame = "外形框2";

// Main window width with the partner-link column shown and hidden.
constexpr int kMainWidthWithPartners = 789;
constexpr int kMainWidthWithoutPartners = 707;

UiWindow& CreateMainWindow(UiRegistry& registry);

}  // namespace pk
