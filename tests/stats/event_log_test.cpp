/*
 * Tests how recommendations are logged. Every recommendation row after the leading hot-number row
 * becomes a GBK, tab-separated, CRLF-ended line in a day file under the home's log folder, stamped
 * with the period after LatestPeriod and the clock's time. The same rows go into the log window's
 * list and its count label. The day file's name comes from the main window's date box when that
 * holds a real date, and from the clock otherwise. The tests also cover failure messages for an
 * unwritable folder, export through the save dialog, and the window hiding instead of closing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "stats/event_log.h"
#include "presenters/log_window.h"
#include "support/stats_support.h"

namespace pk {
namespace {

using test::StatsTest;
namespace fs = std::filesystem;

// The header is kept in UTF-8 here and converted to GBK before comparing, so each expected file is
// header plus lines, encoded once.
const std::string kHeader = "期号\t号码组合\t极限值\t当前值\t离散值\t备注\t\t记录时间\r\n";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads raw bytes so the comparison also checks the encoding and the CRLF endings.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct EventLogTest : StatsTest {
  // Logged lines carry the next period, so 500010 gives 500011.
  void SetUp() override { program.stats.LatestPeriod = "500010"; }

  UiWindow& LogWindow() { return program.ui().Window(kLogWindow); }
  ReportListModel& List() { return LogWindow().Get<ReportListModel>(kLogList); }
  std::string CountLabel() { return LogWindow().Get<LabelModel>(kLogCountLabel).Text(); }
  void SetDateBox(const std::string& text) { Main().Get<EditModel>("日期框").SetText(text); }
  fs::path LogFile(const std::string& name) { return fs::path(home.Path()) / "log" / name; }

  // The hot-number row and then the given rows.
  void Recommend(const std::vector<RecommendationRowTexts>& rows) {
    // The first row is the hot-number row, which is never logged (see the test where only it is
    // present).
    program.stats.Recommendations = {{"370", "", "", "", "百期热码"}};
    program.stats.Recommendations.insert(program.stats.Recommendations.end(), rows.begin(), rows.end());
    program.stats.RecommendationRow = static_cast<int32_t>(program.stats.Recommendations.size());
  }
};

TEST_F(EventLogTest, DayFileGetsTheHeaderOnceAndGbkLinesWithTwoTabsBeforeTheTime) {
  SetDateBox("2013-11-01");
  program.app.Clock.SetServerTime(MakeDateTime(2013, 11, 1, 10, 5, 30));
  Recommend({{"12", "9", "3", "6", "二码遗漏"}, {"买：1234", "", "", "", "天空九码"}});

  LogRecommendations(program);

  const std::string first = "500011\t12\t9\t3\t6\t二码遗漏\t\t2013-11-01 10:05:30\r\n"
                            "500011\t买：1234\t\t\t\t天空九码\t\t2013-11-01 10:05:30\r\n";
  const std::string bytes = ReadBytes(LogFile("2013-11-01.txt"));
  EXPECT_EQ(bytes, Utf8ToGbk(kHeader + first));
  EXPECT_EQ(bytes.substr(0, 4), "\xC6\xDA\xBA\xC5");  // "期号" in GBK

  // The second call appends to the same day file without writing the header again.
  program.stats.LatestPeriod = "500011";
  program.app.Clock.SetServerTime(MakeDateTime(2013, 11, 1, 10, 10, 31));
  Recommend({{"345", "8", "8", "0", "三码遗漏"}});
  LogRecommendations(program);

  EXPECT_EQ(ReadBytes(LogFile("2013-11-01.txt")),
            Utf8ToGbk(kHeader + first + "500012\t345\t8\t8\t0\t三码遗漏\t\t2013-11-01 10:10:31\r\n"));
  ASSERT_EQ(List().ItemCount(), 3);
  EXPECT_EQ(List().ItemTexts(2),
            (std::vector<std::string>{"500012", "345", "8", "8", "0", "三码遗漏", "2013-11-01 10:10:31"}));
  // The list is asked to scroll to its last item, index 2.
  EXPECT_EQ(List().Snapshot().visible_item_request, 2);
  EXPECT_EQ(CountLabel(), "记录数：3");
}

TEST_F(EventLogTest, OldLinesOfTheDayFileStayByteForByte) {
  SetDateBox("2013-11-01");
  fs::create_directories(LogFile("").parent_path());
  // Bytes that are not valid GBK and a line without CR. The file already exists, so no header is
  // added, and appending leaves these bytes exactly as they were.
  const std::string old = "\xC6\xDA\xBA\xC5 \x80\xFF odd bytes\n";
  std::ofstream(LogFile("2013-11-01.txt"), std::ios::binary) << old;
  program.app.Clock.SetServerTime(MakeDateTime(2013, 11, 1, 9, 0, 0));
  Recommend({{"12", "9", "3", "6", "二码遗漏"}});

  LogRecommendations(program);

  EXPECT_EQ(ReadBytes(LogFile("2013-11-01.txt")),
            old + Utf8ToGbk("500011\t12\t9\t3\t6\t二码遗漏\t\t2013-11-01 09:00:00\r\n"));
}

TEST_F(EventLogTest, OnlyTheHotRowLogsNothingButUpdatesTheLabel) {
  SetDateBox("2013-11-01");
  LogWindow().Get<LabelModel>(kLogCountLabel).SetText("");
  Recommend({});

  LogRecommendations(program);

  // Nothing to log creates no file, but the label is still rewritten to a count of 0.
  EXPECT_FALSE(fs::exists(LogFile("2013-11-01.txt")));
  EXPECT_EQ(List().ItemCount(), 0);
  EXPECT_EQ(CountLabel(), "记录数：0");
}

TEST_F(EventLogTest, DayFileNameFallsBackToTheClockUnlessTheDateBoxHoldsAPlainDate) {
  platform.SetComputerClock(MakeDateTime(2015, 6, 7, 23, 59, 58));
  SetDateBox("");
  // The clock has no server time yet, so the computer's clock names the file.
  EXPECT_EQ(DayLogFileName(program), "2015-06-07.txt");  // no server answer yet

  // Before any server answer the record time is the computer's too.
  Recommend({{"12", "9", "3", "6", "二码遗漏"}});
  LogRecommendations(program);
  EXPECT_EQ(ReadBytes(LogFile("2015-06-07.txt")),
            Utf8ToGbk(kHeader + "500011\t12\t9\t3\t6\t二码遗漏\t\t2015-06-07 23:59:58\r\n"));

  program.app.Clock.SetServerTime(MakeDateTime(2014, 3, 2, 0, 0, 5));
  // Only a real calendar date in year-month-day form, with a trailing newline allowed, names the
  // file, zero-padded. Paths, other separators, impossible days such as 2015-02-29 (not a leap
  // year) and text with a time all fall back to the server date.
  const struct {
    std::string box, file;
  } cases[] = {
      {"", "2014-03-02.txt"},
      {"2013-11-01", "2013-11-01.txt"},
      {"../../x", "2014-03-02.txt"},
      {"2013/11/01", "2014-03-02.txt"},
      {"..", "2014-03-02.txt"},
      {"2013-11-01\n", "2013-11-01.txt"},  // the same date, written out in full
      {"2013-1-5", "2013-01-05.txt"},
      {"-", "2014-03-02.txt"},
      {"2026-13-45", "2014-03-02.txt"},  // no such day
      {"2015-02-29", "2014-03-02.txt"},
      {"2013-11-01 10:00:00", "2014-03-02.txt"},
  };
  for (const auto& c : cases) {
    SetDateBox(c.box);
    EXPECT_EQ(DayLogFileName(program), c.file) << c.box;
  }
}

TEST_F(EventLogTest, ADayFileThatCannotBeWrittenIsSaidOnceUntilAWriteSucceeds) {
  SetDateBox("2013-11-01");
  // A plain file where the log folder belongs: nothing can be written, whoever runs the test.
  const fs::path folder = LogFile("").parent_path();
  // A plain file takes the log folder's path, so creating the day file fails.
  std::ofstream(folder) << "in the way";
  Recommend({{"12", "9", "3", "6", "二码遗漏"}});

  LogRecommendations(program);
  LogRecommendations(program);

  ASSERT_EQ(platform.Messages().size(), 1u);
  // One message for two failed calls; the text names the full day-file path.
  EXPECT_EQ(platform.Messages()[0].text, DayLogNotWrittenText((folder / "2013-11-01.txt").string()));
  EXPECT_EQ(platform.Messages()[0].title, "日志记录");
  EXPECT_EQ(List().ItemCount(), 2);  // the window's list still gets the rows

  fs::remove(folder);
  LogRecommendations(program);
  EXPECT_TRUE(fs::exists(LogFile("2013-11-01.txt")));
  // A successful write clears the reported state, so the next failure shows a second message.
  fs::remove_all(folder);  // a later failure is said again
  std::ofstream(folder) << "in the way";
  LogRecommendations(program);
  EXPECT_EQ(platform.Messages().size(), 2u);
}

TEST_F(EventLogTest, ExportPadsShortFieldsAndWritesGbkToTheChosenFile) {
  SetDateBox("2013-11-01");
  program.app.Clock.SetServerTime(MakeDateTime(2013, 11, 1, 10, 5, 30));
  Recommend({{"12", "9", "5", "", "二码遗漏"}, {"买：1234", "", "", "", "天空九码"}});
  LogRecommendations(program);
  const std::string target = (fs::path(home.Path()) / "export.txt").string();
  platform.QueueSavePath(target);

  LogWindow().Get<ButtonModel>(kLogExportButton).Click();

  // Here the short fields (two characters or fewer) gain four trailing spaces, empty fields become
  // four spaces, and the period, "买：1234", the note and the time stay as they are.
  EXPECT_EQ(ReadBytes(target),
            Utf8ToGbk(kHeader +
                      "500011\t12    \t9    \t5    \t    \t二码遗漏\t\t2013-11-01 10:05:30\r\n"
                      "500011\t买：1234\t    \t    \t    \t天空九码\t\t2013-11-01 10:05:30\r\n"));
  const auto requests = platform.SaveRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].filter, "文本文件（.txt）|*.txt");
  EXPECT_EQ(requests[0].defaultExtension, ".txt");
  // The save dialog opens in the home folder and filters for .txt.
  EXPECT_EQ(fs::path(requests[0].startFolder), fs::absolute(home.Path()));

  // A cancelled dialog writes nothing.
  fs::remove(target);
  // No save path is queued this time, which counts as a cancelled dialog.
  ExportLog(program);
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(EventLogTest, LogWindowHidesOnCloseAndShowsTheSameRowsAgain) {
  WindowModel& window = LogWindow().Model();
  EXPECT_EQ(window.Caption(), "日志记录");
  EXPECT_FALSE(window.Visible());
  Recommend({{"12", "9", "3", "6", "二码遗漏"}});
  LogRecommendations(program);

  EXPECT_TRUE(Main().ChooseMenu("日志记录"));
  EXPECT_TRUE(window.Visible());
  // The close request is refused and the window is only hidden, so reopening shows the same list.
  EXPECT_FALSE(window.RequestClose());
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(Main().ChooseMenu("日志记录"));
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(List().ItemCount(), 1);
  const auto columns = List().Columns();
  ASSERT_EQ(columns.size(), 7u);
  // The discrete-value column is declared with width 0, and the record-time column with width 130.
  EXPECT_EQ(columns[4], (ListColumn{"离散", 0, Align::Left}));
  EXPECT_EQ(columns[6], (ListColumn{"记录时间", 130, Align::Left}));
}

}  // namespace
}  // namespace pk
