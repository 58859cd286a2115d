/*
 * Turns a table view's shown contents into CSV text and offers it from a right-click menu, copied
 * to the clipboard or written to a file that the platform's save dialog names. TableCsv walks the
 * model row by row over the visible columns, and each line passes through CsvLine and CsvField for
 * quoting. EnableTableExport visits each control adapter of a window: a report list gets the items
 * through its own menu hook, and a grid gets a new context menu built on every right click.
 */
#include "gui/table_export.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSaveFile>
#include <QTableView>

#include "widgets/platform.h"
#include "qt_controls/grid_adapter.h"
#include "qt_controls/qt_text.h"
#include "qt_controls/report_list_adapter.h"
#include "gui/window_view.h"

namespace pk {

namespace {

// The field is quoted only when it holds a comma, quote, CR or LF; inside the quotes each quote is
// doubled, so a"b becomes "a""b".
QString CsvField(const QString& text) {
  if (!text.contains(QChar(',')) && !text.contains(QChar('"')) && !text.contains(QChar('\n')) &&
      !text.contains(QChar('\r')))
    return text;
  QString quoted = text;
  quoted.replace(QChar('"'), QStringLiteral("\"\""));
  return QChar('"') + quoted + QChar('"');
}

QString CsvLine(const QStringList& fields) {
  QStringList escaped;
  for (const QString& field : fields) escaped << CsvField(field);
  return escaped.join(QChar(',')) + QStringLiteral("\r\n");
}

}  // namespace

QString TableCsv(const QTableView& view) {
  const QAbstractItemModel* model = view.model();
  if (!model) return {};
  std::vector<int> columns;
  for (int column = 0; column < model->columnCount(); ++column)
    if (!view.isColumnHidden(column)) columns.push_back(column);
  QString csv;
  if (!view.horizontalHeader()->isHidden()) {
    QStringList header;
    for (int column : columns) header << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    csv += CsvLine(header);
  }
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList fields;
    for (int column : columns) {
      const QModelIndex index = model->index(row, column);
      // A check-box cell exports as "1" or "0" instead of its display text; any state other than
      // Qt::Checked, partly checked included, gives "0".
      const QVariant check = index.data(Qt::CheckStateRole);
      fields << (check.isValid() ? QString(check.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"))
                                 : index.data(Qt::DisplayRole).toString());
    }
    csv += CsvLine(fields);
  }
  return csv;
}

bool SaveTableCsv(const QTableView& view, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The three leading bytes are the UTF-8 byte-order mark, which goes only into the file.
  const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + TableCsv(view).toUtf8();
  // On a short write, cancelWriting leaves whatever file was already at the path as it was; only
  // commit replaces it.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void SaveTableWithDialog(QTableView& view, Platform& platform) {
  SaveDialogRequest request;
  request.filter = "CSV 文件（.csv）|*.csv";
  request.defaultExtension = ".csv";
  const std::optional<std::string> path = platform.AskSavePath(request);
  if (!path) return;
  if (!SaveTableCsv(view, ToQString(*path)))
    platform.ShowIconMessage("无法写入文件：" + *path, "另存为 CSV", MessageButtons::Ok, MessageIcon::Error);
}

void AddTableExportItems(QMenu& menu, QTableView& view, Platform& platform) {
  QTableView* table = &view;
  // The view is the context object, so the connection ends when the view is destroyed.
  QObject::connect(menu.addAction(kCopyTableCaption), &QAction::triggered, table,
                   [table] { QGuiApplication::clipboard()->setText(TableCsv(*table)); });
  QObject::connect(menu.addAction(kSaveTableCaption), &QAction::triggered, table,
                   [table, &platform] { SaveTableWithDialog(*table, platform); });
}

void EnableTableExport(WindowView& window, Platform& platform) {
  for (Control* control : window.window().Controls()) {
    ControlAdapter* adapter = window.Adapter(control->Name());
    if (auto* list = dynamic_cast<ReportListAdapter*>(adapter)) {
      QTableView* view = list->view();
      list->ExtendMenu([view, &platform](QMenu& menu) { AddTableExportItems(menu, *view, platform); });
    } else if (auto* grid = dynamic_cast<GridAdapter*>(adapter)) {
      QTableView* view = grid->view();
      view->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(view, &QWidget::customContextMenuRequested, view, [view, &platform](const QPoint& point) {
        // The menu is a child of the view and deletes itself when closed, so each right click
        // makes one menu and frees it.
        auto* menu = new QMenu(view);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        AddTableExportItems(*menu, *view, platform);
        menu->popup(view->viewport()->mapToGlobal(point));
      });
    }
  }
}

}  // namespace pk
