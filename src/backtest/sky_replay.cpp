/*
 * Feeds archived draws, oldest first, into the sky plans one at a time. The jump replay keeps the
 * champion gaps, the previous draw's numbers and the hot/cold tracker. It asks IssueSkyJumpPlans
 * for the plans due and hands each issue to the shared PlanRows. The nine-code replay writes each
 * draw as text. From the sixteenth draw on, it sends the newest eleven texts to the nine-code
 * source and issues the complement of each kill it returns.
 */
#include "backtest/sky_replay.h"

#include <algorithm>

#include "backtest/hot_cold_flags.h"
#include "model/draw_history.h"
#include "plans/code_text.h"

namespace pk {

namespace {

constexpr size_t kGapsRead = 20;
// The nine-code plan asks the library only once the history holds 16 draws; the library's
// rules read the newest draw and the ten before it, so those eleven are its whole input.
constexpr int64_t kNineCodeFewestDraws = 16;
constexpr size_t kNineCodeDrawsRead = 11;

// Keeps the newest `keep` entries of a sliding list, moving them down only now and then.
template <class T>
void Slide(std::vector<T>& list, size_t keep) {
  // Erasing only once the list reaches 64 times keep makes the move rare: with keep 20 the gaps
  // grow to 1280 entries, then drop back to the newest 20.
  if (list.size() >= keep * 64) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(keep));
}

template <class T>
std::span<const T> Newest(const std::vector<T>& list, size_t count) {
  const size_t n = std::min(count, list.size());
  return {list.data() + list.size() - n, n};
}

}  // namespace

SkyJumpReplay::SkyJumpReplay(PlanRows& rows) : rows_(rows) {
  for (int plan = 0; plan < kSkyJumpPlanCount; ++plan) {
    plans_[plan] = rows_.AddPlan("天空", std::string(kSkyJumpPlans[plan].name));
  }
}

void SkyJumpReplay::Take(const ArchivedDraw& draw) {
  const int champion = draw.numbers[0] >= 1 && draw.numbers[0] <= 10 ? draw.numbers[0] : 0;
  int8_t previousPosition = 0;
  if (started_) {
    gaps_.push_back(ChampionGap(previousChampion_, draw.numbers[0]));
    // previousPosition stays 0 on the first draw, or when the champion is not among the previous
    // numbers. Otherwise it is that number's 1-based place, so 3 when it stood third.
    for (int p = 0; p < 10 && previousPosition == 0; ++p) {
      if (previousNumbers_[p] == draw.numbers[0]) previousPosition = static_cast<int8_t>(p + 1);
    }
  }
  started_ = true;
  hotCold_.Take(previousPosition);
  previousChampion_ = draw.numbers[0];
  previousNumbers_ = draw.numbers;
  // Sliding before Newest keeps the span handed to the plans pointing into the list as it stands
  // after any erase.
  Slide(gaps_, kGapsRead);

  inputs_.gaps = Newest(gaps_, kGapsRead);
  inputs_.champion = champion;
  // Number 10 gives digit 0.
  for (int p = 0; p < 10; ++p) inputs_.digits[p] = draw.numbers[p] % 10;
  inputs_.flags = hotCold_.Flags();
  inputs_.ranking = hotCold_.Ranking();
  issues_.clear();
  IssueSkyJumpPlans(inputs_, issues_);
  for (SkyJumpIssue& issue : issues_) {
    std::string remark = SkyJumpRemark(issue);
    rows_.Issue(plans_[issue.plan], std::move(issue.codes), std::move(remark), issue.periodOfPlan,
                kSkyJumpPlans[issue.plan].periods);
  }
}

SkyNineReplay::SkyNineReplay(PlanRows& rows, const ReplaySources& sources)
    : rows_(rows), sources_(sources), plan_(rows.AddPlan("天空", "天空九码")) {}

void SkyNineReplay::Take(const ArchivedDraw& draw) {
  std::string text = std::to_string(draw.period);
  for (uint8_t number : draw.numbers) {
    // Numbers below 10 are padded, so 7 is written as 07.
    text += number < 10 ? " 0" : " ";
    text += std::to_string(number);
  }
  recentTexts_.push_back(std::move(text));
  Slide(recentTexts_, kNineCodeDrawsRead);
  if (++taken_ < kNineCodeFewestDraws) return;

  input_.clear();
  for (const std::string& recent : Newest(recentTexts_, kNineCodeDrawsRead)) {
    if (!input_.empty()) input_ += ' ';
    input_ += recent;
  }
  const std::string answer = sources_.nineCodeKills(input_, 1, sources_.distances[kAlertDistanceCount - 1]);
  for (const std::string& kill : SkyNineKills(answer)) rows_.Issue(plan_, Complement(kill), "天空九码");
}

}  // namespace pk
