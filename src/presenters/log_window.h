#pragma once
// The log window "日志记录": the list of logged recommendations, the count label and
// the export button. Created hidden with the program; closing it only hides it.
#include <string>
#include <vector>

#include "widgets/ui_registry.h"

namespace pk {

struct Desk;

inline constexpr const char* kLogWindow = "LogWindow";
inline constexpr const char* kLogWindowTitle = "日志记录";
inline constexpr const char* kLogList = "超级列表框_日志记录";
inline constexpr const char* kLogCountLabel = "透明标签_日志记录数";
inline constexpr const char* kLogExportButton = "按钮_日志记录导出";

// The window and its controls, hidden, with the close request refused and turned into
// hiding, so that the rows stay for the whole run.
UiWindow& CreateLogWindow(UiRegistry& registry);

// Creates the window and connects it: the export button exports through the platform's
// save dialog, the main window's menu item "日志记录" shows the window.
void SetUpLogWindow(Desk& desk);

// Appends logged rows to the list, keeps the last row in view and updates the count label.
void AppendLogRows(UiWindow& window, const std::vector<std::vector<std::string>>& rows);

// Asks the platform for a file and writes the list's rows there as an export; nothing on
// cancel, a message when the file cannot be written.
void ExportLog(Desk& desk);

}  // namespace pk
