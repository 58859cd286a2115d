#include "acquire/day_fetch.h"

#include "acquire/draw_checks.h"
#include "base/text.h"

namespace pk {

namespace {

// Why a source gave no usable answer, when the library did not say.
std::string UnsaidReason(const std::string& answer) {
  return answer.empty() ? "没有回答" : "开奖数据不完整或有误";
}

}  // namespace

std::vector<DaySource> DaySources(const WebSources& sources, DayAnswerReader bulletinPages, DayAnswerReader drawPage) {
  return {{std::string(kBulletinPagesName) + "（" + sources.bulletin + "）", std::move(bulletinPages)},
          {std::string(kDrawPageName) + "（" + sources.drawPage + "）", std::move(drawPage)}};
}

std::string ReadDayAnswer(const std::vector<DaySource>& sources, const DayFetchWatch& watch,
                          std::vector<std::string>& failures) {
  for (const DaySource& source : sources) {
    if (watch.cancelled && watch.cancelled()) return {};
    if (watch.trying) watch.trying("正在从" + source.name + "获取数据……");
    std::string reason;
    std::string answer = source.read(&reason);
    if (IsValidDayAnswer(answer)) return answer;
    failures.push_back(source.name + "：" + (reason.empty() || !answer.empty() ? UnsaidReason(answer) : reason));
  }
  return {};
}

std::string DayFetchFailedStatus(const std::vector<std::string>& failures) {
  return std::string(kDayFetchFailedShort) + Join(failures, "；");
}

std::string GapBridgedStatus(int appended) { return kGapBridged + std::to_string(appended) + "期开奖数据！"; }

}  // namespace pk
