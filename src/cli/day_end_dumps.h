#pragma once
// The dumps automatic mode leaves at each day's end of the server clock: once the clock
// has passed the day's last draw (23:57:30) and every step and pass is done, one JSON dump
// named after the day ("2026-03-02.json") goes into a folder. The counters kept draw by
// draw can then be compared with a full pass over the history held at that moment.
#include <optional>
#include <string>

#include "app/program.h"
#include "base/time.h"

namespace pk::cli {

class DayEndDumps {
 public:
  // An empty folder name writes nothing.
  explicit DayEndDumps(std::string folder);

  // Call only while no step and no pass runs. Writes the dump of the latest day whose last
  // draw the server clock has passed, unless that day has one already; a gap of several
  // days (the clock or the sources silent that long) gives one dump, for the newest day.
  void AfterSettledTick(Program& program);

 private:
  std::string folder_;
  std::optional<DateTime> nextDayEnd_;
};

}  // namespace pk::cli
