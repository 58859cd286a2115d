/*
 * Builds the log window's list, count label and export button, and connects them to the main
 * window's menu and the platform's save dialog. SetUpLogWindow calls CreateLogWindow and then
 * attaches to the main window's "日志记录" menu, so the main window must already exist. AppendLogRows
 * fills the report list and ExportLog reads it back.
 */
#include "presenters/log_window.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "presenters/desk.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/files.h"
#include "base/gbk.h"
#include "stats/event_log.h"
#include "widgets/platform.h"

namespace pk {

UiWindow& CreateLogWindow(UiRegistry& registry) {
  UiWindow& window = registry.AddWindow(kLogWindow, "日志记录");
  window.Add<ReportListModel>(kLogList, std::vector<ListColumn>{{"期号", 60, Align::Left},
                                                                {"号码组合", 80, Align::Left},
                                                                {"极限", 40, Align::Left},
                                                                {"当前", 40, Align::Left},
                                                                {"离散", 0, Align::Left},
                                                                {"备注", 160, Align::Left},
                                                                {"记录时间", 130, Align::Left}});
  window.Add<LabelModel>(kLogCountLabel, "记录数：0");
  window.Add<ButtonModel>(kLogExportButton, ControlKind::Button, "导出文本");

  WindowModel& model = window.Model();
  // Returning false refuses the close; hiding instead keeps the model and its rows for the next
  // showing.
  model.OnCloseRequest([&model] {
    model.SetVisible(false);
    return false;
  });
  return window;
}

void AppendLogRows(UiWindow& window, const std::vector<std::vector<std::string>>& rows) {
  ReportListModel& list = window.Get<ReportListModel>(kLogList);
  // Each row is inserted at the current item count, so new rows follow the existing ones in order:
  // with three items present, the next row gets index 3.
  for (const std::vector<std::string>& row : rows) list.SetItemTexts(list.InsertItem(list.ItemCount()), row);
  const int count = list.ItemCount();
  // With no rows at all the count stays 0 and scrolling is skipped, but the label is still
  // rewritten, here as "记录数：0".
  if (count > 0) list.EnsureVisible(count - 1);
  window.Get<LabelModel>(kLogCountLabel).SetText("记录数：" + std::to_string(count));
}

void ExportLog(Desk& desk) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The non-throwing overload is used: on failure error is set, and the dialog starts at desk.home
  // as given.
  const fs::path start = fs::absolute(desk.home, error);
  const std::optional<std::string> path =
      desk.platform.AskSavePath({"文本文件（.txt）|*.txt", error ? desk.home : start.string(), ".txt"});
  if (!path) return;
  const auto& rows = desk.ui().Window(kLogWindow).Get<ReportListModel>(kLogList).Rows();
  // The export text is converted from UTF-8 to GBK before writing, and a false result from
  // ReplaceFile is the only failure reported.
  if (!ReplaceFile(*path, Utf8ToGbk(ExportText(rows)))) {
    desk.platform.ShowIconMessage("导出失败：文件 " + *path + " 无法写入。", kLogWindowTitle, MessageButtons::Ok,
                                     MessageIcon::Error);
  }
}

void SetUpLogWindow(Desk& desk) {
  UiWindow& window = CreateLogWindow(desk.ui());
  window.Get<ButtonModel>(kLogExportButton).OnClick([&desk] { ExportLog(desk); });
  desk.ui().Window(kMainWindow).OnMenu("日志记录", [&window] { window.Model().Show(); });
}

}  // namespace pk
