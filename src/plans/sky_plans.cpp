#include "plans/sky_plans.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "companion_client/companion_library.h"
#include "base/numbers.h"
#include "base/text.h"
#include "plans/code_text.h"
#include "plans/sky_jump_plans.h"
#include "stats/recommendations.h"

namespace pk {

namespace {

constexpr int kNineCodeMinDraws = 16;

int ChampionNumber(const DrawRecord& draw) {
  const double value = TextToNumber(draw[kChampionColumn]);
  return value >= 1 && value <= 10 ? static_cast<int>(value) : 0;
}

// The last digit of the newest draw's number at each position.
std::array<int, 10> PositionDigits(const DrawRecord& newest) {
  std::array<int, 10> digits{};
  for (int position = 1; position <= 10; ++position) {
    digits[position - 1] = static_cast<int>(TextToNumber(LastChar(newest[position])));
  }
  return digits;
}

// Lists the jump plans' codes in the jump grid's queue and the recommendation box.
void RunJumpPlans(Records& program) {
  const DrawRecord& newest = program.history.back();
  SkyJumpInputs inputs;
  inputs.gaps = program.plans.ChampionGapSeries;
  inputs.flags = program.plans.HotColdFlags;
  inputs.champion = ChampionNumber(newest);
  inputs.digits = PositionDigits(newest);
  inputs.ranking = program.plans.HotRanking;
  std::vector<SkyJumpIssue> issues;
  IssueSkyJumpPlans(inputs, issues);
  for (const SkyJumpIssue& issue : issues) {
    const std::string remark = SkyJumpRemark(issue);
    program.plans.SkyBuyList.emplace_back(issue.codes, remark);
    AddRecommendation(program.stats, "买：" + issue.codes, "", "", "", remark);
  }
}

std::string NextPeriod(const Records& program) { return NumberToText(TextToNumber(program.stats.LatestPeriod) + 1); }

// A pending row is judged once the draw it was issued for is known: its period is not
// after the newest one. A pass that brought no new draw leaves it pending.
bool DrawKnown(const std::string& rowPeriod, double newestPeriod) {
  return TextToNumber(rowPeriod) <= newestPeriod + 1e-7;
}

// The champion digit a known row is judged by: that of the draw of the row's period, so
// that after a catch-up of several draws each row meets its own draw. A period no longer
// in the history is judged by the newest draw.
const std::string& JudgingDigit(const DrawHistory& history, const std::string& rowPeriod) {
  const double period = TextToNumber(rowPeriod);
  for (auto draw = history.rbegin(); draw != history.rend(); ++draw) {
    const double drawPeriod = TextToNumber((*draw)[kPeriodColumn]);
    if (NumbersEqual(drawPeriod, period)) return (*draw)[kChampionDigitColumn];
    if (drawPeriod < period) break;
  }
  return history.back()[kChampionDigitColumn];
}

// An incremental pass that brought no draw issues no second set of rows for the same
// coming period: the grid's newest issued row already names it.
bool AlreadyIssued(const Records& program, const std::vector<SkyIssuedRow>& rows, const std::string& period) {
  return program.plans.SkyFullRun == 0 && !rows.empty() && rows.back().period == period;
}

void RunNineCodePlan(Records& program, const SkyNineSource& nineCodeKills) {
  // The plan measures runs against the stored position extremes; without them it has
  // nothing to recommend.
  if (program.stats.ExtremesUnreadable) return;
  const std::string answer = nineCodeKills(SkyNineInput(program.history), 1, program.distances[kAlertDistanceCount - 1]);
  for (const std::string& kill : SkyNineKills(answer)) {
    const std::string codes = Complement(kill);
    program.plans.SkyNineList.push_back(codes);
    AddRecommendation(program.stats, "买：" + codes, "", "", "", "天空九码");
  }
}

void Judge(SkyIssuedRow& row, const DrawHistory& history) {
  row.drawn = JudgingDigit(history, row.period);
  row.judged = true;
  row.hit = Contains(row.codes, row.drawn);
}

SkyGridUpdate UpdateNineRows(Records& program) {
  SkyGridUpdate update;
  std::vector<SkyIssuedRow>& rows = program.plans.SkyNineRows;
  const double newestPeriod = TextToNumber(program.stats.LatestPeriod);
  for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
    if (!rows[i].drawn.empty() || !DrawKnown(rows[i].period, newestPeriod)) continue;
    Judge(rows[i], program.history);
    update.judged.push_back(i);
  }
  update.firstNew = rows.size();
  const std::string period = NextPeriod(program);
  if (AlreadyIssued(program, rows, period)) return update;
  for (const std::string& codes : program.plans.SkyNineList) rows.push_back({period, codes, "", ""});
  return update;
}

SkyGridUpdate UpdateJumpRows(Records& program) {
  SkyGridUpdate update;
  PlanState& plans = program.plans;
  std::vector<SkyIssuedRow>& rows = plans.SkyJumpRows;
  if (plans.SkyFullRun == 0) {
    const double newestPeriod = TextToNumber(program.stats.LatestPeriod);
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0 && rows[i].drawn.empty(); --i) {
      if (rows[i].period.empty() || !DrawKnown(rows[i].period, newestPeriod)) continue;
      Judge(rows[i], program.history);
      update.judged.push_back(i);
    }
  }
  update.firstNew = rows.size();
  if (plans.SkyBuyList.empty()) return update;
  const std::string period = NextPeriod(program);
  if (AlreadyIssued(program, rows, period)) return update;
  for (const auto& [codes, remark] : plans.SkyBuyList) rows.push_back({period, codes, remark, ""});
  update.showNewest = true;
  return update;
}

}  // namespace

std::string HotColdCodes(const PlanState& plans, const DrawRecord& newest, bool hot) {
  return HotColdGroupCodes(plans.HotRanking, PositionDigits(newest), hot);
}

std::string SkyNineInput(const DrawHistory& history) {
  if (static_cast<int>(history.size()) < kNineCodeMinDraws) return "";
  std::string text;
  for (const DrawRecord& draw : history) {
    text += draw[kPeriodColumn];
    text += ' ';
    for (int position = 1; position <= 10; ++position) {
      text += draw[position];
      text += ' ';
    }
  }
  return Trim(text);
}

std::vector<std::string> SkyNineKills(const std::string& answer) {
  std::vector<std::string> kills;
  for (const std::string& item : Split(answer, "|")) {
    if (item.empty()) continue;
    const std::vector<std::string> pieces = Split(item, " ");
    if (pieces.size() < 2) continue;
    kills.push_back(pieces[1]);
  }
  return kills;
}

SkyPlansUpdate RunSkyPlans(Records& program, const SkyNineSource& nineCodeKills) {
  PlanState& plans = program.plans;
  plans.SkyBuyList.clear();
  plans.SkyNineList.clear();
  if (program.history.empty()) return {};

  RunJumpPlans(program);
  RunNineCodePlan(program, nineCodeKills);
  SkyPlansUpdate update;
  update.nine = UpdateNineRows(program);
  update.jump = UpdateJumpRows(program);
  return update;
}

}  // namespace pk
