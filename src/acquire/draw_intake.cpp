#include "acquire/draw_intake.h"

#include <algorithm>

#include "model/draw_history.h"
#include "store/draw_archive_intake.h"
#include "widgets/ui_models.h"
#include "base/numbers.h"
#include "base/text.h"

namespace pk {

namespace {

void PlaceCars(AnimationModel& box, const std::array<int, 10>& cars) {
  box.Clear();
  for (int i = 1; i <= 10; ++i) box.AddObject(cars[i - 1] - 1, (i - 1) * 29 + 4, 5);
}

constexpr size_t kDayFields = 13;
constexpr size_t kDayPeriodField = 11;

// The bulletin pages of a day answer are read one after another; when a draw is published
// meanwhile, the pages shift by one and the draw at their seam comes twice in a row. Such a
// repeat (the same period as the draw before it) is left out, so no draw is held twice.
std::vector<std::string> WithoutRepeatedDraws(const std::vector<std::string>& fields) {
  std::vector<std::string> kept;
  kept.reserve(fields.size());
  std::string previous;
  const size_t whole = fields.size() / kDayFields * kDayFields;
  for (size_t at = 0; at < whole; at += kDayFields) {
    const std::string& period = fields[at + kDayPeriodField];
    if (!period.empty() && period == previous) continue;
    kept.insert(kept.end(), fields.begin() + at, fields.begin() + at + kDayFields);
    previous = period;
  }
  kept.insert(kept.end(), fields.begin() + whole, fields.end());  // an incomplete tail, which the loader drops
  return kept;
}

// Every draw that comes in is kept in the archive as well: a live draw dated by the server
// clock, the draws of a day answer undated (the answer may be of an earlier day).
void ArchiveRows(Program& program, size_t from, bool dated) {
  if (!program.archive) return;
  std::vector<std::string> words;
  for (size_t r = from; r < program.history.size(); ++r) {
    words.push_back(program.history[r][kPeriodColumn]);
    for (int i = 1; i <= 10; ++i) words.push_back(program.history[r][i]);
  }
  const auto now = program.app.Clock.ServerTime();
  ArchiveDrawWords(program.archive.get(), words, dated && now ? DateText(*now) : std::string());
}

void ArchiveNewest(Program& program) { ArchiveRows(program, program.history.size() - 1, true); }

}  // namespace

void ShowStartCarOrder(Program& program) {
  PlaceCars(program.ui().Window("MainWindow").Get<AnimationModel>("动画框1"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void ShowCarOrder(Program& program) {
  if (program.history.empty()) return;
  const DrawRecord& newest = program.history.back();
  std::array<int, 10> cars{};
  for (int i = 1; i <= 10; ++i) {
    const int car = static_cast<int>(TextToNumber(newest[i]));
    cars[i - 1] = car >= 1 && car <= 10 ? car : 1;  // a malformed cell never indexes outside the pictures
  }
  PlaceCars(program.ui().Window("MainWindow").Get<AnimationModel>("动画框1"), cars);
}

bool LoadDayAnswer(Program& program, const std::string& answer) {
  const std::vector<std::string> fields = WithoutRepeatedDraws(Split(answer, " "));
  if (fields.size() < kDayFields) return false;
  LoadDay(program, fields);
  ArchiveRows(program, 0, false);
  std::string lines;
  for (const DrawRecord& row : program.history) lines += ResultLine(row);
  auto& results = program.ui().Window("MainWindow").Get<EditModel>("开奖结果框");
  results.SetText(lines);
  results.ScrollToEnd();
  ShowCarOrder(program);
  return true;
}

void AppendFeedDraw(Program& program, const std::array<std::string, 10>& numbers, const std::string& period) {
  AppendDraw(program, numbers, period);
  ArchiveNewest(program);
  auto& results = program.ui().Window("MainWindow").Get<EditModel>("开奖结果框");
  results.Append(ResultLine(program.history.back()));
  results.LineDown();
  ShowCarOrder(program);
}

std::optional<int> AppendDayAnswerAfter(Program& program, const std::string& answer) {
  const std::vector<std::string> fields = WithoutRepeatedDraws(Split(answer, " "));
  const double newest = TextToNumber(program.stats.LatestPeriod);
  const size_t whole = fields.size() / kDayFields * kDayFields;
  size_t at = 0;
  while (at < whole && !NumbersEqual(TextToNumber(fields[at + kDayPeriodField]), newest)) at += kDayFields;
  if (at >= whole || program.history.empty()) return std::nullopt;
  auto& results = program.ui().Window("MainWindow").Get<EditModel>("开奖结果框");
  int appended = 0;
  for (at += kDayFields; at < whole; at += kDayFields) {
    const std::string& period = fields[at + kDayPeriodField];
    if (!NumbersEqual(TextToNumber(period), TextToNumber(program.stats.LatestPeriod) + 1)) break;
    std::array<std::string, 10> numbers;
    std::copy(fields.begin() + at, fields.begin() + at + 10, numbers.begin());
    AppendDraw(program, numbers, period);
    ArchiveNewest(program);
    results.Append(ResultLine(program.history.back()));
    ++appended;
  }
  if (appended > 0) ShowCaughtUp(program);
  return appended;
}

void AppendBulletinDraw(Program& program, const std::array<std::string, 10>& numbers, const std::string& period) {
  const bool hasPrevious = !program.history.empty();
  AppendDraw(program, numbers, period);
  ArchiveNewest(program);
  DrawRecord& row = program.history.back();
  row[kPrevPositionColumn].clear();
  if (hasPrevious) {
    const DrawRecord& previous = program.history[program.history.size() - 2];
    for (int e = 1; e <= 10; ++e)
      if (NumbersEqual(TextToNumber(numbers[e - 1]), TextToNumber(previous[e]))) row[kPrevPositionColumn] = LastChar(NumberToText(e));
  }
  program.ui().Window("MainWindow").Get<EditModel>("开奖结果框").Append(ResultLine(row));
}

void ShowCaughtUp(Program& program) {
  program.ui().Window("MainWindow").Get<EditModel>("开奖结果框").LineDown();
  ShowCarOrder(program);
}

}  // namespace pk
