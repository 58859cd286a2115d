#pragma once
// The trend-code plans replayed draw by draw over the stored trend records. Each draw
// keeps, for every pattern and alignment, how far back the newest draws are free of a
// contradiction (one code expected both inside and outside the candidate); only the walks
// that reach deep enough for some stored record are examined candidate by candidate, so
// a replay costs little per draw while the records are as long as stored histories make them.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backtest/plan_rows.h"
#include "backtest/replay.h"

namespace pk {

class TrendReplay {
 public:
  // Whether the sources hold complete trend tables (60 patterns, every candidate, 60
  // stored records per family), as the trend plans need them.
  static bool Ready(const ReplaySources& sources);

  TrendReplay(PlanRows& rows, const ReplaySources& sources);

  // Takes the next draw in and issues the recommendations for the period after it.
  void Take(const ArchivedDraw& draw);

 private:
  static constexpr int kPatterns = 60, kPeriod = 9, kWindow = 60, kFamilies = 3;

  struct Best {
    bool filled = false;
    int pattern = 0, next = 0, run = 0;
    double stored = 0, distance = 0;
  };

  // `clear`: how many of the newest draws the walk's alignment holds without a contradiction.
  void Examine(int pattern, int k, int clear);
  void Offer(int family, int candidate, int pattern, int next, int run);
  void Emit();
  const std::string& Remark(int family, double periods);

  PlanRows& rows_;
  const TrendPlanData& trend_;
  std::array<size_t, kFamilies> plans_{};
  std::array<int, kFamilies> warning_{};
  std::array<std::vector<uint16_t>, kFamilies> masks_;         // candidate codes, one bit per digit
  // The candidates of each code mask: the first, then each one's next of the same mask.
  std::array<std::array<int16_t, 1024>, kFamilies> firstOfMask_{};
  std::array<std::vector<int16_t>, kFamilies> nextOfMask_;
  std::array<unsigned, kFamilies> sizes_{};  // bit n: some candidate holds n codes
  std::array<std::vector<double>, kFamilies> stored_;          // [pattern * candidates + candidate]
  std::array<std::vector<int>, kFamilies> need_;               // the shortest run that may be recommended
  std::array<std::array<int, kFamilies>, kPatterns> fewestNeeded_{};  // per pattern and family
  std::array<int, kPatterns> fewestNeededAny_{};
  std::array<std::array<int32_t, kPeriod>, kPatterns> digits_{};
  // Rows (bit t: t draws before the newest) where pattern j, with the newest draw at
  // position l, expects the champion inside (value 1) or outside (value 2) the candidate.
  std::array<std::array<std::array<uint64_t, 3>, kPeriod>, kPatterns> expects_{};

  int64_t taken_ = 0;
  std::array<uint64_t, 10> digitRows_{};  // bit t: the champion t draws back had this digit
  // For each pattern and absolute alignment (the residue of the draw index at position 0):
  // how many of the newest draws hold no contradiction, at most 64.
  std::array<std::array<int, kPeriod>, kPatterns> clear_{};

  // Per examined walk.
  std::array<int, 10> firstIn_{}, firstOut_{};
  int base_ = 0;

  std::array<std::vector<Best>, kFamilies> best_;
  std::vector<std::pair<int, int>> offered_;  // (candidate, family) with a filled best
  std::array<std::map<double, std::string>, kFamilies> remarks_;
};

}  // namespace pk
