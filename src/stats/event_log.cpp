#include "stats/event_log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/files.h"
#include "base/gbk.h"
#include "base/numbers.h"

namespace pk {

namespace {

namespace fs = std::filesystem;

constexpr int kLoggedColumns = 7;  // period, codes, extreme, current, distance, remark, time

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One day-file line: six fields each followed by a tab, one more tab, the time.
// A field's tabs and line breaks (a kill code from the web may carry them) become blanks,
// so that every logged row stays one line of its seven fields.
std::string DayFileField(std::string field) {
  std::replace_if(field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return field;
}

std::string DayFileLine(const std::vector<std::string>& fields) {
  std::string line;
  for (int c = 0; c < kLoggedColumns - 1; ++c) line += DayFileField(fields[c]) + "\t";
  return line + "\t" + DayFileField(fields[kLoggedColumns - 1]) + "\r\n";
}

}  // namespace

std::string LogHeaderLine() { return "期号\t号码组合\t极限值\t当前值\t离散值\t备注\t\t记录时间\r\n"; }

std::string DayLogFileName(std::string_view dateBoxText, const DateTime& clock) {
  // Only a real date names the file, written out in full: a path, "..", control
  // characters or "2026-13-45" never become a file name.
  const std::optional<DateTime> typed = ParseDateText(dateBoxText);
  return DateText(typed ? *typed : clock) + ".txt";
}

std::string DayLogNotWrittenText(const std::string& path) {
  return "日志文件 " + path + " 无法写入，本次预警未记入日志文件。请检查数据文件夹的写入权限。";
}

std::optional<LoggedRecommendations> LogRecommendations(StatsState& stats, const std::string& home,
                                                        std::string_view dateBoxText, const DateTime& clock,
                                                        PassMode mode) {
  const std::string period = NumberToText(TextToNumber(stats.LatestPeriod) + 1);
  // An incremental pass that brought no draw has the rows of a period already logged.
  if (mode == PassMode::Incremental && period == stats.LoggedPeriod) return std::nullopt;
  stats.LoggedPeriod = period;
  const std::string time = DateTimeText(clock);

  LoggedRecommendations logged;
  std::string buffer;
  const auto& rows = stats.Recommendations;
  for (size_t r = 1; r < rows.size(); ++r) {
    logged.rows.push_back({period, rows[r][0], rows[r][1], rows[r][2], rows[r][3], rows[r][4], time});
    buffer += DayFileLine(logged.rows.back());
  }
  if (buffer.empty()) return logged;

  const fs::path folder = fs::path(home) / "log";
  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path dayFile = folder / DayLogFileName(dateBoxText, clock);
  // Old lines are kept byte for byte; only the new ones are converted. A file there but
  // unreadable is left alone rather than replaced with a new one.
  std::optional<std::string> old = fs::exists(dayFile, error) ? ReadBytes(dayFile) : std::nullopt;
  const bool written = !(fs::exists(dayFile, error) && !old) &&
                       ReplaceFile(dayFile, old ? *old + Utf8ToGbk(buffer) : Utf8ToGbk(LogHeaderLine() + buffer));
  if (!written) logged.unwrittenDayFile = dayFile.string();
  return logged;
}

std::string ExportText(const std::vector<std::vector<std::string>>& rows) {
  std::string text = LogHeaderLine();
  for (const std::vector<std::string>& row : rows) {
    for (int c = 0; c < kLoggedColumns - 1; ++c) {
      const std::string& field = c < static_cast<int>(row.size()) ? row[c] : std::string();
      text += field + (GbkLength(field) <= 3 ? "    " : "") + "\t";
    }
    // The record time, after the same two tabs as in the header.
    text += "\t" + (row.size() >= kLoggedColumns ? row[kLoggedColumns - 1] : std::string()) + "\r\n";
  }
  return text;
}

}  // namespace pk
