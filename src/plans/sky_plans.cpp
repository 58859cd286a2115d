#include "plans/sky_plans.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "companion_client/companion_library.h"
#include "base/numbers.h"
#include "base/text.h"
#include "plans/code_text.h"
#include "plans/sky_tables.h"
#include "stats/recommendations.h"

namespace pk {

namespace {

constexpr int kScanLength = 20;  // gap values the gap scans look at
constexpr int kFlagCount = 29;
constexpr int kNineCodeMinDraws = 16;

// The four gap sets of the three-code plans and the three of the five-code plans.
constexpr std::array<std::string_view, 4> kTripleSets = {"0", "14", "24", "34"};
constexpr std::array<std::string_view, 3> kFiveSets = {"10", "20", "30"};

bool InSet(int gap, std::string_view set) { return Contains(set, NumberToText(gap)); }

// One plan of the family: its bracketed name, its threshold and its planned periods.
struct SkyPlan {
  std::string_view name;
  int threshold;
  int periods;
};

constexpr SkyPlan kAB{"天空-AB", 14, 3};
constexpr SkyPlan kG4AB{"天空-G4AB", 8, 2};
constexpr SkyPlan kAABB{"天空-AABB", 14, 3};
constexpr SkyPlan kAAB{"天空AAB", 13, 3};
constexpr SkyPlan kRunA{"天空-连A", 8, 3};
constexpr SkyPlan kRun0103{"天空-连01-03", 14, 3};
constexpr SkyPlan kMiss0103{"天空-漏01-03", 15, 3};
constexpr SkyPlan kRun04{"天空-连04", 10, 3};
constexpr SkyPlan kG123{"天空-G123", 6, 3};
constexpr SkyPlan kG4{"天空-G4", 4, 2};
constexpr SkyPlan kABC{"天空-ABC", 9, 2};
constexpr SkyPlan kHotColdAB{"天空-冷热AB", 14, 3};
constexpr SkyPlan kHotColdAABB{"天空-冷热AABB", 14, 3};
constexpr SkyPlan kHotColdAAB{"天空-冷热AAB", 12, 3};
constexpr SkyPlan kColdRun{"天空-冷连", 14, 3};
constexpr SkyPlan kHotRun{"天空-热连", 14, 3};

class SkyRun {
 public:
  explicit SkyRun(Records& program)
      : program_(program),
        newest_(program.history.back()),
        n_(ChampionNumber(newest_)),
        gaps_(program.plans.ChampionGapSeries),
        flags_(program.plans.HotColdFlags) {}

  void GapPlans() {
    if (static_cast<int>(gaps_.size()) < kScanLength) return;
    PatternPlans();
    RunPlans();
    CyclePlan();
  }

  void HotColdPlans() {
    if (static_cast<int>(flags_.size()) < kFlagCount) return;
    const std::string hot = HotColdCodes(program_.plans, newest_, true);
    const std::string cold = HotColdCodes(program_.plans, newest_, false);
    const auto group = [&](bool takeHot) -> const std::string& { return takeHot ? hot : cold; };

    if (const int run = HotColdRun({1, 2}, 2); run >= kHotColdAB.threshold) Emit(kHotColdAB, run, group(Flag(29) == 1));
    if (const int run = HotColdRun({1, 1, 2, 2}, 4); run >= kHotColdAABB.threshold)
      Emit(kHotColdAABB, run, group(Flag(28) == 1));
    if (const int run = HotColdRun({1, 1, 2}, 3); run >= kHotColdAAB.threshold) Emit(kHotColdAAB, run, group(Flag(27) == 2));

    // The runs of hot flags, then of cold flags, with one counter carried from the
    // first pass into the second.
    int counter = 0;
    for (int wanted : {1, 2}) {
      for (int i = 1; i <= kFlagCount; ++i) counter = Flag(i) == wanted ? counter + 1 : 0;
      if (counter >= kColdRun.threshold) {
        if (Flag(29) == 1) {
          Emit(kColdRun, counter, cold);
        } else {
          Emit(kHotRun, counter, hot);
        }
      }
    }
  }

 private:
  static int ChampionNumber(const DrawRecord& draw) {
    const double value = TextToNumber(draw[kChampionColumn]);
    return value >= 1 && value <= 10 ? static_cast<int>(value) : 0;
  }

  // Gap entry e, numbered 1..S.
  int Gap(int e) const { return gaps_[e - 1]; }
  int S() const { return static_cast<int>(gaps_.size()); }
  int Flag(int i) const { return flags_[i - 1]; }

  // Length of the pattern run ending at the newest gap, for the alignment starting at
  // entry S - 20 + d; phases are true for A (in the set) and false for B.
  int PatternRun(std::string_view set, const std::vector<bool>& phases, int d) const {
    int counter = 0;
    size_t phase = 0;
    for (int e = S() - kScanLength + d; e <= S(); ++e) {
      counter = InSet(Gap(e), set) == phases[phase] ? counter + 1 : 0;
      phase = (phase + 1) % phases.size();
    }
    return counter;
  }

  int BestPatternRun(std::string_view set, const std::vector<bool>& phases, std::initializer_list<int> alignments) const {
    int best = 0;
    for (int d : alignments) best = std::max(best, PatternRun(set, phases, d));
    return best;
  }

  void PatternPlans() {
    const std::vector<bool> ab = {true, false}, aabb = {true, true, false, false}, aab = {true, true, false};
    const int last = Gap(S());
    for (int column = 1; column <= 4; ++column) {
      const std::string_view set = kTripleSets[column - 1];
      const int run = BestPatternRun(set, ab, {1, 2});
      if (run >= kAB.threshold) Emit(kAB, run, Triple(column, InSet(last, set)));
    }
    if (const int run = BestPatternRun("4", ab, {1, 2}); run >= kG4AB.threshold) {
      Emit(kG4AB, run, PickCodes(kPairTable, 4, n_, last == 4 ? PickMode::In : PickMode::Out));
    }
    for (int column = 1; column <= 4; ++column) {
      const std::string_view set = kTripleSets[column - 1];
      const int run = PatternRun(set, aabb, 4);
      if (run >= kAABB.threshold) Emit(kAABB, run, Triple(column, InSet(Gap(S() - 1), set)));
    }
    for (int column = 1; column <= 4; ++column) {
      const std::string_view set = kTripleSets[column - 1];
      const int run = BestPatternRun(set, aab, {1, 2, 3});
      if (run >= kAAB.threshold) Emit(kAAB, run, Triple(column, !InSet(Gap(S() - 2), set)));
    }
  }

  struct Runs {
    int in = 0, out = 0;
  };

  // The runs in and out of a set that end at the newest of the last 20 gaps.
  template <class Member>
  Runs RunsOf(Member member) const {
    Runs runs;
    for (int e = S() - kScanLength + 1; e <= S(); ++e) {
      if (member(Gap(e))) {
        ++runs.in;
        runs.out = 0;
      } else {
        ++runs.out;
        runs.in = 0;
      }
    }
    return runs;
  }

  Runs SetRuns(std::string_view set) const {
    return RunsOf([set](int gap) { return InSet(gap, set); });
  }

  void RunPlans() {
    for (int column = 1; column <= 4; ++column) {
      const Runs runs = SetRuns(kTripleSets[column - 1]);
      if (runs.in >= kRunA.threshold) Emit(kRunA, runs.in, PickCodes(kTripleTable, column, n_, PickMode::Out));
    }
    for (int column = 1; column <= 3; ++column) {
      const Runs runs = SetRuns(kFiveSets[column - 1]);
      if (runs.in >= kRun0103.threshold) Emit(kRun0103, runs.in, PickCodes(kFiveTable, column, n_, PickMode::Out));
    }
    for (int column = 1; column <= 3; ++column) {
      const Runs runs = SetRuns(kFiveSets[column - 1]);
      if (runs.out >= kMiss0103.threshold) Emit(kMiss0103, runs.out, PickCodes(kFiveTable, column, n_, PickMode::In));
    }
    if (const Runs runs = SetRuns("40"); runs.in >= kRun04.threshold) {
      Emit(kRun04, runs.in, PickCodes(kFiveTable, 4, n_, PickMode::Out));
    }
    for (int k = 1; k <= 4; ++k) {
      const Runs runs = RunsOf([k](int gap) { return gap == k; });
      const SkyPlan& plan = k < 4 ? kG123 : kG4;
      if (runs.in >= plan.threshold) Emit(plan, runs.in, PickCodes(kPairTable, k, n_, PickMode::Out));
    }
  }

  void CyclePlan() {
    for (std::string_view cycle : kCycleNames) {
      int bestCounter = 0;
      char bestLast = '0';
      for (int d = 1; d <= 3; ++d) {
        int counter = 0;
        char last = '0';
        int phase = 0;
        for (int e = S() - kScanLength + d; e <= S(); ++e) {
          const int value = cycle[phase] - '0';
          if (Gap(e) == value) {
            ++counter;
            last = cycle[phase];
          } else {
            counter = 0;
          }
          phase = (phase + 1) % 3;
        }
        if (d == 1 || counter > bestCounter) {
          bestCounter = counter;
          bestLast = last;
        }
      }
      if (bestCounter < kABC.threshold) continue;
      const size_t at = cycle.find(bestLast);
      if (at == std::string_view::npos) continue;
      const int v = cycle[(at + 1) % 3] - '0';
      Emit(kABC, bestCounter,
           v != 0 ? PickCodes(kPairTable, v, n_, PickMode::Out) : PickCodes(kTripleTable, 1, n_, PickMode::Out));
    }
  }

  // The largest run of flags following the phases (1 hot, 2 cold) over the alignments
  // starting at flags 1..alignments; the counter carries over from one alignment into
  // the next.
  int HotColdRun(const std::vector<int>& phases, int alignments) const {
    int counter = 0, maximum = 0;
    for (int d = 1; d <= alignments; ++d) {
      size_t phase = 0;
      for (int i = d; i <= kFlagCount; ++i) {
        counter = Flag(i) == phases[phase] ? counter + 1 : 0;
        phase = (phase + 1) % phases.size();
      }
      maximum = std::max(maximum, counter);
    }
    return maximum;
  }

  std::string Triple(int column, bool in) const {
    return PickCodes(kTripleTable, column, n_, in ? PickMode::In : PickMode::Out);
  }

  // Lists the codes in the jump grid's queue and the recommendation box. The period
  // count starts at 1 on the first run that reaches the threshold.
  void Emit(const SkyPlan& plan, int counter, const std::string& codes) {
    if (codes.empty()) return;
    const std::string remark = "第" + NumberToText(counter - (plan.threshold - 1)) + "期,共" +
                               NumberToText(plan.periods) + "期[" + std::string(plan.name) + "]";
    program_.plans.SkyBuyList.emplace_back(codes, remark);
    AddRecommendation(program_.stats, "买：" + codes, "", "", "", remark);
  }

  Records& program_;
  const DrawRecord& newest_;
  const int n_;
  const std::vector<int32_t>& gaps_;
  const std::vector<int32_t>& flags_;
};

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
  std::vector<int> digits;
  for (int rank = hot ? 0 : 5; rank < (hot ? 5 : 10); ++rank) {
    const int position = plans.HotRanking[rank].position;
    if (position < 1 || position > 10) return "";
    digits.push_back(static_cast<int>(TextToNumber(LastChar(newest[position]))));
  }
  std::sort(digits.begin(), digits.end());
  if (digits.front() == 0) std::rotate(digits.begin(), digits.begin() + 1, digits.end());
  std::string codes;
  for (int digit : digits) codes += NumberToText(digit);
  return codes;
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

  SkyRun run(program);
  run.GapPlans();
  run.HotColdPlans();
  RunNineCodePlan(program, nineCodeKills);
  SkyPlansUpdate update;
  update.nine = UpdateNineRows(program);
  update.jump = UpdateJumpRows(program);
  return update;
}

}  // namespace pk
