#pragma once
// The day fetch ("获取"): the latest draws from the companion library, which scrapes them
// from the operator's bulletin pages or, failing that, from the draw page. It rebuilds
// the history, fills the results and animation boxes and runs the full pass, on a worker
// thread that holds the draw lock for its whole run.
#include "app/program.h"

namespace pk {

inline constexpr const char* kDayFetchFailed = "获取数据失败，请重新获取！";
// The status bar's words while a fetch runs and when it ends without draws.
inline constexpr const char* kBulletinPagesName = "开奖公告页";
inline constexpr const char* kDrawPageName = "开奖页";
inline constexpr const char* kDayFetchFailedShort = "获取数据失败：";
inline constexpr const char* kDayFetchCancelling = "正在取消获取数据……";
inline constexpr const char* kDayFetchCancelled = "已取消获取数据。";
inline constexpr const char* kPeriodModeUnsupported = "期号方式暂不支持获取数据！";
// Automatic mode's status texts after a gap: "已自动补齐" + count + "期开奖数据！", or the reload.
inline constexpr const char* kGapBridged = "已自动补齐";
inline constexpr const char* kGapReloaded = "开奖数据中断，已自动重新获取数据！";
inline constexpr const char* kDateExpected = "日期框中不是有效日期，请按“2013-11-01”的格式填写！";

// The click on "按钮_获取数据": refuses while automatic mode runs and while the date box
// holds text that is no real date, disables both acquisition buttons, empties the
// results box and starts the worker.
void ClickDayFetch(Program& program);

// The worker's run (takes the draw lock): empties the history, loads the day answer and
// runs the full pass. Part 0 of the status bar names the source being tried. An answer
// that holds no complete draw, or any malformed draw, is not loaded; when neither source
// gives a usable one the user is told in one message ("获取数据失败，请重新获取！") and
// part 0 of the status bar names each source and why it failed. A cancelled fetch loads
// nothing and asks nothing.
void RunDayFetch(Program& program);

// The click on "按钮_取消获取" (shown while a fetch runs): the reads in flight end within
// about a second, no further source is tried, and the buttons come back.
void CancelDayFetch(Program& program);

// Automatic mode's way over a gap that the bulletin page cannot bridge (a long outage, a
// computer that slept), taking the draw lock: the day fetch's answer from the bulletin
// pages (the draw page's failure would be a message box) continues the history
// from its newest draw, followed by the incremental pass; an answer that no longer reaches
// back to that draw rebuilds the history with the full pass, as a day fetch does. Automatic
// mode goes on either way; part 0 of the status bar says what was done. Without an answer
// nothing changes and the next step tries again.
void RecoverGap(Program& program);

// Connects "按钮_获取数据" and its cancel.
void SetUpDayFetch(Program& program);

}  // namespace pk
