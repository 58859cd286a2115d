/*
 * Computes the champion omission after every draw of an archived range for one number, position or
 * combination, and parses and prints the targets typed. A target is a kind plus either a 1..10
 * index or a mask with bit n for car n (bit 0 unused). ComputeOmissionSeries walks the draws once,
 * recording each drought as a hit ends it. PeriodsOf and LongestDroughts read those droughts
 * afterwards, and StoredExtremeOf and WarningDistanceOf supply what they are compared with.
 */
#include "stats/omission_series.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/numbers.h"
#include "store/table_keys.h"

namespace pk {

namespace {

constexpr int32_t kNumberWarningDistance = 30;
constexpr uint16_t kAllCars = 0x7FE;  // bits 1..10

// The car a code digit names: "0" is car 10.
int CarOfDigit(char digit) { return digit == '0' ? 10 : digit - '0'; }

// One or two digits with a value of 1..10: "07" is car 7, while "0", "11" and "" are rejected.
std::optional<int> CarOfText(std::string_view text) {
  if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int car = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
  if (car < 1 || car > 10) return std::nullopt;
  return car;
}

// The count is of cars typed, the popcount of distinct bits: "3,3,7" types 3 cars but sets 2 bits,
// so it is rejected.
std::optional<OmissionTarget> CombinationOf(uint16_t codes, int count) {
  // Cars named twice are no combination of that many codes.
  if (std::popcount(codes) != count || count < 2 || count > 9) return std::nullopt;
  return OmissionTarget{OmissionTarget::Kind::Combination, 0, codes};
}

}  // namespace

int OmissionTarget::Size() const { return kind == Kind::Combination ? std::popcount(codes) : 1; }

std::string OmissionTarget::Key() const {
  std::string key;
  for (int car = 1; car <= 10; ++car)
    if (codes & (1u << car)) key += static_cast<char>('0' + car % 10);
  return key;
}

std::string OmissionTarget::Caption() const {
  switch (kind) {
    case Kind::Number: return "号码" + std::to_string(index);
    case Kind::Position: return "位置" + std::to_string(index);
    case Kind::Combination: return "组合" + Key();
  }
  return "";
}

std::string OmissionTarget::Typed() const {
  switch (kind) {
    case Kind::Number: return std::to_string(index);
    case Kind::Position: return "p" + std::to_string(index);
    case Kind::Combination: break;
  }
  std::string typed;
  for (int car = 1; car <= 10; ++car)
    if (codes & (1u << car)) typed += (typed.empty() ? "" : ",") + std::to_string(car);
  return typed;
}

std::optional<OmissionTarget> ParseOmissionTarget(std::string_view text) {
  // Checked in this order: a p-prefix, commas, a key of two or more digits, a single number. So
  // "10" reaches the number branch, and "01" becomes the key of cars 10 and 1.
  if (text.size() > 1 && (text[0] == 'p' || text[0] == 'P')) {
    const std::optional<int> position = CarOfText(text.substr(1));
    if (!position) return std::nullopt;
    return OmissionTarget{OmissionTarget::Kind::Position, *position, 0};
  }
  if (text.find(',') != std::string_view::npos) {
    uint16_t codes = 0;
    int count = 0;
    size_t start = 0;
    // The piece after the last comma is read too. A trailing or doubled comma leaves an empty
    // piece, which CarOfText rejects. For "3,7", start 4 passes the size 3 and ends the loop.
    while (start <= text.size()) {
      const size_t comma = std::min(text.find(',', start), text.size());
      const std::optional<int> car = CarOfText(text.substr(start, comma - start));
      if (!car) return std::nullopt;
      codes |= static_cast<uint16_t>(1u << *car);
      ++count;
      start = comma + 1;
    }
    return CombinationOf(codes, count);
  }
  if (text.size() >= 2 && text != "10") return CombinationOfKey(text);
  const std::optional<int> number = CarOfText(text);
  if (!number) return std::nullopt;
  return OmissionTarget{OmissionTarget::Kind::Number, *number, 0};
}

std::optional<OmissionTarget> CombinationOfKey(std::string_view key) {
  uint16_t codes = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    codes |= static_cast<uint16_t>(1u << CarOfDigit(c));
  }
  return CombinationOf(codes, static_cast<int>(key.size()));
}

double OmissionSeries::WarningShare() const {
  return extreme && ended > 0 ? static_cast<double>(reachedWarning) / ended : 0.0;
}

OmissionSeries ComputeOmissionSeries(std::span<const FinishingOrder> draws, const OmissionTarget& target,
                                     std::optional<int32_t> extreme, int32_t warningDistance) {
  OmissionSeries series;
  series.extreme = extreme;
  series.warningDistance = warningDistance;
  series.omission.resize(draws.size());
  // A combination of k cars is hit in about k draws of ten: room for its droughts at once.
  const int cars = target.kind == OmissionTarget::Kind::Combination ? target.Size() : 1;
  series.droughts.reserve(draws.size() * cars / 10 + 16);

  // A number is the one-code combination of itself: both hit when the champion's bit is set.
  const uint16_t mask = target.kind == OmissionTarget::Kind::Number
                            ? static_cast<uint16_t>(1u << target.index)
                            : static_cast<uint16_t>(target.codes & kAllCars);
  const bool byPosition = target.kind == OmissionTarget::Kind::Position;
  // Done in 64 bits so that subtracting the distance cannot overflow. With extreme 40 and distance
  // 30, a drought of 10 or more counts as reaching the warning.
  const int64_t reachAt = extreme ? int64_t{*extreme} - warningDistance : 0;

  int32_t omission = 0;
  for (size_t d = 0; d < draws.size(); ++d) {
    const uint8_t champion = draws[d][0];
    bool hit, counted = true;
    if (byPosition) {
      // d > 0 is tested before draws[d - 1] is read. A hit needs the car at that position in the
      // earlier draw to equal this champion.
      counted = d > 0;
      hit = counted && draws[d - 1][target.index - 1] == champion;
    } else {
      // A champion above 10 is excluded before the shift and never hits.
      hit = champion <= 10 && ((mask >> champion) & 1u);
    }
    if (hit) {
      // Number 3 over champions 5, 3, 3, 1: draw 0 misses; draw 1 hits with drought {1, 0, 1};
      // draw 2 hits with {0, 2, 2}; draw 3 misses, leaving the open {1, 3, 4} below and the
      // histogram [1, 1].
      series.droughts.push_back({omission, d - static_cast<size_t>(omission), d, false});
      if (series.histogram.size() <= static_cast<size_t>(omission)) series.histogram.resize(omission + 1);
      ++series.histogram[omission];
      ++series.ended;
      if (extreme && omission >= reachAt) ++series.reachedWarning;
      series.longest = std::max(series.longest, omission);
      omission = 0;
    } else if (counted) {
      ++omission;
    }
    series.omission[d] = omission;
  }
  // A range that is empty or ends on a hit adds no open drought.
  if (omission > 0) {
    series.droughts.push_back({omission, draws.size() - static_cast<size_t>(omission), draws.size(), true});
    series.longest = std::max(series.longest, omission);
  }
  series.current = omission;
  return series;
}

std::vector<FinishingOrder> FinishingOrdersOf(std::span<const ArchivedDraw> draws) {
  std::vector<FinishingOrder> orders;
  orders.reserve(draws.size());
  for (const ArchivedDraw& draw : draws) orders.push_back(draw.numbers);
  return orders;
}

DroughtPeriods PeriodsOf(const Drought& drought, std::span<const ArchivedDraw> draws) {
  DroughtPeriods periods;
  // A drought of 0 has no draw without a hit, so first and last stay 0. An open drought's hit
  // index equals the range size and is never read.
  if (drought.length > 0) {
    periods.first = draws[drought.first].period;
    periods.last = draws[drought.hit - 1].period;
  }
  if (!drought.open) periods.hit = draws[drought.hit].period;
  return periods;
}

std::vector<Drought> LongestDroughts(const OmissionSeries& series, size_t count) {
  std::vector<Drought> longest = series.droughts;
  std::stable_sort(longest.begin(), longest.end(), [](const Drought& a, const Drought& b) { return a.length > b.length; });
  if (longest.size() > count) longest.resize(count);
  return longest;
}

std::optional<int32_t> StoredExtremeOf(const StatsState& stats, const OmissionTarget& target) {
  if (stats.ExtremesUnreadable) return std::nullopt;
  switch (target.kind) {
    case OmissionTarget::Kind::Number: return stats.ChampionOmissionTable[kNumberExtreme][target.index - 1];
    case OmissionTarget::Kind::Position: return stats.ChampionOmissionTable[kPositionExtreme][target.index - 1];
    case OmissionTarget::Kind::Combination: break;
  }
  const std::string key = target.Key();
  // A linear search of the table for the combination's size. A row with the key but an empty
  // extreme is passed over, and the stored text is truncated toward zero.
  for (const CombinationRow& row : stats.CombinationTable[target.Size() - kMinCombinationSize]) {
    if (row.combination == key && !row.extreme.empty()) return static_cast<int32_t>(TextToNumber(row.extreme));
  }
  return std::nullopt;
}

int32_t WarningDistanceOf(const AlertDistances& distances, const OmissionTarget& target) {
  if (target.kind != OmissionTarget::Kind::Combination) return kNumberWarningDistance;
  return distances[target.Size() - kMinCombinationSize];
}

}  // namespace pk
