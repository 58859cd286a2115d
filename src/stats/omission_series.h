#pragma once
// The omission of one champion number, one position or one combination of two to nine
// codes after every draw of a range of archived draws: its droughts, their histogram and
// the share of them that came within the warning distance of the stored extreme.
//
// The hits are those of the omission grid and lists: a number hits when it is the
// champion; a position hits when the champion is the car that stood at that position in
// the draw before (the first draw of a range has none before it and leaves the position's
// omission as it is); a combination hits when it holds the champion.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "store/draw_archive.h"

namespace pk {

// The cars of one draw in finishing order, positions 1..10 (as the draw archive holds them).
using FinishingOrder = std::array<uint8_t, 10>;

struct OmissionTarget {
  enum class Kind { Number, Position, Combination } kind = Kind::Number;
  int index = 0;       // the number or position, 1..10
  uint16_t codes = 0;  // a combination: bit n for car n (1..10)

  // How many codes a combination holds.
  int Size() const;
  // A combination as the stored tables key it: its cars' last digits, 1..9 ascending and
  // "0" (car 10) last ("37", "120" for 1, 2 and 10).
  std::string Key() const;
  // "号码7", "位置3", "组合37".
  std::string Caption() const;
  // As it is typed: "7", "p3", "3,7" (car 10 as "10"); ParseOmissionTarget reads it back.
  std::string Typed() const;

  bool operator==(const OmissionTarget&) const = default;
};

// "7" a number, "p3" a position, "3,7" (or a stored key such as "37", but not "10") a
// combination of two to nine different cars; nullopt for anything else.
std::optional<OmissionTarget> ParseOmissionTarget(std::string_view text);

// The combination a stored key names: one digit per car, "0" for car 10 ("10" is cars 1
// and 10); nullopt unless two to nine different cars.
std::optional<OmissionTarget> CombinationOfKey(std::string_view key);

// A run of draws without a hit. `first` is the index in the range of its first draw
// (equal to `hit` for a hit straight after a hit); `hit` the index of the draw that ended
// it, or the range's size for the drought still open at its end.
struct Drought {
  int32_t length = 0;
  size_t first = 0;
  size_t hit = 0;
  bool open = false;
};

struct OmissionSeries {
  std::vector<int32_t> omission;  // after each draw of the range
  std::vector<Drought> droughts;  // in order: one ended by each hit, then the open one, if any
  std::vector<int32_t> histogram; // ended droughts by length (index = length)
  int32_t current = 0;            // after the last draw
  int32_t longest = 0;            // of all droughts, the open one included
  std::optional<int32_t> extreme; // the stored extreme, when there is one to compare with
  int32_t warningDistance = 0;
  int32_t ended = 0;              // droughts ended by a hit
  int32_t reachedWarning = 0;     // of those, how many came within the warning distance
  // reachedWarning / ended; 0 without an extreme or without an ended drought.
  double WarningShare() const;
};

// Over the draws of a range, oldest first.
OmissionSeries ComputeOmissionSeries(std::span<const FinishingOrder> draws, const OmissionTarget& target,
                                     std::optional<int32_t> extreme, int32_t warningDistance);

// The cars of each archived draw, as ComputeOmissionSeries takes them.
std::vector<FinishingOrder> FinishingOrdersOf(std::span<const ArchivedDraw> draws);

// The periods of a drought, over the draws its series was computed from.
struct DroughtPeriods {
  int64_t first = 0, last = 0;  // its first and last draw without a hit (0 for a drought of 0)
  std::optional<int64_t> hit;   // the draw that ended it; none while it is open
};
DroughtPeriods PeriodsOf(const Drought& drought, std::span<const ArchivedDraw> draws);

// The longest droughts, longest first (the earlier first among equals), at most count.
std::vector<Drought> LongestDroughts(const OmissionSeries& series, size_t count);

// The stored extreme the statistics hold for the target: the grid's number or position
// extreme, the extreme of the combination's row; nullopt when the extremes could not be
// read or the combination has no row.
std::optional<int32_t> StoredExtremeOf(const StatsState& stats, const OmissionTarget& target);

// The warning distance: the combination's size from the settings; 30 for a number or a
// position, the distance at which the omission grid turns a cell red.
int32_t WarningDistanceOf(const AlertDistances& distances, const OmissionTarget& target);

}  // namespace pk
