#pragma once
// Draws for an archive: consecutive periods, each a shuffle of the ten cars from a fixed
// seed, spread over days of a given number of draws each (the last day first filled).
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "base/time.h"
#include "store/draw_archive.h"

namespace pk::test {

inline std::vector<ArchivedDraw> RandomDraws(size_t count, int64_t firstPeriod = 100000, unsigned seed = 20150405,
                                             DateTime firstDay = MakeDateTime(2026, 1, 1), size_t perDay = 179) {
  std::mt19937 random(seed);
  std::vector<ArchivedDraw> draws(count);
  for (size_t i = 0; i < count; ++i) {
    draws[i].period = firstPeriod + static_cast<int64_t>(i);
    draws[i].day = DateText({firstDay.seconds + static_cast<int64_t>(i / perDay) * 86400});
    std::iota(draws[i].numbers.begin(), draws[i].numbers.end(), 1);
    std::shuffle(draws[i].numbers.begin(), draws[i].numbers.end(), random);
  }
  return draws;
}

}  // namespace pk::test
