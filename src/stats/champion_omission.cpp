#include "stats/champion_omission.h"

#include "model/draw_history.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/numbers.h"
#include "stats/stored_extreme.h"

namespace pk {

namespace {

constexpr int kWarnWithin = 30;  // draws to the extreme at which a cell turns red
constexpr int kNumberCurrentRow = 3;
constexpr int kPositionCurrentRow = 8;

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

void WriteIfPassed(Program& program, const char* column, int index, int32_t current, int32_t extreme) {
  if (program.stats.ExtremesUnreadable) return;  // there is no extreme to pass
  if (current > extreme) {
    WriteStoredExtreme(program, kChampionOmissionTable, column, kChampionOmissionKeyColumn, NumberToText(index),
                       NumberToText(current));
  }
}

void FullPass(Program& program) {
  auto& table = program.stats.ChampionOmissionTable;
  const DrawHistory& history = program.history;
  const size_t n = history.size();
  std::array<bool, 10> missed{};
  for (size_t k = 0; k < n; ++k) {
    CountNumbers(table[kCurrentNumberOmission], history[k], missed);
    for (int j = 1; j <= 10; ++j) {
      if (missed[j - 1]) {
        WriteIfPassed(program, kNumberOmissionColumn, j, table[kCurrentNumberOmission][j - 1],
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
        WriteIfPassed(program, kPositionOmissionColumn, p, current, table[kPositionExtreme][p - 1]);
      }
    }
  }
}

// The incremental rules for one appended draw k: the number row counts it; the position row
// moves only when the champion stood in the draw before at some position (the first such
// position hits, the other nine count one more).
void CountAppendedDraw(Program& program, size_t k) {
  auto& table = program.stats.ChampionOmissionTable;
  const DrawHistory& history = program.history;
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
void IncrementalPass(Program& program) {
  const DrawHistory& history = program.history;
  for (size_t k = FirstUncountedDraw(history, program.stats.ChampionOmissionCounted); k < history.size(); ++k)
    CountAppendedDraw(program, k);
}

}  // namespace

void UpdateChampionOmission(Program& program, PassMode mode) {
  if (mode == PassMode::Full) {
    FullPass(program);
  } else {
    IncrementalPass(program);
  }
  program.stats.ChampionOmissionCounted = static_cast<int32_t>(program.history.size());
  ShowChampionOmission(program);
}

void ShowChampionOmission(Program& program) {
  GridModel& grid = program.ui().Window(kMainWindow).Get<GridModel>(kChampionOmissionGrid);
  const auto& table = program.stats.ChampionOmissionTable;
  const bool comparable = !program.stats.ExtremesUnreadable;
  const auto show = [&](int row, int currentRow, int extremeRow) {
    for (int j = 1; j <= 10; ++j) {
      const int32_t current = table[currentRow][j - 1];
      grid.SetCellText(row, j, NumberToText(current));
      const bool near = comparable && static_cast<int64_t>(table[extremeRow][j - 1]) - current <= kWarnWithin;
      grid.SetBackColour(row, j, near ? kRed : kWhite);
    }
  };
  show(kNumberCurrentRow, kCurrentNumberOmission, kNumberExtreme);
  show(kPositionCurrentRow, kCurrentPositionOmission, kPositionExtreme);
}

}  // namespace pk
