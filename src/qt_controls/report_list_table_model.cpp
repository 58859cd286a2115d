/*
 * Serves a report list's snapshot to Qt views. SetSnapshot swaps the whole snapshot through
 * TakeSnapshot, and rowCount, columnCount, data and headerData then read only that snapshot: one
 * row per item, one column per column entry.
 */
#include "qt_controls/report_list_table_model.h"

#include "qt_controls/cell_roles.h"
#include "qt_controls/qt_text.h"

namespace pk {

void ReportListTableModel::SetSnapshot(ReportListSnapshot snapshot) {
  const auto shape = [](const ReportListSnapshot& s) {
    return Shape{static_cast<int>(s.items.size()), static_cast<int>(s.columns.size())};
  };
  // Both shapes are taken before the move, since the lambda empties `snapshot`; true also marks
  // the captions changed. Example: 5 items to 7, with 3 columns both times, becomes an insert of
  // rows 5 to 6.
  TakeSnapshot(shape(snapshot_), shape(snapshot), true, [&] { snapshot_ = std::move(snapshot); });
}

int ReportListTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(snapshot_.items.size());
}

int ReportListTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(snapshot_.columns.size());
}

QVariant ReportListTableModel::data(const QModelIndex& index, int role) const {
  // Guards against an index that is out of range for the current snapshot's shape.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const ListItem& item = snapshot_.items[index.row()];
  switch (role) {
    case Qt::DisplayRole:
      // An item with fewer texts than columns shows empty cells in the remaining columns.
      if (index.column() < static_cast<int>(item.texts.size())) return ToDisplayText(item.texts[index.column()]);
      return QString();
    case Qt::TextAlignmentRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
      // Alignment comes from the column and the colours from the item, so every cell of a row
      // shares its colours.
      return CellStyleData({snapshot_.columns[index.column()].align, item.text_colour, item.back_colour}, role);
    default:
      return {};
  }
}

QVariant ReportListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const ListColumn& column = snapshot_.columns[section];
  if (role == Qt::DisplayRole) return ToQString(column.caption);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(ToQtAlignment(column.align));
  return {};
}

}  // namespace pk
