#include "plans/sky_jump_plans.h"

#include <algorithm>
#include <bit>

#include "base/numbers.h"
#include "base/text.h"
#include "plans/sky_tables.h"

namespace pk {

const std::array<SkyJumpPlan, kSkyJumpPlanCount> kSkyJumpPlans = {{
    {"天空-AB", 14, 3},
    {"天空-G4AB", 8, 2},
    {"天空-AABB", 14, 3},
    {"天空AAB", 13, 3},
    {"天空-连A", 8, 3},
    {"天空-连01-03", 14, 3},
    {"天空-漏01-03", 15, 3},
    {"天空-连04", 10, 3},
    {"天空-G123", 6, 3},
    {"天空-G4", 4, 2},
    {"天空-ABC", 9, 2},
    {"天空-冷热AB", 14, 3},
    {"天空-冷热AABB", 14, 3},
    {"天空-冷热AAB", 12, 3},
    {"天空-冷连", 14, 3},
    {"天空-热连", 14, 3},
}};

namespace {

constexpr int kScanLength = 20;  // gap values the gap scans look at
constexpr int kFlagCount = 29;

// A gap set: a gap belongs to it when its decimal text occurs in the set's text. Gaps
// 0..9 are one character, so membership is a bit per value; others ask the text.
class GapSet {
 public:
  constexpr explicit GapSet(std::string_view text) : text_(text) {
    for (char c : text) {
      if (c >= '0' && c <= '9') bits_ |= 1u << (c - '0');
    }
  }
  bool Has(int gap) const {
    if (gap >= 0 && gap <= 9) return (bits_ >> gap) & 1u;
    return Contains(text_, NumberToText(gap));
  }
  // The gaps 0..9 in the set, one bit each.
  unsigned Digits() const { return bits_; }

 private:
  std::string_view text_;
  unsigned bits_ = 0;
};

// The four gap sets of the three-code plans and the three of the five-code plans.
constexpr std::array<GapSet, 4> kTripleSets = {GapSet("0"), GapSet("14"), GapSet("24"), GapSet("34")};
constexpr std::array<GapSet, 3> kFiveSets = {GapSet("10"), GapSet("20"), GapSet("30")};
constexpr GapSet kFourSet("4");
constexpr GapSet kFourZeroSet("40");

class JumpRun {
 public:
  JumpRun(const SkyJumpInputs& inputs, std::vector<SkyJumpIssue>& issues)
      : in_(inputs), n_(inputs.champion), issues_(issues) {}

  void GapPlans() {
    if (S() < kScanLength) return;
    for (int i = 0; i < kScanLength; ++i) {
      const int gap = Gap(S() - i);
      if (gap < 0 || gap > 9) oneDigitGaps_ = false;
      else gapBits_[gap] |= 1u << i;
    }
    for (int column = 1; column <= 4; ++column) tripleBits_[column - 1] = SetBits(kTripleSets[column - 1]);
    PatternPlans();
    RunPlans();
    CyclePlan();
  }

  void HotColdPlans() {
    if (static_cast<int>(in_.flags.size()) < kFlagCount) return;
    const auto group = [&](bool hot) { return HotColdGroupCodes(in_.ranking, in_.digits, hot); };

    if (const int run = HotColdRun(std::array{1, 2}, 2); run >= Threshold(kSkyHotColdAB)) Emit(kSkyHotColdAB, run, group(Flag(29) == 1));
    if (const int run = HotColdRun(std::array{1, 1, 2, 2}, 4); run >= Threshold(kSkyHotColdAABB))
      Emit(kSkyHotColdAABB, run, group(Flag(28) == 1));
    if (const int run = HotColdRun(std::array{1, 1, 2}, 3); run >= Threshold(kSkyHotColdAAB))
      Emit(kSkyHotColdAAB, run, group(Flag(27) == 2));

    // The runs of hot flags, then of cold flags, with one counter carried from the
    // first pass into the second.
    int counter = 0;
    for (int wanted : {1, 2}) {
      for (int i = 1; i <= kFlagCount; ++i) counter = Flag(i) == wanted ? counter + 1 : 0;
      if (counter >= Threshold(kSkyColdRun)) {
        if (Flag(29) == 1) {
          Emit(kSkyColdRun, counter, group(false));
        } else {
          Emit(kSkyHotRun, counter, group(true));
        }
      }
    }
  }

 private:
  static int Threshold(SkyJumpPlanId plan) { return kSkyJumpPlans[plan].threshold; }

  // Gap entry e, numbered 1..S.
  int Gap(int e) const { return in_.gaps[e - 1]; }
  int S() const { return static_cast<int>(in_.gaps.size()); }
  // Flag i, numbered 1..29.
  int Flag(int i) const { return in_.flags[i - 1]; }

  // Which of the last 20 gaps are in a set: bit i for gap entry S - i.
  template <class Member>
  uint32_t Bits(Member member) const {
    uint32_t bits = 0;
    for (int i = 0; i < kScanLength; ++i) bits |= static_cast<uint32_t>(member(Gap(S() - i))) << i;
    return bits;
  }
  uint32_t SetBits(const GapSet& set) const {
    if (!oneDigitGaps_) return Bits([&set](int gap) { return set.Has(gap); });
    uint32_t bits = 0;
    for (int gap = 0; gap <= 9; ++gap) {
      if ((set.Digits() >> gap) & 1u) bits |= gapBits_[gap];
    }
    return bits;
  }
  uint32_t EqualBits(int k) const {
    if (!oneDigitGaps_) return Bits([k](int gap) { return gap == k; });
    return gapBits_[k];
  }

  // The phases (true for A: in the set) the alignment starting at entry S - 20 + d gives
  // the last gaps: bit i for entry S - i.
  template <size_t Phases>
  static uint32_t Expected(const std::array<bool, Phases>& phases, int d) {
    const int length = kScanLength + 1 - d;
    uint32_t expected = 0;
    for (int i = 0; i < length; ++i) expected |= static_cast<uint32_t>(phases[(length - 1 - i) % Phases]) << i;
    return expected;
  }

  // Length of the pattern run ending at the newest gap for alignment d: a walk that counts
  // matches and starts again at every break ends with the trailing matches.
  static int PatternRun(uint32_t members, uint32_t expected, int d) {
    const int length = kScanLength + 1 - d;
    return std::countr_one(~(members ^ expected) & ((1u << length) - 1));
  }

  void PatternPlans() {
    constexpr std::array<bool, 2> ab = {true, false};
    constexpr std::array<bool, 4> aabb = {true, true, false, false};
    constexpr std::array<bool, 3> aab = {true, true, false};
    static const std::array<uint32_t, 2> kAB = {Expected(ab, 1), Expected(ab, 2)};
    static const uint32_t kAABB = Expected(aabb, 4);
    static const std::array<uint32_t, 3> kAAB = {Expected(aab, 1), Expected(aab, 2), Expected(aab, 3)};
    const auto alternating = [&](uint32_t members) {
      return std::max(PatternRun(members, kAB[0], 1), PatternRun(members, kAB[1], 2));
    };
    const int last = Gap(S());
    for (int column = 1; column <= 4; ++column) {
      const GapSet& set = kTripleSets[column - 1];
      const int run = alternating(tripleBits_[column - 1]);
      if (run >= Threshold(kSkyAB)) Emit(kSkyAB, run, Triple(column, set.Has(last)));
    }
    if (const int run = alternating(SetBits(kFourSet)); run >= Threshold(kSkyG4AB)) {
      Emit(kSkyG4AB, run, PickCodes(kPairTable, 4, n_, last == 4 ? PickMode::In : PickMode::Out));
    }
    for (int column = 1; column <= 4; ++column) {
      const GapSet& set = kTripleSets[column - 1];
      const int run = PatternRun(tripleBits_[column - 1], kAABB, 4);
      if (run >= Threshold(kSkyAABB)) Emit(kSkyAABB, run, Triple(column, set.Has(Gap(S() - 1))));
    }
    for (int column = 1; column <= 4; ++column) {
      const GapSet& set = kTripleSets[column - 1];
      int run = 0;
      for (int d = 1; d <= 3; ++d) run = std::max(run, PatternRun(tripleBits_[column - 1], kAAB[d - 1], d));
      if (run >= Threshold(kSkyAAB)) Emit(kSkyAAB, run, Triple(column, !set.Has(Gap(S() - 2))));
    }
  }

  struct Runs {
    int in = 0, out = 0;
  };

  // The runs in and out of a set that end at the newest of the last 20 gaps.
  static Runs RunsOf(uint32_t members) {
    constexpr uint32_t kLast20 = (1u << kScanLength) - 1;
    return {std::countr_one(members & kLast20), std::countr_one(~members & kLast20)};
  }

  void RunPlans() {
    for (int column = 1; column <= 4; ++column) {
      const Runs runs = RunsOf(tripleBits_[column - 1]);
      if (runs.in >= Threshold(kSkyRunA)) Emit(kSkyRunA, runs.in, PickCodes(kTripleTable, column, n_, PickMode::Out));
    }
    std::array<uint32_t, 3> fiveBits{};
    for (int column = 1; column <= 3; ++column) fiveBits[column - 1] = SetBits(kFiveSets[column - 1]);
    for (int column = 1; column <= 3; ++column) {
      const Runs runs = RunsOf(fiveBits[column - 1]);
      if (runs.in >= Threshold(kSkyRun0103)) Emit(kSkyRun0103, runs.in, PickCodes(kFiveTable, column, n_, PickMode::Out));
    }
    for (int column = 1; column <= 3; ++column) {
      const Runs runs = RunsOf(fiveBits[column - 1]);
      if (runs.out >= Threshold(kSkyMiss0103)) Emit(kSkyMiss0103, runs.out, PickCodes(kFiveTable, column, n_, PickMode::In));
    }
    if (const Runs runs = RunsOf(SetBits(kFourZeroSet)); runs.in >= Threshold(kSkyRun04)) {
      Emit(kSkyRun04, runs.in, PickCodes(kFiveTable, 4, n_, PickMode::Out));
    }
    for (int k = 1; k <= 4; ++k) {
      const Runs runs = RunsOf(EqualBits(k));
      const SkyJumpPlanId plan = k < 4 ? kSkyG123 : kSkyG4;
      if (runs.in >= Threshold(plan)) Emit(plan, runs.in, PickCodes(kPairTable, k, n_, PickMode::Out));
    }
  }

  void CyclePlan() {
    // A cycle run of the threshold repeats every third gap over the newest nine.
    for (int i = 0; i + 3 < Threshold(kSkyABC); ++i) {
      if (Gap(S() - i) != Gap(S() - i - 3)) return;
    }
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
      if (bestCounter < Threshold(kSkyABC)) continue;
      const size_t at = cycle.find(bestLast);
      if (at == std::string_view::npos) continue;
      const int v = cycle[(at + 1) % 3] - '0';
      Emit(kSkyABC, bestCounter,
           v != 0 ? PickCodes(kPairTable, v, n_, PickMode::Out) : PickCodes(kTripleTable, 1, n_, PickMode::Out));
    }
  }

  // The largest run of flags following the phases (1 hot, 2 cold) over the alignments
  // starting at flags 1..alignments; the counter carries over from one alignment into
  // the next.
  template <size_t Phases>
  int HotColdRun(const std::array<int, Phases>& phases, int alignments) const {
    int counter = 0, maximum = 0;
    for (int d = 1; d <= alignments; ++d) {
      size_t phase = 0;
      for (int i = d; i <= kFlagCount; ++i) {
        counter = Flag(i) == phases[phase] ? counter + 1 : 0;
        if (++phase == Phases) phase = 0;
      }
      maximum = std::max(maximum, counter);
    }
    return maximum;
  }

  std::string Triple(int column, bool in) const {
    return PickCodes(kTripleTable, column, n_, in ? PickMode::In : PickMode::Out);
  }

  // The period count starts at 1 on the first run that reaches the threshold.
  void Emit(SkyJumpPlanId plan, int counter, std::string codes) {
    if (codes.empty()) return;
    issues_.push_back({plan, counter - (Threshold(plan) - 1), std::move(codes)});
  }

  const SkyJumpInputs& in_;
  const int n_;
  std::array<uint32_t, 4> tripleBits_{};  // the last 20 gaps in each of the three-code sets
  std::array<uint32_t, 10> gapBits_{};    // the last 20 gaps equal to 0..9
  bool oneDigitGaps_ = true;              // every one of them is 0..9
  std::vector<SkyJumpIssue>& issues_;
};

}  // namespace

std::string SkyJumpRemark(const SkyJumpIssue& issue) {
  const SkyJumpPlan& plan = kSkyJumpPlans[issue.plan];
  return "第" + NumberToText(issue.periodOfPlan) + "期,共" + NumberToText(plan.periods) + "期[" +
         std::string(plan.name) + "]";
}

void IssueSkyJumpPlans(const SkyJumpInputs& inputs, std::vector<SkyJumpIssue>& issues) {
  JumpRun run(inputs, issues);
  run.GapPlans();
  run.HotColdPlans();
}

std::string HotColdGroupCodes(const std::array<PositionOmission, 10>& ranking, const std::array<int, 10>& digits,
                              bool hot) {
  std::array<int, 5> picked{};
  for (int rank = hot ? 0 : 5, i = 0; i < 5; ++rank, ++i) {
    const int position = ranking[rank].position;
    if (position < 1 || position > 10) return "";
    picked[i] = digits[position - 1];
  }
  std::sort(picked.begin(), picked.end());
  if (picked.front() == 0) std::rotate(picked.begin(), picked.begin() + 1, picked.end());
  std::string codes;
  for (int digit : picked) codes += NumberToText(digit);
  return codes;
}

}  // namespace pk
