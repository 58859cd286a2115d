#pragma once
// Copy and save as CSV for every grid and report list: one right-click menu part that
// any table view of a window gets. The file is UTF-8 with a byte-order mark, so that
// spreadsheet programs read the Chinese texts; the copy is the same text without it.
#include <QString>
#include <string>

class QMenu;
class QTableView;

namespace pk {

class Platform;
class WindowView;

inline const QString kCopyTableCaption = QStringLiteral("复制表格(&C)");
inline const QString kSaveTableCaption = QStringLiteral("另存为 CSV(&S)…");

// The view's shown columns as CSV: the header line (where the view shows a header),
// then every row; fields with a comma, quote or line break are quoted; lines end in
// CR LF.
QString TableCsv(const QTableView& view);

// Writes the CSV with its byte-order mark; false when the file cannot be written.
bool SaveTableCsv(const QTableView& view, const QString& path);

// Asks the platform for a path and writes the CSV there; a file that cannot be written
// is said in a message.
void SaveTableWithDialog(QTableView& view, Platform& platform);

// Adds the copy and save items for the view to a menu; the save dialog is the platform's.
void AddTableExportItems(QMenu& menu, QTableView& view, Platform& platform);

// Gives every grid and report list of the window the two items in its right-click menu.
void EnableTableExport(WindowView& window, Platform& platform);

}  // namespace pk
