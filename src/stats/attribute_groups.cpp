#include "stats/attribute_groups.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace pk {

namespace {

bool IsOneOf(double x, std::initializer_list<int> values) {
  for (int v : values)
    if (NumbersEqual(x, v)) return true;
  return false;
}

}  // namespace

std::array<std::string, 10> AttributeRow(int rowNumber, const std::string& champion) {
  const double x = TextToNumber(champion);
  std::array<std::string, 10> row;
  row[0] = std::to_string(rowNumber);
  row[1] = champion;
  const bool small = x <= 5 || NumbersEqual(x, 5);
  (small ? row[2] : row[3]) = small ? "小" : "大";
  const bool middle = x > 3 && x < 8 && !NumbersEqual(x, 3) && !NumbersEqual(x, 8);
  (middle ? row[5] : row[4]) = middle ? "中" : "边";
  const bool even = NumbersEqual(std::fmod(std::round(x), 2.0), 0);
  (even ? row[7] : row[6]) = even ? "双" : "单";
  if (IsOneOf(x, {2, 3, 5, 7})) row[8] = "质";
  if (IsOneOf(x, {4, 6, 8, 9, 10})) row[9] = "合";
  return row;
}

int UpdateAttributeGroups(const DrawHistory& history, StatsState& stats, PassMode mode) {
  auto& table = stats.AttributeTable;
  const int drawCount = static_cast<int>(history.size());

  if (mode == PassMode::Full) {
    table.assign(drawCount, {});
    for (int i = 0; i < drawCount; ++i) table[i] = AttributeRow(i + 1, history[i][kChampionColumn]);
    return drawCount;
  }

  // Every row not filled yet belongs to a draw appended since the last pass: one after a
  // live draw, several after the bulletin page caught up, none when nothing arrived.
  table.resize(drawCount);
  int firstNew = drawCount;
  while (firstNew > 0 && table[firstNew - 1][0].empty()) --firstNew;
  for (int i = firstNew; i < drawCount; ++i) table[i] = AttributeRow(i + 1, history[i][kChampionColumn]);
  return drawCount - firstNew;
}

}  // namespace pk
