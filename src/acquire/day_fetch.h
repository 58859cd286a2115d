#pragma once
// The day fetch ("获取"): the latest draws from the companion library, which scrapes them
// from the operator's bulletin pages or, failing that, from the draw page. The texts it
// shows, and the reading of its sources in order.
#include <functional>
#include <string>
#include <vector>

#include "base/web_sources.h"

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

// Reads a day answer; `why` (when given) receives the reader's own reason for a failure.
using DayAnswerReader = std::function<std::string(std::string* why)>;

// One source of the day answer, named as the user sees it ("开奖公告页（http://...）").
struct DaySource {
  std::string name;
  DayAnswerReader read;
};

// The bulletin pages first, the draw page when they give nothing usable.
std::vector<DaySource> DaySources(const WebSources& sources, DayAnswerReader bulletinPages, DayAnswerReader drawPage);

// How the day fetch follows its reading: asked before each source whether to go on, told
// which source is being tried.
struct DayFetchWatch {
  std::function<bool()> cancelled;
  std::function<void(const std::string& status)> trying;
};

// The first usable day answer of the sources, empty when none gives one or the fetch was
// cancelled before a source. Every source that gave nothing is listed in `failures` with
// why.
std::string ReadDayAnswer(const std::vector<DaySource>& sources, const DayFetchWatch& watch,
                          std::vector<std::string>& failures);

// Part 0 of the status bar when the fetch brought nothing, and after a gap was bridged.
std::string DayFetchFailedStatus(const std::vector<std::string>& failures);
std::string GapBridgedStatus(int appended);

}  // namespace pk
