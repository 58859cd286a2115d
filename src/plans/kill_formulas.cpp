#include "plans/kill_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"
#include "plans/plan_tracker.h"

namespace pk {

namespace {

// Whole numbers from cells; text that is no number, or one too large for an int, gives 0.
int WholeNumber(const std::string& text) {
  const double value = std::trunc(TextToNumber(text));
  if (!(std::fabs(value) <= std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(value);
}

bool IsPosition(int value) { return value >= 1 && value <= 10; }

std::string Decimal(int value) { return NumberToText(value); }

// The second character of a cell ("0" of "10"); empty when the text is shorter.
std::string SecondChar(const std::string& text) {
  if (text.empty()) return "";
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  const size_t first = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (text.size() <= first) return "";
  const unsigned char next = static_cast<unsigned char>(text[first]);
  const size_t length = next < 0x80 ? 1 : (next >> 5) == 0x6 ? 2 : (next >> 4) == 0xE ? 3 : (next >> 3) == 0x1E ? 4 : 1;
  return text.substr(first, length);
}

double PredictedValue(const DrawRecord& draw) { return TextToNumber(draw[kPeriodColumn]) + 1; }
std::string PredictedPeriod(const DrawRecord& draw) { return NumberToText(PredictedValue(draw)); }

// The champion as a position: "0" of the champion code stands for 10.
int ChampionPosition(const DrawRecord& draw) {
  const std::string& digit = draw[kChampionDigitColumn];
  if (!IsDigitString(digit)) return 0;
  const int value = WholeNumber(digit);
  return value == 0 ? 10 : value;
}

}  // namespace

std::array<std::string, 10> KillCodes(const DrawHistory& history, size_t index) {
  std::array<std::string, 10> codes;
  const DrawRecord& draw = history[index];
  const auto at = [&](int position) { return WholeNumber(draw[position]); };
  const int first = at(1), second = at(2), third = at(3);
  const int c = first;  // the champion number

  codes[0] = Decimal(std::max({first, second, third}) - std::min({first, second, third}));
  codes[1] = Decimal(std::abs(first - second));
  codes[2] = LastChar(PredictedPeriod(draw));
  if (index >= 10) codes[3] = history[index - 10][kChampionDigitColumn];
  if (index >= 1) {
    const int p = WholeNumber(history[index - 1][kChampionColumn]);
    codes[4] = Decimal(p >= 5 ? p - 5 : p + 5);
  }
  std::array<int, 3> top = {first, second, third};
  std::sort(top.begin(), top.end(), std::greater<>());
  const int s = top[0] + top[1];
  codes[5] = s < 10 ? Decimal(s) : LastChar(Decimal(s - 9));

  const int championAt = ChampionPosition(draw);
  if (IsPosition(championAt)) {
    const int x = at(championAt);
    if (IsPosition(x)) codes[6] = Decimal(std::abs(x - at(x)));
  }
  if (IsPosition(c)) {
    codes[7] = SecondChar(draw[c]);
    codes[8] = SecondChar(draw[11 - c]);
  }
  codes[9] = Decimal(std::abs(c - WholeNumber(LastChar(draw[kPeriodColumn]))));
  return codes;
}

namespace {

void BuildKillTable(const DrawHistory& history, KillFormulaState& state) {
  state.KillTable.clear();
  state.KillTable.reserve(history.size());
  state.Trackers = {};
  for (size_t j = 0; j < history.size(); ++j) {
    KillRow& row = state.KillTable.emplace_back();
    row.predictedPeriod = PredictedValue(history[j]);
    row.codes = KillCodes(history, j);
    if (j + 1 >= history.size()) continue;  // pending until the next draw is known
    const std::string& champion = history[j + 1][kChampionDigitColumn];
    for (int k = 0; k < 10; ++k) {
      const bool hit = KillCodeHits(row.codes[k], champion);
      row.outcomes[k] = hit ? KillOutcome::Hit : KillOutcome::Miss;
      RecordOutcome(state.Trackers[k], hit);
      if (hit) ++row.hits;
    }
  }
}

}  // namespace

KillFormulaUpdate UpdateKillFormulas(const DrawHistory& history, KillFormulaState& state) {
  BuildKillTable(history, state);
  KillFormulaUpdate update;
  update.full = state.FullRun != 0;
  update.drawCount = static_cast<int>(state.KillTable.size());
  if (!update.full) {
    // Normally only the row judged by the newest draw and the newest row change. When
    // several draws arrived since the last pass, the rows after the newest one shown
    // are judged as well, so that none of them keeps showing as pending.
    int first = update.drawCount - 1;
    if (state.ShownDraws >= 1 && state.ShownDraws < first) first = state.ShownDraws;
    update.firstChangedRow = update.drawCount >= 1 ? std::max(first, 1) : 1;
  }
  state.ShownDraws = update.drawCount;
  return update;
}

}  // namespace pk
