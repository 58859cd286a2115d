#include "stats/champion_omission.h"

#include "model/draw_history.h"
#include "base/numbers.h"

namespace pk {

namespace {

double Number(const DrawRecord& draw, int column) { return TextToNumber(draw[column]); }

// One draw of the number row: the champion resets its number, the others count up and
// are marked in `missed`.
void CountNumbers(std::array<int32_t, 10>& current, const DrawRecord& draw, std::array<bool, 10>& missed) {
  const double champion = Number(draw, kChampionColumn);
  for (int j = 1; j <= 10; ++j) {
    missed[j - 1] = !NumbersEqual(champion, j);
    current[j - 1] = missed[j - 1] ? current[j - 1] + 1 : 0;
  }
}

// The new extreme when current passed it; nothing when there is no extreme to pass.
void NoteIfPassed(const StatsState& stats, ExtremeChanges& changes, const char* column, int index, int32_t current,
                  int32_t extreme) {
  if (stats.ExtremesUnreadable) return;
  if (current > extreme) {
    changes.push_back(ExtremeChange{kChampionOmissionTable, column, kChampionOmissionKeyColumn, NumberToText(index),
                       NumberToText(current)});
  }
}

ExtremeChanges FullPass(const DrawHistory& history, StatsState& stats) {
  ExtremeChanges changes;
  auto& table = stats.ChampionOmissionTable;
  const size_t n = history.size();
  std::array<bool, 10> missed{};
  for (size_t k = 0; k < n; ++k) {
    CountNumbers(table[kCurrentNumberOmission], history[k], missed);
    for (int j = 1; j <= 10; ++j) {
      if (missed[j - 1]) {
        NoteIfPassed(stats, changes, kNumberOmissionColumn, j, table[kCurrentNumberOmission][j - 1],
                      table[kNumberExtreme][j - 1]);
      }
    }
    // The position of a draw is judged by the next draw's champion; the newest has none yet.
    if (k + 1 >= n) continue;
    const double nextChampion = Number(history[k + 1], kChampionColumn);
    for (int p = 1; p <= 10; ++p) {
      int32_t& current = table[kCurrentPositionOmission][p - 1];
      if (NumbersEqual(Number(history[k], p), nextChampion)) {
        current = 0;
      } else {
        ++current;
        NoteIfPassed(stats, changes, kPositionOmissionColumn, p, current, table[kPositionExtreme][p - 1]);
      }
    }
  }
  return changes;
}

// The incremental rules for one appended draw k: the number row counts it; the position row
// moves only when the champion stood in the draw before at some position (the first such
// position hits, the other nine count one more).
void CountAppendedDraw(const DrawHistory& history, StatsState& stats, size_t k) {
  auto& table = stats.ChampionOmissionTable;
  std::array<bool, 10> missed{};
  CountNumbers(table[kCurrentNumberOmission], history[k], missed);
  // The first draw has no earlier draw to judge the positions by.
  if (k == 0) return;
  const DrawRecord& previous = history[k - 1];
  const double champion = Number(history[k], kChampionColumn);
  for (int p = 1; p <= 10; ++p) {
    if (!NumbersEqual(Number(previous, p), champion)) continue;
    for (int other = 1; other <= 10; ++other) {
      int32_t& current = table[kCurrentPositionOmission][other - 1];
      current = other == p ? 0 : current + 1;
    }
    return;
  }
}

// Every draw appended since the last pass, oldest first: none, one, or a catch-up's several.
void IncrementalPass(const DrawHistory& history, StatsState& stats) {
  for (size_t k = FirstUncountedDraw(history, stats.ChampionOmissionCounted); k < history.size(); ++k)
    CountAppendedDraw(history, stats, k);
}

}  // namespace

ExtremeChanges UpdateChampionOmission(const DrawHistory& history, StatsState& stats, PassMode mode) {
  ExtremeChanges changes;
  if (mode == PassMode::Full) {
    changes = FullPass(history, stats);
  } else {
    IncrementalPass(history, stats);
  }
  stats.ChampionOmissionCounted = static_cast<int32_t>(history.size());
  return changes;
}

}  // namespace pk
