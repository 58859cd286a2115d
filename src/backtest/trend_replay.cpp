#include "backtest/trend_replay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

#include "base/numbers.h"
#include "plans/code_text.h"

namespace pk {

namespace {

constexpr int kMaxNeed = 1000;
constexpr uint16_t kAllDigits = 0x3FF;

struct FamilyText {
  const char* name;
  const char* remark;
  int distanceIndex;  // into AlertDistances
  int order;          // the trend plans offer and issue five, then seven, then six
};

constexpr std::array<FamilyText, 3> kFamilyTexts = {{{"五码走势", "五码走势[", 8, 0},
                                                     {"六码走势", "六码走势[", 9, 2},
                                                     {"七码走势", "七码走势[", 10, 1}}};

uint16_t CodeMask(std::string_view codes) {
  uint16_t mask = 0;
  for (char c : codes) {
    if (c >= '0' && c <= '9') mask |= static_cast<uint16_t>(1u << (c - '0'));
  }
  return mask;
}

int FirstRow(uint64_t rows) { return rows ? std::countr_zero(rows) : 64; }

// Codes in a mask, by table: the build targets processors without a count instruction.
constexpr std::array<uint8_t, 1024> kCodeCounts = [] {
  std::array<uint8_t, 1024> counts{};
  for (int mask = 1; mask < 1024; ++mask) counts[mask] = static_cast<uint8_t>(counts[mask >> 1] + (mask & 1));
  return counts;
}();

}  // namespace

bool TrendReplay::Ready(const ReplaySources& sources) {
  const TrendPlanData* trend = sources.trend.get();
  if (!trend || static_cast<int>(trend->Patterns.size()) < kPatterns) return false;
  for (int f = 0; f < kFamilies; ++f) {
    const int candidates = kTrendCandidates[f];
    if (static_cast<int>(trend->Candidates[f].size()) < candidates) return false;
    for (int c = 0; c < candidates; ++c) {
      if (trend->Candidates[f][c].empty()) return false;
    }
    if (static_cast<int>(trend->ExtremeTables[f].size()) < kPatterns) return false;
    for (int j = 0; j < kPatterns; ++j) {
      if (static_cast<int>(trend->ExtremeTables[f][j].size()) < candidates) return false;
    }
  }
  return true;
}

TrendReplay::TrendReplay(PlanRows& rows, const ReplaySources& sources) : rows_(rows), trend_(*sources.trend) {
  for (int f = 0; f < kFamilies; ++f) {
    plans_[f] = rows_.AddPlan("走势", kFamilyTexts[f].name);
    warning_[f] = sources.distances[kFamilyTexts[f].distanceIndex];
  }
  for (int j = 0; j < kPatterns; ++j) {
    const std::string& pattern = trend_.Patterns[j];
    for (int l = 0; l < kPeriod; ++l) {
      digits_[j][l] = l < static_cast<int>(pattern.size())
                          ? static_cast<int32_t>(TextToNumber(std::string_view(pattern).substr(l, 1)))
                          : 0;
    }
    for (int l0 = 0; l0 < kPeriod; ++l0) {
      for (int t = 0; t < 64; ++t) {
        const int value = digits_[j][((l0 - t) % kPeriod + kPeriod) % kPeriod];
        if (value == 1 || value == 2) expects_[j][l0][value] |= uint64_t{1} << t;
      }
    }
  }
  for (int f = 0; f < kFamilies; ++f) {
    const int candidates = kTrendCandidates[f];
    masks_[f].resize(candidates);
    firstOfMask_[f].fill(-1);
    nextOfMask_[f].assign(candidates, -1);
    for (int c = candidates - 1; c >= 0; --c) {
      masks_[f][c] = CodeMask(trend_.Candidates[f][c]);
      nextOfMask_[f][c] = firstOfMask_[f][masks_[f][c]];
      firstOfMask_[f][masks_[f][c]] = static_cast<int16_t>(c);
      sizes_[f] |= 1u << kCodeCounts[masks_[f][c]];
    }
    stored_[f].resize(static_cast<size_t>(kPatterns) * candidates);
    need_[f].resize(stored_[f].size());
    for (int j = 0; j < kPatterns; ++j) {
      int fewest = kMaxNeed;
      for (int c = 0; c < candidates; ++c) {
        const double stored = TextToNumber(trend_.ExtremeTables[f][j][c]);
        // A run shorter than this leaves trunc(stored - run) above the warning distance.
        const double below = std::floor(stored - warning_[f] - 1);
        const int need = !(below > 0) ? 0 : below >= kMaxNeed ? kMaxNeed : static_cast<int>(below);
        stored_[f][j * candidates + c] = stored;
        need_[f][j * candidates + c] = need;
        fewest = std::min(fewest, need);
      }
      fewestNeeded_[j][f] = fewest;
    }
    best_[f].resize(candidates);
  }
  for (int j = 0; j < kPatterns; ++j) {
    fewestNeededAny_[j] = *std::min_element(fewestNeeded_[j].begin(), fewestNeeded_[j].end());
  }
}

void TrendReplay::Take(const ArchivedDraw& draw) {
  const int digit = draw.numbers[0] % 10;
  for (uint64_t& rows : digitRows_) rows <<= 1;
  digitRows_[digit] |= 1;
  const int64_t newest = taken_++;

  // The contradiction-free depth of every alignment grows by the new draw, or ends where
  // the new champion's code was last met under the opposite expectation. Alignment a puts
  // the newest draw at pattern position (newest - a) mod 9.
  const int newestResidue = static_cast<int>(newest % kPeriod);
  std::array<int, kPeriod> alignmentAt{};  // the alignment whose newest draw is at position l
  for (int l = 0; l < kPeriod; ++l) alignmentAt[l] = (newestResidue - l + kPeriod) % kPeriod;
  const uint64_t rowsOfDigit = digitRows_[digit];
  for (int j = 0; j < kPatterns; ++j) {
    for (int l0 = 0; l0 < kPeriod; ++l0) {
      const int expected = digits_[j][l0];
      int& clear = clear_[j][alignmentAt[l0]];
      if (expected != 1 && expected != 2) {
        clear = 0;
      } else {
        clear = std::min({clear + 1, FirstRow(rowsOfDigit & expects_[j][l0][3 - expected]), 64});
      }
    }
  }
  if (taken_ < kWindow) return;

  for (int j = 0; j < kPatterns; ++j) {
    const int needed = fewestNeededAny_[j];
    for (int k = 1; k <= kPeriod; ++k) {
      if (needed > kWindow + 1 - k) break;
      const int clear = clear_[j][alignmentAt[(kWindow - k) % kPeriod]];
      if (clear >= needed) Examine(j, k, clear);
    }
  }
  Emit();
}

// Walk (j, k): pattern j from window row k - 1 (position 1) to the newest draw.
void TrendReplay::Examine(int j, int k, int clear) {
  const int rowsWalked = kWindow + 1 - k;
  const int l0 = (kWindow - k) % kPeriod;
  const uint64_t walked = (uint64_t{1} << rowsWalked) - 1;
  const uint64_t inside = expects_[j][l0][1] & walked, outside = expects_[j][l0][2] & walked;
  base_ = std::min(rowsWalked, FirstRow(walked & ~(inside | outside)));
  const int next = (l0 + 1) % kPeriod;
  bool firstsKnown = false;

  for (int f = 0; f < kFamilies; ++f) {
    const int needed = fewestNeeded_[j][f];
    if (needed > base_ || needed > clear) continue;
    // A run of `needed` rows wants the codes met where the pattern expects inside and
    // avoids those met where it expects outside.
    const uint64_t reached = (uint64_t{1} << needed) - 1;
    uint16_t in = 0, out = 0;
    for (int d = 0; d < 10; ++d) {
      in |= static_cast<uint16_t>(((digitRows_[d] & inside & reached) != 0) << d);
      out |= static_cast<uint16_t>(((digitRows_[d] & outside & reached) != 0) << d);
    }
    if ((in & out) || (sizes_[f] >> kCodeCounts[in]) == 0) continue;
    if (!firstsKnown) {
      for (int d = 0; d < 10; ++d) {
        firstIn_[d] = FirstRow(digitRows_[d] & inside);
        firstOut_[d] = FirstRow(digitRows_[d] & outside);
      }
      firstsKnown = true;
    }
    const int candidates = kTrendCandidates[f];
    const auto check = [&](int c) {
      const uint16_t mask = masks_[f][c];
      int run = base_;
      for (int d = 0; d < 10; ++d) run = std::min(run, (mask >> d) & 1u ? firstOut_[d] : firstIn_[d]);
      if (run >= need_[f][j * candidates + c]) Offer(f, c, j, next, run);
    };
    // The candidates hold every code of `in`, none of `out`, and as many of the others as
    // their size asks: each such choice of the others, one after another.
    const uint16_t open = kAllDigits & ~(in | out);
    std::array<int, 10> openCodes{};
    int openCount = 0;
    for (int d = 0; d < 10; ++d) {
      if ((open >> d) & 1u) openCodes[openCount++] = d;
    }
    for (unsigned sizes = sizes_[f] >> kCodeCounts[in]; sizes; sizes &= sizes - 1) {
      const int more = std::countr_zero(sizes);
      if (more > openCount) break;
      // The choices of `more` open codes as the bits of a number below 2^openCount, in
      // increasing order (the next number with as many bits set).
      for (uint32_t choice = (1u << more) - 1; choice < (1u << openCount);) {
        uint16_t mask = in;
        for (uint32_t rest = choice; rest; rest &= rest - 1) mask |= static_cast<uint16_t>(1u << openCodes[std::countr_zero(rest)]);
        for (int c = firstOfMask_[f][mask]; c >= 0; c = nextOfMask_[f][c]) check(c);
        if (choice == 0) break;
        const uint32_t lowest = choice & (~choice + 1), raised = choice + lowest;
        choice = (((raised ^ choice) >> 2) / lowest) | raised;
      }
    }
  }
}

void TrendReplay::Offer(int f, int c, int j, int next, int run) {
  const double stored = stored_[f][j * kTrendCandidates[f] + c];
  const double distance = std::trunc(stored - run);
  if (distance > warning_[f]) return;
  Best& best = best_[f][c];
  if (!best.filled) {
    offered_.emplace_back(c, f);
  } else if (!(best.distance - distance > 1e-7)) {
    return;
  }
  best = {true, j, next, run, stored, distance};
}

const std::string& TrendReplay::Remark(int f, double periods) {
  // Few distinct counts occur: each remark is written once.
  auto [at, added] = remarks_[f].try_emplace(periods);
  if (added) at->second = kFamilyTexts[f].remark + NumberToText(periods) + "]期计划";
  return at->second;
}

void TrendReplay::Emit() {
  // In the order the plans issue: by candidate, then five, seven, six.
  std::sort(offered_.begin(), offered_.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : kFamilyTexts[x.second].order < kFamilyTexts[y.second].order;
  });
  for (const auto& [c, f] : offered_) {
    Best& best = best_[f][c];
    const std::string& candidate = trend_.Candidates[f][c];
    const bool expectsInside = digits_[best.pattern][best.next] == 1;
    rows_.Issue(plans_[f], expectsInside ? Complement(candidate) : candidate, Remark(f, best.distance + 1));
    best = {};
  }
  offered_.clear();
}

}  // namespace pk
