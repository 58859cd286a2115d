#pragma once
// The event log: every pass's recommendations (the hot-number row excepted) as rows of
// the log window and as lines of the day file log/<date>.txt, and the text of an export
// of the window's rows. Both files are GBK with CR LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time.h"
#include "model/records.h"

namespace pk {

// The first line of a day file and of an export.
std::string LogHeaderLine();

// The day file's name without folder: the date in the date box when it holds a real
// date, otherwise the clock's date; always written YYYY-MM-DD.
std::string DayLogFileName(std::string_view dateBoxText, const DateTime& clock);

// What a pass logged: the new rows of the log window (period, codes, extreme, current,
// distance, remark, time), and the day file that could not be written, if any.
struct LoggedRecommendations {
  std::vector<std::vector<std::string>> rows;
  std::optional<std::string> unwrittenDayFile;
};

// Logs rows 2.. of the recommendations with one time stamp (the clock's) and appends
// them to the day file under home/log. An incremental pass logs each coming period once:
// after a step that brought no draw it logs nothing (nullopt).
std::optional<LoggedRecommendations> LogRecommendations(StatsState& stats, const std::string& home,
                                                        std::string_view dateBoxText, const DateTime& clock,
                                                        PassMode mode);

// The message of a day file that could not be written.
std::string DayLogNotWrittenText(const std::string& path);

// The text an export writes: the header, then one line per log row.
std::string ExportText(const std::vector<std::vector<std::string>>& rows);

}  // namespace pk
