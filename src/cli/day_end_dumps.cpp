#include "cli/day_end_dumps.h"

#include <filesystem>

#include "cli/program_dump.h"

namespace pk::cli {

namespace {

constexpr int64_t kDaySeconds = 24 * 60 * 60;

// The time of the day's last draw.
DateTime LastDrawOfDay(DateTime t) {
  const DateParts parts = SplitDateTime(t);
  return MakeDateTime(parts.year, parts.month, parts.day, 23, 57, 30);
}

// The latest last-draw time that is not after t.
DateTime LatestDayEnd(DateTime t) {
  DateTime end = LastDrawOfDay(t);
  if (t < end) end.seconds -= kDaySeconds;
  return end;
}

}  // namespace

DayEndDumps::DayEndDumps(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) std::filesystem::create_directories(folder_);
}

void DayEndDumps::AfterSettledTick(Program& program) {
  if (folder_.empty()) return;
  const std::optional<DateTime> now = program.app.Clock.ServerTime();
  if (!now) return;
  // A day whose end had passed before the run began is not one of the run's.
  if (!nextDayEnd_) nextDayEnd_ = DateTime{LatestDayEnd(*now).seconds + kDaySeconds};
  if (*now < *nextDayEnd_) return;
  const DateTime ended = LatestDayEnd(*now);
  WriteDump(program, (std::filesystem::path(folder_) / (DateText(ended) + ".json")).string());
  nextDayEnd_ = DateTime{ended.seconds + kDaySeconds};
}

}  // namespace pk::cli
